// The zenthora executable: parses the options and plays the game (or, with
// --demo, the engine's demonstration scene) in a window, or headless on a
// simulated clock.
#include <cstdio>
#include <string>
#include <utility>

#include "app/game_app.h"
#include "app/native_init.h"
#include "bridge/desktop/desktop_host.h"
#include "bridge/script_callbacks.h"
#include "engine/core/app/runtime_options.h"
#include "engine/demo/demo_app.h"
#include "engine/headless/headless_runtime.h"
#include "engine/sdl/desktop_runtime.h"
#include "engine/sdl/offscreen.h"

namespace {

// Runs the game by one of two paths and returns that runtime's result as the exit code.
int playGame(ze::Application& game, const ze::RuntimeOptions& opts) {
    // The headless path returns before a desktop host is built and hands the script callbacks to
    // the runtime instead.
    if (opts.headless) {
        return ze::runHeadless(game, opts, ze::makeOffscreenRenderer, bridge_script::callbacks(),
                               bridge_script::argumentChecks());
    }
    desktop::DesktopHostConfig config;
    config.bannerScale = opts.bannerScale;
    config.quit = ze::requestDesktopQuit;
    // A local on purpose: the host exists before the run starts and is destroyed only after
    // runDesktop has returned.
    desktop::DesktopHost host(std::move(config));
    return ze::runDesktop(game, opts);
}

int playDemo(const ze::RuntimeOptions& opts) {
    ze::DemoApp demo;
    if (opts.headless) {
        return ze::runHeadless(demo, opts, ze::makeOffscreenRenderer, {});
    }
    return ze::runDesktop(demo, opts);
}

}  // namespace

// Exit code 2 means the options could not be parsed, 0 that help was printed; otherwise the chosen
// run's result is passed on.
int main(int argc, char** argv) {
    std::string error;
    auto opts = ze::parseRuntimeOptions(argc, argv, &error);
    if (!opts) {
        std::fprintf(stderr, "zenthora: %s\n", error.c_str());
        return 2;
    }
    if (opts->help) {
        std::fputs(ze::runtimeUsage("zenthora").c_str(), stdout);
        return 0;
    }
    // The built-in directory is only a fallback: a single directory among the options replaces it
    // rather than adding to it.
    if (opts->assetDirs.empty()) opts->assetDirs.push_back(ZEN_ASSET_DIR);
    if (opts->demo) {
        return playDemo(*opts);
    }
    // Reached only without --demo; the splash choice is handed over before nativeAppInit supplies
    // the game.
    GameApp::startWithSplash(opts->splash);
    return playGame(*nativeAppInit(nullptr), *opts);
}
