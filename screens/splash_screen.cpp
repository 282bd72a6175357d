/*
 * Shows one stretched picture and schedules the change to the home scene.
 */
#include "screens/splash_screen.h"

#include "engine/core/app/engine.h"
#include "engine/core/scene/sprite.h"
#include "screens/main_screen.h"
#include "screens/screen_helpers.h"
#include "state/state.h"

bool SplashScreen::init() {
    if (!ze::Layer::init()) return false;
    // A missing picture is not an error: the layer stays empty and the timer below still leads to
    // the home screen.
    if (ze::Sprite* splash = ze::Sprite::create("Default1.png")) {
        splash->setScaleX(designScaleX());
        splash->setScaleY(designScaleY());
        splash->setPosition(screens::designPoint(384, 512));
        addChild(splash);
    }
    scheduleOnce([this] { gotoHome(); }, 3.0f, "gotoHome");
    return true;
}

void SplashScreen::gotoHome() {
    if (ze::Scene* home = Main_Screen::createScene()) ze::Engine::get().director().replaceScene(home);
}
