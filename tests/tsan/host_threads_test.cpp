// Host threads report view scales and finished shares while the main thread
// runs frames. The reports must reach the game's state only on the main thread:
// under ThreadSanitizer a step run on the host's thread is a reported race.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bridge/comman_bridge.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "engine/core/scene/layer.h"
#include "state/settings.h"
#include "state/state.h"

namespace {

namespace fs = std::filesystem;

TEST(HostThreads, CallbacksFromManyThreadsRunOnTheMainThreadInOrder) {
    constexpr int kThreads = 3;
    constexpr int kReportsPerThread = 200;
    const fs::path dataDir = fs::temp_directory_path() / ("zen-tsan-" + std::to_string(::getpid()));
    fs::create_directories(dataDir);
    ze::Engine::reset();
    resetProcessState();
    ze::Engine& engine = ze::Engine::get();
    engine.files().setWritableDirectory(dataDir.string() + "/");
    settings::openStore();

    std::mutex logMutex;
    int scaleLines = 0, shareLines = 0;
    const std::thread::id mainThread = std::this_thread::get_id();
    bool loggedOffMain = false;
    ze::trace::setSink([&](std::string_view channel, std::string_view text) {
        if (channel != "log") return;
        std::lock_guard lock(logMutex);
        loggedOffMain |= std::this_thread::get_id() != mainThread;
        if (text.starts_with("SCALE AD = ")) ++scaleLines;
        if (text == "Share Done") ++shareLines;
    });

    ze::Scene* scene = ze::Scene::create();
    engine.director().runWithScene(scene);
    engine.director().tick(1.0 / 60);

    std::atomic<int> running{kThreads};
    std::vector<std::thread> hosts;
    for (int t = 0; t < kThreads; ++t) {
        hosts.emplace_back([&, t] {
            for (int i = 0; i < kReportsPerThread; ++i) {
                postResetViewScale(0.5f + 0.001f * static_cast<float>(t * kReportsPerThread + i) / kThreads);
                postSaveShareCallback();
            }
            running.fetch_sub(1);
        });
    }
    // The main thread keeps starting shares and ticking while the hosts report.
    while (running.load() > 0) {
        isShareRunning = true;
        engine.director().tick(1.0 / 60);
    }
    for (std::thread& host : hosts) host.join();
    engine.director().tick(1.0 / 60);  // runs whatever was still queued

    // One last report after every other one: it decides where the scene ends.
    std::thread last([] { postResetViewScale(0.9f); });
    last.join();
    isShareRunning = true;
    for (int i = 0; i < 70; ++i) engine.director().tick(1.0 / 60);

    EXPECT_FALSE(loggedOffMain);
    {
        std::lock_guard lock(logMutex);
        EXPECT_EQ(scaleLines, kThreads * kReportsPerThread + 1);
        EXPECT_EQ(shareLines, kThreads * kReportsPerThread);
    }
    EXPECT_EQ(viewScaleRatio, 0.9f);
    EXPECT_EQ(engine.store().getFloat(settings::kAdScaleRatio), 0.9f);
    EXPECT_TRUE(isShareRunning) << "no share-done report was left over";
    EXPECT_FLOAT_EQ(engine.director().runningScene()->scaleY(), 0.9f);

    ze::trace::setSink({});
    ze::Engine::reset();
    fs::remove_all(dataDir);
}

}  // namespace
