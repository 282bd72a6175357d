#pragma once
// Shared helpers of the scene-graph tests: a fresh engine per test, nodes that
// report their own destruction and life on stage, screen layers with a name,
// in-memory textures and a recorder of trace lines.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "engine/core/render/texture.h"
#include "engine/core/scene/layer.h"
#include "engine/core/scene/sprite.h"

namespace coretest {

// Counts what happens to a node, also after the node itself has gone.
struct Life {
    int entered = 0;
    int exited = 0;
    bool destroyed = false;
};

class ProbeNode : public ze::Node {
public:
    static ProbeNode* create(Life* life) { return ze::createAutoreleased<ProbeNode>(life); }
    bool init(Life* life) {
        life_ = life;
        return true;
    }
    ~ProbeNode() override {
        if (life_) life_->destroyed = true;
    }
    void onEnter() override {
        ze::Node::onEnter();
        if (life_) ++life_->entered;
    }
    void onExit() override {
        if (life_) ++life_->exited;
        ze::Node::onExit();
    }

private:
    Life* life_ = nullptr;
};

// A screen layer: its class name shows in scene traces and dumps.
class NamedLayer : public ze::Layer {
public:
    static NamedLayer* create(std::string name) { return ze::createAutoreleased<NamedLayer>(std::move(name)); }
    bool init(std::string name) {
        name_ = std::move(name);
        return ze::Layer::init();
    }
    [[nodiscard]] std::string screenName() const override { return name_; }

private:
    std::string name_;
};

// A scene holding one named screen layer; `life` (optional) watches the scene itself.
struct TestScreen {
    ze::Scene* scene = nullptr;
    NamedLayer* layer = nullptr;
};

inline TestScreen makeScreen(const std::string& name) {
    TestScreen s;
    s.scene = ze::Scene::create();
    s.layer = NamedLayer::create(name);
    s.scene->addChild(s.layer);
    return s;
}

inline std::shared_ptr<ze::Texture> texture(const std::string& name, int w, int h) {
    ze::Image image;
    image.width = w;
    image.height = h;
    image.pixels.assign(size_t(w) * h * 4, 255);
    image.premultiplied = true;
    return std::make_shared<ze::Texture>(name, std::move(image));
}

// A fresh directory, removed with everything in it at the end.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zen-core-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    [[nodiscard]] const std::string& path() const { return path_; }

private:
    std::string path_;
};

class TraceLines {
public:
    TraceLines() {
        ze::trace::setSink([this](std::string_view channel, std::string_view text) {
            lines.push_back(std::string(channel) + " " + std::string(text));
        });
    }
    ~TraceLines() { ze::trace::setSink(nullptr); }
    [[nodiscard]] std::vector<std::string> channel(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.rfind(name + " ", 0) == 0) out.push_back(l);
        return out;
    }
    std::vector<std::string> lines;
};

class EngineTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;
    void SetUp() override { ze::Engine::reset(); }
    void TearDown() override { ze::Engine::reset(); }
    static ze::Director& director() { return ze::Engine::get().director(); }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) director().tick(kFrame);
    }
    // Lives are kept by the fixture: nodes still on stage report to them in TearDown.
    Life& life() { return lives_.emplace_back(); }

private:
    std::deque<Life> lives_;
};

}  // namespace coretest
