/*
 * Brings the home screen's buttons in from outside the layout and sends each touch to one press
 * method. init() builds the nodes at their outer places, and first_effect() moves them in two
 * seconds later. Each press method sets touchLocked and schedules its follow-up; presses that stay
 * on this screen also schedule touch_true() to release the lock, while play and album keep it
 * because they replace the scene. The music switch is read from shared state, so the sound button
 * shows the right picture on each new visit.
 */
#include "screens/main_screen.h"

#include "bridge/comman_bridge.h"
#include "engine/core/action/action.h"
#include "engine/core/app/application.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "engine/core/scene/particles.h"
#include "engine/core/scene/sprite.h"
#include "screens/album_screen.h"
#include "screens/blink.h"
#include "screens/level_screen.h"
#include "screens/screen_helpers.h"
#include "state/sound_switch.h"
#include "state/state.h"

using screens::designPoint;

namespace {

// Adjacent string literals are joined at compile time, so ZEN_STORE_HOST has to be a macro that
// expands to a string literal.
const char* const kStorePage = "https://" ZEN_STORE_HOST "/store/search?q=Quillmoth";

// The album button rests above the sound button, clear of it and of the play button.
constexpr float kAlbumRestX = 82;
// Used for both the starting and the resting place, so the album button slides in level.
constexpr float kAlbumY = 300;

ze::Sprite* addButtonSprite(ze::Layer* layer, const char* file, ze::Vec2 at) {
    return screens::addSprite(layer, file, at, screens::stretched());
}

}  // namespace

bool Main_Screen::init() {
    if (!ze::Layer::init()) return false;
    ze::Engine& engine = ze::Engine::get();
    engine.audio().playMusic("bg_sound.mp3", true);
    scheduleOnce([this] { enableKeypad(); }, 1.0f, "enableKeypad");

    listenForBackKey();
    listenForTouches();

    addNodes();
    engine.audio().playEffect("title.mp3");
    sparkleEmitter = screens::addStoppedSparkle(this, "New_Event_Complete.plist", designPoint(365, 555));
    albumButton = addButtonSprite(this, "album_button.png", designPoint(-133, kAlbumY));
    scheduleOnce([this] { first_effect(); }, 2.0f, "first_effect");
    return true;
}

// Each moving node starts outside the layout on one axis only and already has its final value on
// the other. The play button, for example, waits at (378, -130) and rises to (378, 130).
void Main_Screen::addNodes() {
    eyeBackground = addButtonSprite(this, "main_eye_bg.png", designPoint(384, 512));
    screens::addGlow(this, "bgshine.plist", designPoint(384, 512));
    playButton = addButtonSprite(this, "play.png", designPoint(378, -130));
    moreAppsButton = addButtonSprite(this, "moreapp.png", designPoint(1597, 91));
    soundButton = addButtonSprite(this, "sounodn.png", designPoint(-133, 91));
    // The sprite is made with the "on" picture and then given the one that matches the stored
    // setting.
    if (soundButton != nullptr) soundButton->setTexture(isMusicOn ? "sounodn.png" : "soundof.png");
    titleSprite = addButtonSprite(this, "main_title.png", designPoint(382, 1883));
}

void Main_Screen::enableKeypad() { setKeyboardEnabled(true); }

void Main_Screen::first_effect() {
    using namespace ze::act;
    eyeBackground->runAction(screens::blinkPictures("main_eye_bg.png", "main_eye_close_bg.png"));
    playButton->runAction(moveTo(0.5f, designPoint(378, 130)));
    titleSprite->runAction(moveTo(0.5f, designPoint(382, 883)));
    moreAppsButton->runAction(moveTo(0.8f, designPoint(597, 91)));
    soundButton->runAction(moveTo(0.8f, designPoint(133, 91)));
    if (albumButton != nullptr) albumButton->runAction(moveTo(0.8f, designPoint(kAlbumRestX, kAlbumY)));
    // Runs beside the move started above. The rocking changes only the rotation, and its first
    // second of waiting outlasts the 0.5 s move.
    playButton->runAction(repeatForever(seq(delay(1.0f), rotateTo(0.5f, -10), rotateTo(0.5f, 0))));
    // This bob and the entrance both set the title's position. The entrance ends after 0.5 s and
    // the bob first moves after 1 s, so they don't compete; keep the delay longer than the
    // entrance. Each round ends at 883, the height where the entrance stops.
    titleSprite->runAction(repeatForever(
        seq(delay(1.0f), moveTo(0.2f, designPoint(382, 893)), moveTo(0.2f, designPoint(382, 883)))));
}

