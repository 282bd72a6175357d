#pragma once
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/core/app/engine.h"
#include "engine/core/base/ref.h"
#include "engine/core/input/events.h"
#include "engine/core/render/image.h"
#include "engine/core/scene/layer.h"
#include "engine/core/scene/node.h"

// A running scene in a 768 x 1024 window that shows the design space one to one,
// and fingers driven in design points.
class InputFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override {
        ze::Engine::reset();
        auto view = std::make_unique<ze::View>("input", ze::Size{768, 1024});
        view->setDesignResolution({768, 1024}, ze::View::Policy::StretchToFill);
        director().setView(std::move(view));
        scene = ze::Scene::create();
        director().runWithScene(scene);
        director().tick(0);
    }
    void TearDown() override { ze::Engine::reset(); }

    static ze::Director& director() { return ze::Engine::get().director(); }
    static ze::EventDispatcher& input() { return director().eventDispatcher(); }

    // Design points (origin bottom-left) to window pixels (origin top-left).
    static ze::Vec2 pixel(ze::Vec2 design) { return {design.x, 1024 - design.y}; }
    static void down(int id, ze::Vec2 p) { input().touchDown(id, pixel(p)); }
    static void move(int id, ze::Vec2 p) { input().touchMove(id, pixel(p)); }
    static void up(int id, ze::Vec2 p) { input().touchUp(id, pixel(p)); }
    static void tap(ze::Vec2 p) {
        down(1, p);
        up(1, p);
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) director().tick(kFrame);
    }

    // A plain node on stage under `parent` (the scene by default).
    ze::Node* addNode(ze::Node* parent = nullptr, int z = 0) {
        ze::Node* n = ze::Node::create();
        (parent ? parent : scene)->addChild(n, z);
        return n;
    }

public:  // case tables reach the scene through a fixture reference
    ze::Scene* scene = nullptr;
};

// An input fixture whose assets are grey images written for the suite into a scratch
// directory: a suite's SetUpTestSuite calls makeImages.
class ImageInputFixture : public InputFixture {
protected:
    struct ImageFile {
        const char* name;
        int width, height;
    };
    static void makeImages(std::initializer_list<ImageFile> files) {
        std::string pattern = (std::filesystem::temp_directory_path() / "zen-input-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        for (const ImageFile& f : files) {
            ze::Image img;
            img.width = f.width;
            img.height = f.height;
            img.pixels.assign(size_t(f.width) * f.height * 4, 200);
            ASSERT_TRUE(ze::savePng(img, dir + "/" + f.name));
        }
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(dir); }
    void SetUp() override {
        InputFixture::SetUp();
        ze::Engine::get().files().addAssetDirectory(dir);
    }
    static inline std::string dir;
};
