/*
 * Shows the activity choices, takes one touch as the choice and replaces the scene after a short
 * delay. init() places everything hidden or outside the layout, and timers then start the entrance
 * and the keypad. A touch goes through touchesBegan() to chooseButton() or chooseThumbnail(),
 * which set touchLocked, store selectedChoice and schedule home_Effect(). That last step turns the
 * stored number into a scene factory, so the choice has to be stored before the timer runs. The
 * back key takes a shorter way and goes home without a choice.
 */
#include "screens/level_screen.h"

#include <array>

#include "bridge/comman_bridge.h"
#include "engine/core/action/action.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "engine/core/scene/particles.h"
#include "engine/core/scene/sprite.h"
#include "screens/main_screen.h"
#include "screens/screen_helpers.h"
#include "state/routes.h"
#include "state/state.h"

using screens::designPoint;

namespace {

using SceneFactory = ze::Scene* (*)();

constexpr int kCloseChoice = 5;
constexpr int kCornerChoice = 6;

// What each choice opens: 1 to 4 the activities the start-up registered, 5 and 6
// (the close and corner buttons) the home screen. A choice without a scene does nothing.
SceneFactory nextScene(int choice) {
    if (choice == kCloseChoice || choice == kCornerChoice) return &Main_Screen::createScene;
    return routes::activity(choice);
}

// Indexed by thumbnail number, so slot 0 is only a filler. Thumbnail 3, for example, sits at (280,
// 325), straight below thumbnail 1 at (280, 555).
constexpr std::array<ze::Vec2, 5> kThumbPositions = {
    ze::Vec2{0, 0}, ze::Vec2{280, 555}, ze::Vec2{505, 555}, ze::Vec2{280, 325}, ze::Vec2{505, 325}};

// Expects a node whose scale is 0, so that it appears by growing. 720 degrees are two full turns,
// which leave the picture upright at the end.
ze::ActionPtr spinIn(float wait) {
    using namespace ze::act;
    return seq(delay(wait), together(scaleTo(0.2f, designScaleAvg()), rotateTo(0.2f, 720)));
}

}  // namespace

bool Level_Screen::init() {
    if (!ze::Layer::init()) return false;
    CommanBridge::showFullAd();
    scheduleOnce([this] { enableKeypad(); }, 1.0f, "enableKeypad");

    listenForBackKey();
    listenForTouches();

    addNodes();
    addThumbnails();
    addNextButton();
    // The entrance needs the nodes made above; it moves and scales them from their starting
    // places.
    scheduleOnce([this] { first_effect(); }, 2.0f, "first_effect");
    return true;
}

// The panel waits at y 1630, above the layout, until first_effect() lowers it to 477. The close
// button starts at scale 0 for spinIn().
void Level_Screen::addNodes() {
    backgroundSprite = screens::addSprite(this, "main_b.png", designPoint(384, 512), screens::stretched());
    screens::addGlow(this, "bgshine.plist", designPoint(384, 512));
    popupPanel = screens::addSprite(this, "popup.png", designPoint(387, 1630), screens::stretched());
    // Grows in with the pop-up.
    closeButton = screens::addSprite(this, "close_btn.png", designPoint(656, 757), {0, 0});
    sparkleEmitter = screens::addStoppedSparkle(this, "New_Event_Complete.plist", designPoint(365, 555));
}

void Level_Screen::addThumbnails() {
    for (int k = 1; k <= 4; ++k) {
        ze::Sprite* thumb = ze::Sprite::create(screens::numbered("levle_%d.png", k));
        // A thumbnail that could not be made leaves its slot null; the later loops and hits() pass
        // over such a slot.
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
    // One round takes four seconds: wait 1, grow to 1.1 times the average scale, settle to the
    // average, wait 1. The first round starts from scale 0 and so also serves as the button's
    // entrance.
    nextButton->runAction(
        repeatForever(seq(delay(1.0f), scaleTo(1.0f, 1.1f * avg), scaleTo(1.0f, avg), delay(1.0f))));
}

void Level_Screen::enableKeypad() { setKeyboardEnabled(true); }

// The delays let the panel land first, at 0.8 s. The close button follows at 1.0 s and the
// thumbnails at 1.2, 1.4, 1.6 and 1.8 s, each spinning for 0.2 s.
void Level_Screen::first_effect() {
    if (popupPanel != nullptr) popupPanel->runAction(ze::act::moveTo(0.8f, designPoint(387, 477)));
    for (int k = 1; k <= 4; ++k) {
        if (levelThumbs[k] != nullptr) levelThumbs[k]->runAction(spinIn(1.0f + 0.2f * static_cast<float>(k)));
    }
    if (closeButton != nullptr) closeButton->runAction(spinIn(1.0f));
}

void Level_Screen::touchesBegan(const screens::TouchList& touches) {
    const ze::Vec2 point = lastTouch(touches);
    if (hits(closeButton, point)) {
        chooseButton(closeButton, kCloseChoice);
    } else if (hits(nextButton, point)) {
        chooseButton(nextButton, kCornerChoice);
    }
    // A choice above locks the screen, so no thumbnail acts after it.
    for (int k = 1; k <= 4; ++k) {
        if (hits(levelThumbs[k], point)) chooseThumbnail(k);
    }
}

void Level_Screen::touchesMoved(const screens::TouchList& touches) { screens::logTouchMove(lastTouch(touches)); }

// The 0.8 s before home_Effect() leave room for the 0.4 s press bounce to be seen.
void Level_Screen::chooseButton(ze::Sprite* button, int choice) {
    touchLocked = true;
    selectedChoice = choice;
    ze::Engine::get().audio().playEffect("tap button.mp3");
    scheduleOnce([this] { home_Effect(); }, 0.8f, "home_Effect");
    screens::runPressBounce(button);
}

// k must be 1 to 4 with a thumbnail in its slot; touchesBegan() ensures this, as hits() is false
// for a null node. The tap sound is replaced by the sparkle's own.
void Level_Screen::chooseThumbnail(int k) {
    touchLocked = true;
    selectedChoice = k;
    screens::burstSparkle(sparkleEmitter, levelThumbs[k]->position());
    scheduleOnce([this] { home_Effect(); }, 0.8f, "home_Effect");
    screens::runPressBounce(levelThumbs[k]);
}

void Level_Screen::home_Effect() {
    const SceneFactory factory = nextScene(selectedChoice);
    if (factory == nullptr) return;
    if (ze::Scene* next = factory()) ze::Engine::get().director().replaceScene(next, 1.0f);
}

// Goes straight to the home scene, without selectedChoice or the 0.8 s wait.
void Level_Screen::onBackKey() {
    setKeyboardEnabled(false);
    if (ze::Scene* home = Main_Screen::createScene()) ze::Engine::get().director().replaceScene(home, 0.7f);
}
