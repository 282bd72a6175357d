#include "screens/level_screen.h"

#include <array>
#include <cstdio>

#include "app/state.h"
#include "bridge/comman_bridge.h"
#include "engine/core/action/action.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "engine/core/scene/particles.h"
#include "engine/core/scene/sprite.h"
#include "screens/main_screen.h"
#include "screens/screen_helpers.h"

using screens::designPoint;

namespace {

using SceneFactory = ze::Scene* (*)();

// What each choice opens, by choice number. An activity that is not built yet
// stays nullptr, and choosing it does nothing.
constexpr std::array<SceneFactory, 7> kNextScene = {
    nullptr,                    // 0: no choice made
    nullptr,                    // 1: face spa
    nullptr,                    // 2: body spa
    nullptr,                    // 3: makeup
    nullptr,                    // 4: dress-up
    &Main_Screen::createScene,  // 5: close button
    &Main_Screen::createScene,  // 6: corner button
};

constexpr std::array<ze::Vec2, 5> kThumbPositions = {
    ze::Vec2{0, 0}, ze::Vec2{280, 555}, ze::Vec2{505, 555}, ze::Vec2{280, 325}, ze::Vec2{505, 325}};

ze::ActionPtr spinIn(float wait) {
    using namespace ze::act;
    return seq(delay(wait), together(scaleTo(0.2f, designScaleAvg()), rotateTo(0.2f, 720)));
}

}  // namespace

Level_Screen* Level_Screen::create() { return ze::createAutoreleased<Level_Screen>(); }

ze::Scene* Level_Screen::createScene() { return screens::sceneWith<Level_Screen>(); }

bool Level_Screen::init() {
    if (!ze::Layer::init()) return false;
    CommanBridge::showFullAd();
    scheduleOnce([this] { enableKeypad(); }, 1.0f, "enableKeypad");

    ze::EventDispatcher& events = ze::Engine::get().director().eventDispatcher();
    events.addKeyboard(this, screens::keyReleaseHandlers([this](ze::KeyCode key) { onKeyReleasedByListener(key); }));
    events.addTouchAllAtOnce(this, screens::touchHandlers([this](const screens::TouchList& t) { onTouchesBegan(t); },
                                                          [this](const screens::TouchList& t) { onTouchesMoved(t); }));

    addNodes();
    addThumbnails();
    addNextButton();
    scheduleOnce([this] { first_effect(); }, 2.0f, "first_effect");
    return true;
}

void Level_Screen::addNodes() {
    const float sx = designScaleX(), sy = designScaleY();
    backgroundSprite = screens::addSprite(this, "main_b.png", designPoint(384, 512), sx, sy);
    screens::addGlow(this, "bgshine.plist", designPoint(384, 512));
    popupPanel = screens::addSprite(this, "popup.png", designPoint(387, 1630), sx, sy);
    closeButton = screens::addSprite(this, "close_btn.png", designPoint(656, 757), 0, 0);
    sparkleEmitter = screens::addStoppedSparkle(this, "New_Event_Complete.plist", designPoint(365, 555));
}

void Level_Screen::addThumbnails() {
    for (int k = 1; k <= 4; ++k) {
        char file[32];
        std::snprintf(file, sizeof file, "levle_%d.png", k);
        ze::Sprite* thumb = ze::Sprite::create(file);
        if (thumb == nullptr) continue;
        thumb->setScale(0);
        addChild(thumb);
        thumb->setGlobalZOrder(32);
        levelThumbs[k] = thumb;
    }
    for (int k = 1; k <= 4; ++k) {
        if (levelThumbs[k] != nullptr) levelThumbs[k]->setPosition(designPoint(kThumbPositions[k].x, kThumbPositions[k].y));
    }
}

void Level_Screen::addNextButton() {
    using namespace ze::act;
    nextButton = ze::Sprite::create("next.png");
    if (nextButton == nullptr) return;
    nextButton->setScale(0);
    nextButton->setPosition(designPoint(70, 945));
    addChild(nextButton);
    const float avg = designScaleAvg();
    nextButton->runAction(
        repeatForever(seq(delay(1.0f), scaleTo(1.0f, 1.1f * avg), scaleTo(1.0f, avg), delay(1.0f))));
}

void Level_Screen::enableKeypad() { setKeyboardEnabled(true); }

void Level_Screen::first_effect() {
    if (popupPanel != nullptr) popupPanel->runAction(ze::act::moveTo(0.8f, designPoint(387, 477)));
    for (int k = 1; k <= 4; ++k) {
        if (levelThumbs[k] != nullptr) levelThumbs[k]->runAction(spinIn(1.0f + 0.2f * static_cast<float>(k)));
    }
    if (closeButton != nullptr) closeButton->runAction(spinIn(1.0f));
}

bool Level_Screen::matches(const ze::Sprite* node, ze::Vec2 point) const {
    return !touchLocked && screens::boxContains(node, point);
}

void Level_Screen::onTouchesBegan(const std::vector<ze::Touch*>& touches) {
    if (touches.empty()) return;
    const ze::Vec2 point = screens::lastTouchIn(this, touches);
    if (matches(closeButton, point)) {
        chooseButton(closeButton, 5);
    } else if (matches(nextButton, point)) {
        chooseButton(nextButton, 6);
    }
    // A choice above locks the screen, so no thumbnail acts after it.
    for (int k = 1; k <= 4; ++k) {
        if (matches(levelThumbs[k], point)) chooseThumbnail(k);
    }
}

void Level_Screen::onTouchesMoved(const std::vector<ze::Touch*>& touches) {
    if (touches.empty()) return;
    const ze::Vec2 point = screens::lastTouchIn(this, touches);
    ze::debugLog("x=%3.0f,y=%3.0f", point.x, point.y);
}

void Level_Screen::chooseButton(ze::Sprite* button, int choice) {
    touchLocked = true;
    selectedChoice = choice;
    ze::Engine::get().audio().playEffect("tap button.mp3");
    scheduleOnce([this] { home_Effect(); }, 0.8f, "home_Effect");
    screens::runPressBounce(button);
}

void Level_Screen::chooseThumbnail(int k) {
    touchLocked = true;
    selectedChoice = k;
    ze::Engine::get().audio().playEffect("particle_sparkle.mp3");
    if (sparkleEmitter != nullptr) {
        sparkleEmitter->setPosition(levelThumbs[k]->position());
        sparkleEmitter->resetSystem();
    }
    scheduleOnce([this] { home_Effect(); }, 0.8f, "home_Effect");
    screens::runPressBounce(levelThumbs[k]);
}

void Level_Screen::home_Effect() {
    if (selectedChoice < 0 || static_cast<size_t>(selectedChoice) >= kNextScene.size()) return;
    const SceneFactory factory = kNextScene[static_cast<size_t>(selectedChoice)];
    if (factory == nullptr) return;
    if (ze::Scene* next = factory()) ze::Engine::get().director().replaceScene(next, 1.0f);
}

void Level_Screen::onKeyReleasedByListener(ze::KeyCode key) {
    if (key != ze::KeyCode::Back) return;
    setKeyboardEnabled(false);
    if (ze::Scene* home = Main_Screen::createScene()) ze::Engine::get().director().replaceScene(home, 0.7f);
}