// The chain lets one touch press at most one button, the earlier test winning where boxes overlap.
// While touchLocked is set, every hits() is false and the touch does nothing.
void Main_Screen::touchesBegan(const screens::TouchList& touches) {
    const ze::Vec2 point = lastTouch(touches);
    if (hits(soundButton, point)) {
        pressSound();
    } else if (hits(playButton, point)) {
        pressPlay();
    } else if (hits(moreAppsButton, point)) {
        pressMoreApps();
    } else if (hits(titleSprite, point)) {
        pressTitle();
    } else if (albumButton != nullptr && hits(albumButton, point)) {
        pressAlbum();
    }
}

void Main_Screen::touchesMoved(const screens::TouchList& touches) { screens::logTouchMove(lastTouch(touches)); }

// The lock lasts 0.8 s, twice the length of the bounce, so quick repeated taps don't flip the
// setting back and forth. The picture and the music status change in the same branch to stay in
// step.
void Main_Screen::pressSound() {
    touchLocked = true;
    ze::Engine::get().audio().playEffect("tap button.mp3");
    scheduleOnce([this] { touch_true(); }, 0.8f, "touch_true");
    screens::runPressBounce(soundButton);
    if (isMusicOn) {
        soundButton->setTexture("soundof.png");
        setMusicStatus(0);
    } else {
        soundButton->setTexture("sounodn.png");
        setMusicStatus(1);
    }
}

// The sound comes from burstSparkle(), so no tap effect is played here.
void Main_Screen::pressPlay() {
    touchLocked = true;  // stays locked: this screen is left behind
    screens::burstSparkle(sparkleEmitter, playButton->position());
    scheduleOnce([this] { home_Effect(); }, 0.8f, "home_Effect");
    screens::runPressBounce(playButton);
}

// The link opens at 0.4 s, just as the bounce ends, and touches return at 1.0 s. A second tap in
// between can't schedule a second opening.
void Main_Screen::pressMoreApps() {
    touchLocked = true;
    scheduleOnce([this] { touch_true(); }, 1.0f, "touch_true");
    ze::Engine::get().audio().playEffect("tap button.mp3");
    scheduleOnce([this] { openLink(); }, 0.4f, "openLink");
    screens::runPressBounce(moreAppsButton);
}

void Main_Screen::pressTitle() {
    touchLocked = true;
    scheduleOnce([this] { touch_true(); }, 1.0f, "touch_true");
    ze::Engine::get().audio().playEffect("title.mp3");
    screens::runPressBounce(titleSprite);
}

void Main_Screen::pressAlbum() {
    touchLocked = true;  // stays locked: this screen is left behind
    ze::Engine::get().audio().playEffect("tap button.mp3");
    scheduleOnce([this] { openAlbum(); }, 0.4f, "openAlbum");
    screens::runPressBounce(albumButton);
}

// At most one release is pending from a press, because the lock it ends keeps further presses from
// starting.
void Main_Screen::touch_true() { touchLocked = false; }

void Main_Screen::home_Effect() {
    if (ze::Scene* next = Level_Screen::createScene()) ze::Engine::get().director().replaceScene(next, 1.0f);
}

void Main_Screen::openAlbum() {
    if (ze::Scene* next = Album_Screen::createScene()) ze::Engine::get().director().replaceScene(next, 1.0f);
}

void Main_Screen::openLink() {
    if (ze::Application* app = ze::Application::instance()) app->openURL(kStorePage);
}

// This handler doesn't leave the screen, so the keyboard setting it turns off has to be turned on
// again by the timer. Level_Screen leaves it off because its handler goes on to replace the scene.
void Main_Screen::onBackKey() {
    CommanBridge::showExitDialog();
    setKeyboardEnabled(false);
    scheduleOnce([this] { enableKeypad(); }, 1.0f, "enableKeypad");
}
