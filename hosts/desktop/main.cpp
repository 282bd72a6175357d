// The zenthora executable: parses the options and plays the game (or, with
// --demo, the engine's demonstration scene) in a window, or headless on a
// simulated clock.
#include <cstdio>
#include <string>
#include <utility>

#include "engine/archive/zip_reader.h"
#include "engine/core/app/runtime_options.h"
#include "engine/core/base/log.h"
#include "engine/demo/demo_app.h"
#include "engine/headless/headless_runtime.h"
#include "engine/sdl/desktop_runtime.h"
#include "engine/sdl/heap.h"
#include "engine/sdl/offscreen.h"
#include "hosts/desktop/desktop_host.h"
#include "hosts/script/script_callbacks.h"
#include "startup/game_app.h"
#include "startup/game_options.h"
#include "startup/native_init.h"

namespace {

int playGame(ze::Application& game, const ze::RuntimeOptions& opts, GameOptions gameOpts) {
    if (opts.headless) {
        return ze::runHeadless(game, opts, ze::makeOffscreenRenderer,
                               {bridge_script::callbacks(), bridge_script::argumentChecks(), std::move(gameOpts.hostLacks)});
    }
    desktop::DesktopHostConfig config;
    config.bannerScale = gameOpts.bannerScale;
    config.quit = ze::requestDesktopQuit;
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

// The pack of --assets FILE.zip, read before any folder; when the archive cannot be
// read, one line says so and the game plays from the pack folder (or without art).
void openAssetArchive(ze::RuntimeOptions& opts) {
    if (!opts.assetArchive) return;
    std::string problem;
    if (auto zip = ze::archive::openZipPack(*opts.assetArchive, &problem)) {
        opts.assetSources.push_back(std::move(*zip));
        return;
    }
    if (opts.assetDirs.empty()) opts.assetDirs.push_back(ZEN_ASSET_DIR);
    ze::notice("asset archive %s cannot be read (%s); playing from %s instead: build the archive again",
               opts.assetArchive->c_str(), problem.c_str(), opts.assetDirs.front().c_str());
}

}  // namespace

int main(int argc, char** argv) {
    ze::sdl::keepFreedHeap();
    std::string error;
    GameOptions gameOpts;
    const std::vector<ze::AppFlag> appFlags = gameFlags(&gameOpts);
    auto opts = ze::parseRuntimeOptions(argc, argv, &error, appFlags);
    if (!opts) {
        std::fprintf(stderr, "zenthora: %s\n", error.c_str());
        return 2;
    }
    if (opts->help) {
        std::fputs(ze::runtimeUsage("zenthora", appFlags).c_str(), stdout);
        return 0;
    }
    // In a window the terminal stays quiet for the grown-up who started the game: its
    // notices (a saved picture, no sound device) without the stream of debug lines.
    ze::showDebugLines(opts->headless || opts->verbose);
    openAssetArchive(*opts);
    if (opts->assetDirs.empty() && opts->assetSources.empty()) opts->assetDirs.push_back(ZEN_ASSET_DIR);
    if (opts->demo) {
        return playDemo(*opts);
    }
    GameApp::startWithSplash(gameOpts.splash);
    return playGame(*nativeAppInit(nullptr), *opts, std::move(gameOpts));
}
