/*
 * Builds a fresh engine around each test and takes it down again. SetUp clears engine and process
 * state, points the files at an empty directory, opens the settings store and only then connects
 * the trace sink, so lines from the opening are not collected. The mutex guards the collected
 * lines between the sink and their readers.
 */
#include "app_fixture.h"

#include <unistd.h>

#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "state/settings.h"
#include "state/state.h"

void AppTest::SetUp() {
    ze::Engine::reset();
    resetProcessState();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dataDir = std::filesystem::temp_directory_path() /
              ("zen-app-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    ze::Engine& engine = ze::Engine::get();
    engine.files().setAssetDirectories({ZEN_ASSET_DIR});
    engine.files().setWritableDirectory(dataDir.string() + "/");
    settings::openStore();
    ze::trace::setSink([this](std::string_view channel, std::string_view text) {
        std::lock_guard lock(mutex_);
        trace_.emplace_back(channel, text);
    });
}

void AppTest::TearDown() {
    // The engine goes while the sink is still connected and this object still alive; the lines
    // that adds are dropped by the clearTrace at the end.
    ze::Engine::reset();
    ze::trace::setSink({});
    resetProcessState();
    std::filesystem::remove_all(dataDir);
    clearTrace();
}

void AppTest::restart() {
    TearDown();
    SetUp();
}

void AppTest::frames(int n) {
    for (int i = 0; i < n; ++i) {
        ze::Engine::get().director().tick(1.0 / 60);
    }
}

ze::Scene* AppTest::runPlainScene() {
    ze::Scene* scene = ze::Scene::create();
    ze::Engine::get().director().runWithScene(scene);
    frames(1);
    return ze::Engine::get().director().runningScene();
}

std::vector<std::string> AppTest::traced(std::string_view channel) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> texts;
    for (const auto& [c, text] : trace_) {
        if (c == channel) texts.push_back(text);
    }
    return texts;
}

void AppTest::clearTrace() {
    std::lock_guard lock(mutex_);
    trace_.clear();
}

ze::KeyValueStore AppTest::storeOnDisk() const {
    ze::KeyValueStore store;
    // Opens the file by its path, so writes not yet flushed do not show.
    store.open(ze::Engine::get().store().path());
    return store;
}
