/*
 * Drives a real GameApp on a freshly reset engine, with a data directory of its own and a script
 * runner in place of a player. SetUp builds engine and runner, launch() creates the app and hands
 * it to the runner, and input then arrives as script lines or straight at the event dispatcher.
 * The runner's trace collects in trace_, which the counting methods read as lines of time, space
 * and text. The find methods search down from the running scene, so a found pointer holds only as
 * long as its node lives.
 */
#include "screen_fixture.h"

#include <algorithm>

#include <unistd.h>

#include "engine/core/app/engine.h"
#include "engine/core/render/renderer.h"
#include "engine/core/scene/menu.h"
#include "engine/core/scene/particles.h"
#include "engine/headless/script_host.h"
#include "state/settings.h"
#include "state/state.h"

namespace {

// Depth-first, each node before its children, so of several matches the first in child order wins.
// A null root finds nothing.
ze::Node* findIn(ze::Node* node, const std::function<bool(ze::Node*)>& match) {
    if (node == nullptr) return nullptr;
    if (match(node)) return node;
    for (ze::Node* child : node->children()) {
        if (ze::Node* found = findIn(child, match)) return found;
    }
    return nullptr;
}

ze::Vec2 toView(ze::Vec2 design) { return ze::Engine::get().director().view()->designToView(design); }

}  // namespace

