/*
 * Builds four menu buttons stacked on one spot, with the toggle alone visible, and sends each tap
 * by its tag to a press method. Presses disable the other three buttons for a moment, and one
 * scheduled call, shared under a single name, enables them again. Sharing runs asynchronously:
 * pressShare hides the panel and asks for a screenshot, then afterCaptured opens the share sheet,
 * keeps an album copy and shows the panel again. If the screen is left before the picture is
 * taken, onExit ends the share instead.
 */
#include "screens/setting_panel.h"

#include <string>

#include "bridge/comman_bridge.h"
#include "engine/core/action/action.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "engine/core/scene/menu.h"
#include "engine/core/scene/sprite.h"
#include "screens/level_screen.h"
#include "screens/screen_helpers.h"
#include "state/album.h"
#include "state/settings.h"
#include "state/sound_switch.h"
#include "state/state.h"

namespace {

// These must stay equal to 100 + k as init sets them, since settingAction finds the press method
// by tag alone.
constexpr int kToggleTag = 101;
constexpr int kLevelTag = 102;
constexpr int kSoundTag = 103;
constexpr int kShareTag = 104;

const char* const kSoundOnImage = "setting_3.png";
const char* const kSoundOffImage = "Setting_3_off.png";

void playTap() { ze::Engine::get().audio().playEffect("tap button.mp3"); }

// The kept picture also goes into the game's own album of looks.
void keepInAlbum(const std::string& path) {
    album::Album looks = album::Album::ofWritableDirectory();
    std::string error;
    if (const auto look = looks.keep(path, &error)) {
        ze::debugLog("album kept %s", album::fileNameOf(look->number).c_str());
    } else {
        ze::notice("album: %s; the picture was shared but is not in the album", error.c_str());
    }
}

// When the picture cannot be loaded the button keeps the one it has.
void setSoundImage(ze::MenuItemImage* button, const char* file) {
    if (ze::Sprite* image = ze::Sprite::create(file)) button->setNormalImage(image);
}

}  // namespace

SettingPanel* SettingPanel::addTo(ze::Node* screen) {
    SettingPanel* panel = create();
    if (panel == nullptr) return nullptr;
    screen->addChild(panel, 100);
    panel->setPosition(screens::designPoint(-320, 450));
    return panel;
}

bool SettingPanel::init() {
    if (!ze::Layer::init()) return false;
    // Keyboard input is switched on one second after set-up; onBackKey switches it off again.
    scheduleOnce([this] { enableKeypad(); }, 1.0f, "enableKeypad");
    listenForBackKey();

    // k ties together picture, tag and slot: k = 3 loads setting_3.png, gets tag 103 and sits in
    // panelButtons[3], which is the sound button.
    for (int k = 1; k <= 4; ++k) {
        const std::string file = screens::numbered("setting_%d.png", k);
        ze::MenuItemImage* button =
            ze::MenuItemImage::create(file, file, [this](ze::MenuItemImage* pressed) { settingAction(pressed); });
        if (button == nullptr) return false;
        button->setScale(designScaleAvg());
        button->setTag(100 + k);
        button->setPosition(screens::designPoint(384, 512));
        // The three folded buttons wait hidden under the toggle; the show() in foldOut reveals
        // them.
        if (k > 1) {
            button->setVisible(false);
            button->setEnabled(false);
        }
        panelButtons[k] = button;
    }
    panelMenu = ze::Menu::create({panelButtons[4], panelButtons[3], panelButtons[2], panelButtons[1]});
    if (panelMenu == nullptr) return false;
    panelMenu->setPosition(0, 0);
    addChild(panelMenu);

    // The loop gave button 3 the sound-on picture, so a game started with the sound off needs it
    // swapped here.
    setSoundImage(panelButtons[3], isMusicOn ? kSoundOnImage : kSoundOffImage);
    disablePanel();
    return true;
}

