/*
 * Drives the application's life cycle: launch prepares the store, the view, the sound and the
 * activity routes before it runs the first scene, and going to the background or back holds and
 * resumes animation and audio. The order in onLaunch matters, because each step uses what an
 * earlier one set up.
 */
#include "startup/game_app.h"

#include <algorithm>
#include <memory>

#include "bridge/comman_bridge.h"
#include "engine/core/app/engine.h"
#include "engine/core/scene/layer.h"
#include "screens/main_screen.h"
#include "screens/splash_screen.h"
#include "startup/activity_routes.h"
#include "state/design.h"
#include "state/settings.h"
#include "state/sound_switch.h"
#include "state/state.h"

namespace {

// The pictures are drawn for the design size itself.
constexpr ze::Size kResourceSize = kDesignSize;
constexpr float kFrameInterval = 0.016666668f;

// Read once, when onLaunch picks the first scene, so startWithSplash has to be called before that.
bool splashFirst = false;

ze::Scene* firstScene() { return splashFirst ? SplashScreen::createScene() : Main_Screen::createScene(); }

void setUpView(ze::Director& director) {
    if (!director.view()) {
        director.setView(std::make_unique<ze::View>("Zenthora"));
    }
    director.setAnimationInterval(kFrameInterval);
    director.view()->setDesignResolution(kDesignSize, ze::View::Policy::StretchToFill);
    // The design scales are computed from screenSize, so it must be set before any scene is laid
    // out. At the design size both scales come out as 1.
    screenSize = {kDesignSize.width, kDesignSize.height};
    director.setContentScaleFactor(
        std::min(kResourceSize.height / kDesignSize.height, kResourceSize.width / kDesignSize.width));
}

void applyStoredSettings() {
    auto& store = ze::Engine::get().store();
    // Holds back the flushes of the writes below, including the one inside setMusicStatus, until
    // this function returns.
    const settings::FlushOnce launchWrites;
    settings::writeFloat(settings::kAdScaleRatio, 1.0f);
    // Only a first launch turns the sound on; later launches keep the player's choice.
    if (!store.getBool(settings::kLaunchedBefore)) {
        settings::writeBool(settings::kLaunchedBefore, true);
        settings::writeBool(settings::kMusicOn, true);
    }
    isMusicOn = store.getBool(settings::kMusicOn);
    GameApp::setMusicStatus(isMusicOn ? 1.0f : 0.0f);
}

}  // namespace

bool GameApp::onLaunch() {
    settings::openStore();
    auto& director = ze::Engine::get().director();
    setUpView(director);
    applyStoredSettings();
    registerActivities();
    director.runWithScene(firstScene());
    CommanBridge::loadBannerAd();
    return true;
}

// Every sound holds in the background, the effects too (a shower held when the game
// is left would otherwise play on), and goes on where it stood on the way back.
void GameApp::onBackground() {
    ze::Engine::get().director().stopAnimation();
    ze::Engine::get().audio().pauseMusic();
    ze::Engine::get().audio().pauseAllEffects();
}

void GameApp::onForeground() {
    ze::Engine::get().director().startAnimation();
    ze::Engine::get().audio().resumeMusic();
    ze::Engine::get().audio().resumeAllEffects();
}

ze::ContextAttributes GameApp::contextAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

// The leading :: picks the free function; without it this method would call itself.
void GameApp::setMusicStatus(float on) { ::setMusicStatus(on); }

void GameApp::startWithSplash(bool on) { splashFirst = on; }
