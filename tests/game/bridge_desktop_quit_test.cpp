// A windowed run of the game ends cleanly when the exit pop-up's Yes is pressed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "bridge/comman_bridge.h"
#include "engine/core/app/engine.h"
#include "engine/core/app/runtime_options.h"
#include "engine/sdl/desktop_runtime.h"
#include "hosts/desktop/desktop_host.h"
#include "hosts/desktop/exit_popup.h"
#include "startup/game_app.h"
#include "state/settings.h"
#include "state/state.h"

namespace {

namespace fs = std::filesystem;

// Presses the back key's exit request and then the leave button, as a player would.
void answerLeave(desktop::DesktopHost& host) {
    CommanBridge::showExitDialog();
    // The overlay hands out plain nodes. The tag says which type stands there, and the cast relies
    // on that.
    auto* popup = static_cast<desktop::ExitPopup*>(host.shown(desktop::ExitPopup::kTag));
    ASSERT_NE(popup, nullptr);
    ze::Director& director = ze::Engine::get().director();
    // The button's position is relative to the pop-up, but the dispatcher takes view coordinates,
    // so the point goes from the pop-up to the design space and then to the view.
    const ze::Vec2 leave = popup->convertToWorldSpace(popup->leaveButton()->position());
    const ze::Vec2 view = director.view()->designToView(leave);
    // Written just before leaving, so only a flush on the way out can bring it into the file that
    // is read at the end.
    ze::Engine::get().store().setBool("unflushed", true);
    director.eventDispatcher().touchDown(0, view);
    director.eventDispatcher().touchUp(0, view);
}

TEST(DesktopQuit, LeavingByTheExitPopUpEndsTheWindowedGameWithItsSettingsSaved) {
    // The dummy video driver draws in software: no GL driver state outlives the test.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // Copied because setenv may invalidate the pointer getenv returned. An empty string stands for
    // "was not set" when the variable is put back.
    const std::string previousDriver = driver ? driver : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The last argument 0 leaves an audio driver chosen outside as it is, while the video driver
    // above is replaced in any case.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ze::Engine::reset();
    resetProcessState();
    // The process id keeps test processes running side by side out of each other's folder.
    const fs::path data = fs::temp_directory_path() / ("zen-quit-" + std::to_string(::getpid()));
    fs::remove_all(data);
    ze::RuntimeOptions opts;
    opts.dataDir = data.string();
    opts.assetDirs = {ZEN_ASSET_DIR};
    opts.window = ze::Size{300, 400};

    std::atomic<bool> watchdogFired{false};
    {
        GameApp game;
        desktop::DesktopHostConfig config;
        config.quit = ze::requestDesktopQuit;
        desktop::DesktopHost host(std::move(config));
        // Queued before the run because runDesktop() holds this thread until the end. The host is
        // declared in the same block and so is still there when the task runs.
        ze::Engine::get().director().postToMainThread([&host] { answerLeave(host); });
        // Should Yes fail to end the run, the test ends it and says so.
        std::mutex m;
        std::condition_variable cv;
        bool runEnded = false;
        std::thread watchdog([&] {
            std::unique_lock lock(m);
            // The wait gives false only when 20 seconds pass with runEnded still false. A notice
            // sent before the wait began is not lost, since the condition is looked at first.
            if (!cv.wait_for(lock, std::chrono::seconds(20), [&] { return runEnded; })) {
                watchdogFired = true;
                // Ends a stuck run from this second thread, so the test fails with a message
                // instead of hanging.
                ze::requestDesktopQuit();
            }
        });
        const int status = ze::runDesktop(game, opts);
        {
            // The flag changes under the lock, so it cannot slip in between the watchdog's look at
            // it and its falling asleep.
            std::lock_guard lock(m);
            runEnded = true;
        }
        cv.notify_one();
        // The watchdog uses locals of this block, and destroying a thread that was not joined ends
        // the process. So the join comes before the skip below, which returns from the test.
        watchdog.join();
        if (status == ze::kNoDisplayStatus) GTEST_SKIP() << "no display driver for a window";
        EXPECT_EQ(status, 0);
    }
    EXPECT_FALSE(watchdogFired) << "Yes did not end the run";
    // A new store reads the file itself, so values that were only in the engine's memory do not
    // count.
    ze::KeyValueStore stored;
    stored.open((data / ze::kStoreFileName).string());
    EXPECT_TRUE(stored.getBool("unflushed")) << "the settings are flushed on the way out";
    EXPECT_TRUE(stored.getBool(settings::kLaunchedBefore));
    ze::Engine::reset();
    resetProcessState();
    fs::remove_all(data);
    if (previousDriver.empty()) {
        unsetenv("SDL_VIDEODRIVER");
    } else {
        setenv("SDL_VIDEODRIVER", previousDriver.c_str(), 1);
    }
}

}  // namespace