void SettingPanel::settingAction(ze::MenuItemImage* button) {
    switch (button->tag()) {
        case kToggleTag: pressToggle(); break;
        case kLevelTag: pressLevel(); break;
        case kSoundTag: pressSound(); break;
        case kShareTag: pressShare(); break;
        default: break;
    }
}

void SettingPanel::pressToggle() {
    playTap();
    ze::debugLog("setting");
    jellyEffect(panelButtons[1]);
    if (isOpen == 1) {
        isOpen = 0;
        disablePanel();
        foldIn();
    } else {
        playTap();
        isOpen = 1;
        disablePanel();
        // The wait outlasts the slowest slide of foldOut, 0.3 s for the last button, so a button
        // takes taps only once it has arrived.
        rearmEnablePanel(0.5f);
        foldOut();
    }
}

// Each button moves on from wherever it stands now, so a press in the middle
// of a fold sends it 1.2 x k widths to the right of where it stopped.
void SettingPanel::foldOut() {
    using namespace ze::act;
    // With a button width of 100 and a horizontal scale of 1, the buttons travel 120, 240 and 360
    // units in 0.1, 0.2 and 0.3 s, so they all move at the same speed.
    for (int k = 1; k <= 3; ++k) {
        ze::MenuItemImage* button = panelButtons[k + 1];
        const ze::Vec2 from = button->position();
        const float step = button->contentSize().width * 1.2f * static_cast<float>(k) * designScaleX();
        // An unfinished fold-in must be stopped first, or its closing hide() would make the opened
        // button vanish.
        button->stopAllActions();
        button->runAction(seq(show(), moveTo(0.1f * static_cast<float>(k), {from.x + step, from.y})));
    }
}

void SettingPanel::foldIn() {
    using namespace ze::act;
    // The target is the toggle's own position, not a step back, so buttons stopped midway still
    // end exactly under it.
    const ze::Vec2 home = panelButtons[1]->position();
    for (int k = 1; k <= 3; ++k) {
        ze::MenuItemImage* button = panelButtons[k + 1];
        button->stopAllActions();
        button->runAction(seq(moveTo(0.1f * static_cast<float>(k), home), hide()));
    }
}

void SettingPanel::pressLevel() {
    playTap();
    ze::debugLog("level");
    disablePanel();
    rearmEnablePanel(0.3f);
    jellyEffect(panelButtons[2]);
    // The delay lets the 0.3 s jelly effect finish before the scene is replaced.
    scheduleOnce([this] { navigationLevel(); }, 0.5f, "navigationLevel");
}

void SettingPanel::pressSound() {
    ze::debugLog("sound");
    jellyEffect(panelButtons[3]);
    // The tap sound has to come before setMusicStatus(0), which turns the effects volume to zero.
    // Switching on plays no tap.
    if (isMusicOn) {
        playTap();
        setSoundImage(panelButtons[3], kSoundOffImage);
        setMusicStatus(0);
    } else {
        setSoundImage(panelButtons[3], kSoundOnImage);
        setMusicStatus(1);
    }
    disablePanel();
    rearmEnablePanel(0.3f);
}

void SettingPanel::pressShare() {
    // Blocks a second share while the flag is set. This class clears it when the capture fails or
    // the screen is left before the capture completes.
    if (isShareRunning) return;
    playTap();
    jellyEffect(panelButtons[4]);
    disablePanel();
    rearmEnablePanel(0.3f);
    CommanBridge::showLoadingBar();
    ze::debugLog("share");

    // The picture shows the activity alone, at full height.
    setVisible(false);
    ze::Engine& engine = ze::Engine::get();
    // The scene may be squeezed vertically by the stored ratio; restoreSceneScale puts that back
    // after the capture.
    if (ze::Scene* scene = engine.director().runningScene()) scene->setScaleY(1.0f);
    engine.textures().removeAllTextures();
    // Set ahead of the request and cleared in its completion, so onExit can tell whether a capture
    // is still pending.
    captureInFlight_ = true;
    engine.director().captureScreen("Saved_Image.png", [this](bool succeeded, const std::string& path) {
        captureInFlight_ = false;
        afterCaptured(succeeded, path);
    });
    isShareRunning = true;
}