void ScreenTest::SetUp() {
    runner_.reset();
    app_.reset();
    ze::Engine::reset();
    resetProcessState();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id with the suite and test name keeps tests running in parallel out of each
    // other's files.
    dataDir = std::filesystem::temp_directory_path() /
              ("zen-screens-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    ze::Engine& engine = ze::Engine::get();
    engine.files().setAssetDirectories({ZEN_ASSET_DIR});
    engine.files().setWritableDirectory(dataDir.string() + "/");
    engine.setMethodLookup(std::make_unique<ze::ScriptHost>());
    runner_ = std::make_unique<ze::ScriptRunner>(trace_, errors_);
}

// The runner was given the app as a raw pointer, so it goes before the app, and both go before the
// engine is reset.
void ScreenTest::TearDown() {
    ze::Engine::get().director().end();
    runner_.reset();
    app_.reset();
    ze::Engine::reset();
    resetProcessState();
    std::filesystem::remove_all(dataDir);
}

// The game needs a new launch() afterwards. Neither step clears trace_, so a loop that counts
// lines clears it in each round.
void ScreenTest::restart() {
    TearDown();
    SetUp();
}

void ScreenTest::launch() {
    app_ = std::make_unique<GameApp>();
    runner_->setApplication(app_.get());
    ASSERT_TRUE(app_->onLaunch());
}

void ScreenTest::usePackWithout(const std::vector<std::string>& missing) {
    const std::filesystem::path pack = dataDir / "pack";
    std::filesystem::create_directories(pack);
    // Names are compared at the top level of the pack only; a folder is copied with all it holds.
    for (const auto& entry : std::filesystem::directory_iterator(ZEN_ASSET_DIR)) {
        const std::string name = entry.path().filename().string();
        if (std::find(missing.begin(), missing.end(), name) != missing.end()) continue;
        // A file already there makes the copy throw, so one data directory takes one pack copy.
        std::filesystem::copy(entry.path(), pack / name, std::filesystem::copy_options::recursive);
    }
    ze::Engine::get().files().setAssetDirectories({pack.string()});
}

void ScreenTest::usePackDamaged(const std::function<void(const std::filesystem::path& pack)>& damage) {
    usePackWithout({});
    const std::filesystem::path pack = dataDir / "pack";
    damage(pack);
    ze::Engine::get().files().setAssetDirectories({pack.string()});  // read afresh, the damage unknown
}

void ScreenTest::leaveThroughPanel() { play("tap 64 962\nwait 0.6\ntap 172 962\nwait 1.6"); }

void ScreenTest::storeBeforeLaunch(const std::string& key, bool value) {
    ze::KeyValueStore& store = ze::Engine::get().store();
    settings::openStore();
    store.setBool(key, value);
    ASSERT_TRUE(store.flush());
}

void ScreenTest::showScene(ze::Scene* scene) {
    ASSERT_NE(scene, nullptr);
    ze::Engine::get().director().replaceScene(scene);
    runner_->runFrames(1);
}

void ScreenTest::setRenderer(std::unique_ptr<ze::Renderer> renderer) { runner_->setRenderer(std::move(renderer)); }

void ScreenTest::play(std::string_view script) {
    ASSERT_TRUE(runner_->runText(script)) << errors_.str();
}

void ScreenTest::frames(uint64_t n) { runner_->runFrames(n); }

// Looks once after each frame, so the node must live through all n. At 60 frames a second, a node
// shown for 0.1 s of a 2.5 s cycle gives 6 for n = 150.
int ScreenTest::framesVisible(const ze::Node* node, int n) {
    int visible = 0;
    for (int f = 0; f < n; ++f) {
        frames(1);
        visible += node->isVisible() ? 1 : 0;
    }
    return visible;
}

// No frame passes here, so a test can check the effect at the very moment of the touch.
void ScreenTest::fingerDown(int id, ze::Vec2 design) {
    ze::Engine::get().director().eventDispatcher().touchDown(id, toView(design));
}

void ScreenTest::fingerUp(int id, ze::Vec2 design) {
    ze::Engine::get().director().eventDispatcher().touchUp(id, toView(design));
}

std::vector<std::string> ScreenTest::traceLines() const {
    std::vector<std::string> lines;
    std::istringstream in(trace_.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

int ScreenTest::countText(std::string_view text) const {
    int n = 0;
    for (const std::string& line : traceLines()) {
        // The first space ends the time: "2.35 audio effects-stop" is compared as "audio
        // effects-stop", and the whole rest must match.
        const size_t space = line.find(' ');
        if (space != std::string::npos && std::string_view(line).substr(space + 1) == text) ++n;
    }
    return n;
}

std::vector<std::string> ScreenTest::linesStarting(std::string_view prefix) const {
    std::vector<std::string> found;
    for (const std::string& line : traceLines()) {
        const size_t space = line.find(' ');
        if (space != std::string::npos && std::string_view(line).substr(space + 1).starts_with(prefix))
            found.push_back(line);
    }
    return found;
}

void ScreenTest::clearTrace() { trace_.str(""); }

ze::Scene* ScreenTest::scene() const { return ze::Engine::get().director().runningScene(); }

ze::Node* ScreenTest::findNode(const std::function<bool(ze::Node*)>& match) const { return findIn(scene(), match); }

// Compares the file shown now, so after an image change the sprite is found only under the new
// name; keep the pointer to follow it. Sprites directly under a MenuItemImage are passed over.
ze::Sprite* ScreenTest::spriteOf(const std::string& file) const {
    return static_cast<ze::Sprite*>(findNode([&](ze::Node* n) {
        auto* sprite = dynamic_cast<ze::Sprite*>(n);
        return sprite != nullptr && sprite->file() == file && dynamic_cast<ze::MenuItemImage*>(n->parent()) == nullptr;
    }));
}

ze::Layer* ScreenTest::screenLayer() const {
    return static_cast<ze::Layer*>(findNode([](ze::Node* n) {
        auto* layer = dynamic_cast<ze::Layer*>(n);
        return layer != nullptr && !layer->screenName().empty();
    }));
}

ze::MenuItemImage* ScreenTest::buttonByTag(int tag) const {
    return static_cast<ze::MenuItemImage*>(
        findNode([&](ze::Node* n) { return dynamic_cast<ze::MenuItemImage*>(n) != nullptr && n->tag() == tag; }));
}

ze::ParticleSystem* ScreenTest::emitterOf(const std::string& file, int localZ) const {
    return static_cast<ze::ParticleSystem*>(findNode([&](ze::Node* n) {
        auto* emitter = dynamic_cast<ze::ParticleSystem*>(n);
        return emitter != nullptr && emitter->file() == file && n->localZOrder() == localZ;
    }));
}

// A position is relative to the parent, so the parent converts it, and the node must have one.
ze::Vec2 ScreenTest::onScreen(const ze::Node* node) {
    return node->parent()->convertToWorldSpace(node->position());
}