void SettingPanel::onExit() {
    if (captureInFlight_) {
        // The screen is left before its picture was taken: no share will start,
        // so none may keep the share button locked.
        captureInFlight_ = false;
        isShareRunning = false;
        ze::debugLog("share cancelled");
    }
    ze::Layer::onExit();
}

void SettingPanel::afterCaptured(bool succeeded, const std::string& path) {
    if (!succeeded) {
        // Without a picture there is nothing to share: put the panel back so the
        // player can go on and try again.
        ze::debugLog("share capture failed");
        isShareRunning = false;
        restoreSceneScale();
        setVisible(true);
        return;
    }
    ze::debugLog(" screen shot%s", path.c_str());
    CommanBridge::openShareSheet(path);
    // A failure to keep the album copy is only logged, so the share and the restoring of the panel
    // go ahead regardless.
    keepInAlbum(path);
    restoreSceneScale();
    setVisible(true);
}

// Undoes the full height set by pressShare. A stored ratio of 0.9 sets the running scene to 0.9 of
// its height; at 1 or more there is nothing to undo.
void SettingPanel::restoreSceneScale() {
    ze::Engine& engine = ze::Engine::get();
    if (engine.store().getFloat(settings::kAdScaleRatio) >= 1.0f) return;
    if (ze::Scene* scene = engine.director().runningScene()) {
        scene->setScaleY(engine.store().getFloat(settings::kAdScaleRatio));
    }
}

void SettingPanel::rearmEnablePanel(float seconds) {
    // Dropping the pending call restarts the wait. If the panel is opened, closed and opened again
    // 0.3 s after the first press, the buttons wake at 0.8 s, not at 0.5 s in mid-slide.
    unschedule("enablePanel");
    scheduleOnce([this] { enablePanel(); }, seconds, "enablePanel");
}

void SettingPanel::jellyEffect(ze::MenuItemImage* button) {
    using namespace ze::act;
    const float sx = designScaleX(), sy = designScaleY();
    // Squeezes the width, then the height, and ends at the scale init gave the button, so repeated
    // presses do not change its size.
    button->runAction(seq(scaleTo(0.1f, 0.9f * sx, sy), scaleTo(0.1f, sx, 0.9f * sy), scaleTo(0.1f, designScaleAvg())));
}

void SettingPanel::enablePanel() {
    for (int k = 2; k <= 4; ++k) panelButtons[k]->setEnabled(true);
}

// Starts at 2 so that the toggle stays pressable while the others are locked; disableAll includes
// it.
void SettingPanel::disablePanel() {
    for (int k = 2; k <= 4; ++k) panelButtons[k]->setEnabled(false);
}

void SettingPanel::showPanel() {
    for (int k = 1; k <= 4; ++k) panelButtons[k]->setVisible(true);
}

void SettingPanel::hidePanel() {
    for (int k = 1; k <= 4; ++k) panelButtons[k]->setVisible(false);
}

void SettingPanel::enableAll() {
    for (int k = 1; k <= 4; ++k) panelButtons[k]->setEnabled(true);
}

void SettingPanel::disableAll() {
    for (int k = 1; k <= 4; ++k) panelButtons[k]->setEnabled(false);
}

void SettingPanel::navigationLevel() {
    // If the scene cannot be made, the player stays on the current screen.
    if (ze::Scene* next = Level_Screen::createScene()) ze::Engine::get().director().replaceScene(next, 1.0f);
}

void SettingPanel::enableKeypad() { setKeyboardEnabled(true); }

void SettingPanel::onBackKey() {
    // Switched off first, so that a second back press does not ask for another scene while this
    // one is being replaced.
    setKeyboardEnabled(false);
    if (ze::Scene* next = Level_Screen::createScene()) ze::Engine::get().director().replaceScene(next, 0.7f);
}
