// The settings panel inside a stand-in activity: fan-out and fold, level,
// sound, the back key and the screenshot share.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bridge/comman_bridge.h"
#include "engine/core/app/engine.h"
#include "engine/core/render/image.h"
#include "engine/core/scene/menu.h"
#include "engine/headless/script_host.h"
#include "engine/sdl/offscreen.h"
#include "screen_fixture.h"
#include "screen_panel_host.h"
#include "startup/game_app.h"
#include "state/state.h"

namespace {

// The toggle's place in design coordinates, with y counted from the bottom. The share test also
// reads the saved picture here, where a panel left in the shot would show.
const ze::Vec2 kToggle{64, 962};

// Writes a point the way script commands take it. std::to_string prints six decimals, so kToggle
// becomes "64.000000 962.000000".
std::string at(ze::Vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

// Hosts the panel in PanelHostScreen and drives it with script lines, then checks the trace and
// the buttons. Tests call openHost first, since it looks up the buttons the other helpers use.
// ASSERT macros return from the enclosing function without a value, so helpers that use them must
// return void.
class SettingPanelTest : public ScreenTest {
protected:
    void openHost() {
        launch();
        showScene(PanelHostScreen::createScene());
        toggle = buttonByTag(101);
        ASSERT_NE(toggle, nullptr);
        // Tags run on from the toggle's 101: fanned[1] is 102 (level), fanned[2] is 103 (sound)
        // and fanned[3] is 104 (share). Slot 0 stays null, which is why loops over the array start
        // at 1.
        for (int k = 1; k <= 3; ++k) {
            fanned[k] = buttonByTag(101 + k);
            ASSERT_NE(fanned[k], nullptr);
        }
        clearTrace();
    }
    // Fanned out and enabled.
    void openPanel() {
        // The panel must be folded when this is called, as the same tap would fold an open one.
        // The buttons take presses 0.5 s after the tap, so 0.6 s leaves them ready. Clearing the
        // trace afterwards drops the opening's two tap sounds from later counts.
        play("tap " + at(kToggle) + "\nwait 0.6");
        clearTrace();
    }
    void press(ze::MenuItemImage* button) { play("tap " + at(onScreen(button))); }
    // Where button k + 1 lands when it fans out from `from` (panel coordinates).
    ze::Vec2 fanTarget(int k, ze::Vec2 from) const {
        // With a button 100 wide and from.x at 64, k = 2 gives 64 + 100 * 1.2 * 2 = 304. The y
        // stays that of the start.
        return {from.x + fanned[k]->contentSize().width * 1.2f * static_cast<float>(k), from.y};
    }
    void squashSceneTo(float ratio) {
        onResetViewScale(ratio);
        // The new scale is checked only after 1.1 s, so a test that goes on from here starts from
        // a settled scene.
        play("wait 1.1");
        ASSERT_FLOAT_EQ(scene()->scaleY(), ratio);
    }

    ze::MenuItemImage* toggle = nullptr;
    ze::MenuItemImage* fanned[4] = {};  // buttons 2, 3, 4 as fanned[1..3]
};

TEST_F(SettingPanelTest, ToggleFansOutWithTwoTapsAndFoldsWithOne) {
    openHost();
    const ze::Vec2 home = toggle->position();
    play("tap " + at(kToggle));
    EXPECT_EQ(countText(kTap), 2);
    const std::vector<std::string> taps = linesStarting(kTap);
    ASSERT_EQ(taps.size(), 2u);
    // Compares the first word of both trace lines, which is equal when the two sounds were started
    // together.
    EXPECT_EQ(taps[0].substr(0, taps[0].find(' ')), taps[1].substr(0, taps[1].find(' '))) << "both at once";
    // At 0.4 s the buttons have arrived but are still disabled. The further 0.15 s below brings
    // the time to 0.55 s, just past the 0.5 s at which they are enabled.
    play("wait 0.4");
    for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(fanned[k]->isVisible());
        EXPECT_EQ(fanned[k]->position(), fanTarget(k, home)) << "button " << k + 1;
        EXPECT_FALSE(fanned[k]->isEnabled()) << "enabled only 0.5 s after the press";
    }
    play("wait 0.15");
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(fanned[k]->isEnabled());

    clearTrace();
    play("tap " + at(kToggle));
    EXPECT_EQ(countText(kTap), 1);
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(fanned[k]->isEnabled()) << "disabled at once";
    play("wait 0.35");
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FALSE(fanned[k]->isVisible());
        EXPECT_EQ(fanned[k]->position(), home);
    }
}

TEST_F(SettingPanelTest, PressesInTheMiddleOfAMoveStartFromWhereTheButtonsStand) {
    openHost();
    const ze::Vec2 home = toggle->position();
    // A press acts when the finger lifts: note where the buttons stand at that moment.
    ze::Vec2 stood[4];
    // Splits a tap into its two halves so that the positions can be read between them. The buttons
    // keep moving during the 0.02 s the finger is down, so reading them before the "down" would
    // give an outdated start.
    auto pressToggleNoting = [&] {
        play("down " + at(kToggle) + "\nwait 0.02");
        for (int k = 1; k <= 3; ++k) stood[k] = fanned[k]->position();
        play("up " + at(kToggle));
    };
    play("tap " + at(kToggle) + "\nwait 0.02");
    // Folds at once: every button turns back from where it stood.
    pressToggleNoting();
    // A single frame is enough to show the direction: each button must be left of where it stood
    // yet still right of home. A jump straight home would fail the second half.
    frames(1);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_GT(stood[k].x, home.x) << "button " << k + 1 << " had not left";
        EXPECT_LT(fanned[k]->position().x, stood[k].x) << "button " << k + 1 << " did not turn back";
        EXPECT_GT(fanned[k]->position().x, home.x) << "button " << k + 1 << " jumped home";
    }
    // Opened again while folding: each lands 1.2 x k widths right of where it stopped.
    pressToggleNoting();
    // The fan-out is relative to the stopping place, not to home. With home at 64 and a width of
    // 100, button 3 stopped at 80 lands at 80 + 240 = 320 instead of 304.
    play("wait 0.4");
    for (int k = 1; k <= 3; ++k) {
        EXPECT_NEAR(fanned[k]->position().x, fanTarget(k, stood[k]).x, 1e-3) << "button " << k + 1;
        EXPECT_GT(stood[k].x, home.x) << "button " << k + 1 << " was home already";
        EXPECT_TRUE(fanned[k]->isVisible());
    }
    // The next fold brings them back under the toggle.
    play("tap " + at(kToggle) + "\nwait 0.4");
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(fanned[k]->position(), home);
    // Nothing has cleared the trace since openHost, so this adds up the whole test: two sounds for
    // each opening and one for each fold.
    EXPECT_EQ(countText(kTap), 2 + 1 + 2 + 1);
}

TEST_F(SettingPanelTest, LevelButtonFadesToTheActivityListHalfASecondLater) {
    openHost();
    openPanel();
    press(fanned[1]);
    EXPECT_EQ(countText("log level"), 1);
    EXPECT_EQ(countText(kTap), 1);
    // The waits bracket the half second: no scene change at 0.45 s, exactly one by 0.55 s.
    play("wait 0.45");
    EXPECT_TRUE(linesStarting("scene").empty());
    play("wait 0.1");
    EXPECT_EQ(countText("scene Level_Screen fade 1"), 1);
}

TEST_F(SettingPanelTest, BackKeyFadesToTheActivityListAtOnce) {
    openHost();
    // The panel stays folded here, so the key is shown to work without opening it. Its fade is
    // 0.7, against 1 for the level button.
    play("back\nwait 0.02");
    EXPECT_EQ(countText("scene Level_Screen fade 0.7"), 1);
}

TEST_F(SettingPanelTest, SoundButtonSwitchesImageVolumesAndStoredValue) {
    openHost();
    openPanel();
    ze::MenuItemImage* sound = fanned[2];
    struct Step {
        const char* image;
        bool on;
        int taps;
    };
    // Each press flips what the last one left, so the "off" step has to come first. Switching off
    // still plays one tap sound, while switching on plays none. The pressed image is the same in
    // both steps.
    for (const Step& s : {Step{"Setting_3_off.png", false, 1}, Step{"setting_3.png", true, 0}}) {
        SCOPED_TRACE(s.image);
        clearTrace();
        press(sound);
        EXPECT_EQ(countText("log sound"), 1);
        EXPECT_EQ(countText(kTap), s.taps);
        EXPECT_EQ(sound->normalImage()->file(), s.image);
        EXPECT_EQ(sound->pressedImage()->file(), "setting_3.png");
        EXPECT_EQ(ze::Engine::get().audio().musicVolume(), s.on ? 1 : 0);
        EXPECT_EQ(ze::Engine::get().audio().effectsVolume(), s.on ? 1 : 0);
        EXPECT_EQ(ze::Engine::get().store().getBool("isMusicOn"), s.on);
        EXPECT_FALSE(sound->isEnabled());
        // Besides checking the 0.3 s lock, this wait is what lets the next step's press reach the
        // button.
        play("wait 0.35");
        EXPECT_TRUE(sound->isEnabled()) << "back 0.3 s after the press";
    }
}

TEST_F(SettingPanelTest, PanelMadeWhileSoundIsOffShowsTheOffImage) {
    launch();
    // The status has to be set between launch and createScene, because the image is checked on a
    // panel built afterwards. openHost would build the panel too early.
    GameApp::setMusicStatus(0);
    showScene(PanelHostScreen::createScene());
    EXPECT_EQ(buttonByTag(103)->normalImage()->file(), "Setting_3_off.png");
}

class SharingTest : public SettingPanelTest {
protected:
    // Gives the engine something to capture from, at the 768 x 1024 size the saved picture is
    // checked against. Tests that leave this out have no renderer.
    void withRenderer() {
        auto renderer = ze::makeOffscreenRenderer({768, 1024});
        ASSERT_NE(renderer, nullptr) << "no offscreen renderer on this machine";
        setRenderer(std::move(renderer));
    }
    [[nodiscard]] std::string sharedFile() const { return (dataDir / "Saved_Image.png").string(); }
    [[nodiscard]] ze::Layer* panel() const {
        // The downcast is valid because the predicate accepts only nodes that passed the
        // dynamic_cast to ze::Layer.
        return static_cast<ze::Layer*>(findNode([](ze::Node* n) {
            auto* layer = dynamic_cast<ze::Layer*>(n);
            return layer != nullptr && layer->screenName() == "SettingPanel";
        }));
    }
};

TEST_F(SharingTest, SharesAFullHeightPictureOfTheActivityWithoutThePanel) {
    // 0.9 shows that the scene is stretched to full height for the picture and then put back; 1.0
    // covers a scene that needs no change. Each round restarts, so no lock or trace carries over.
    for (float ratio : {0.9f, 1.0f}) {
        SCOPED_TRACE(ratio);
        restart();
        openHost();
        withRenderer();
        squashSceneTo(ratio);
        openPanel();
        press(fanned[3]);
        // Checked before any further time is played: the panel is already hidden and the scene at
        // full scale, as the picture is taken later, within the 0.1 s below.
        EXPECT_TRUE(isShareRunning);
        EXPECT_FALSE(panel()->isVisible());
        EXPECT_EQ(scene()->scaleY(), 1.0f);
        const std::vector<std::string> early = {kTap, "host showLoadingBar", "log Loading...", "log share"};
        for (const std::string& line : early) EXPECT_EQ(countText(line), 1) << line;
        play("wait 0.1");
        EXPECT_EQ(countText("log  screen shot" + sharedFile()), 1);
        EXPECT_EQ(countText("host sharePhoto " + sharedFile()), 1);
        EXPECT_EQ(countText("log SharePhoto"), 1);
        EXPECT_TRUE(panel()->isVisible());
        EXPECT_FLOAT_EQ(scene()->scaleY(), ratio);

        const auto picture = ze::loadPng(sharedFile());
        ASSERT_TRUE(picture.has_value());
        ASSERT_EQ(picture->width, 768);
        ASSERT_EQ(picture->height, 1024);
        // The toggle's corner, the bottom and the top rows all show the activity's own picture.
        const ze::Vec2 probes[] = {kToggle, {64, 1}, {700, 1}, {384, 512}, {700, 1020}, {10, 1022}};
        for (ze::Vec2 p : probes) {
            uint8_t want[3];
            PanelHostScreen::expectedColour(int(p.x), int(p.y), want);
            // Image rows run from the top and design y from the bottom, hence the flip: y = 1
            // reads row 1022 and the toggle's y = 962 reads row 61.
            const uint8_t* got = picture->at(int(p.x), 1023 - int(p.y));
            for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], 3) << "at " << at(p) << " channel " << c;
        }
    }
}

TEST_F(SharingTest, SecondShareBeforeTheHostIsDoneDoesNothingAtAll) {
    // A host without a share sheet never opens one, yet the share stays locked
    // until the host's share-done report all the same.
    for (bool hostShares : {true, false}) {
        SCOPED_TRACE(hostShares ? "host with a share sheet" : "host without \"sharePhoto\"");
        restart();
        openHost();
        if (!hostShares) {
            // Replaces the method lookup with one that lacks "sharePhoto". It must happen before
            // the press, as the share then finds no such method.
            ze::Engine::get().setMethodLookup(std::make_unique<ze::ScriptHost>(std::set<std::string>{"sharePhoto"}));
        }
        withRenderer();
        openPanel();
        press(fanned[3]);
        play("wait 0.4");
        EXPECT_EQ(countText("log  screen shot" + sharedFile()), 1);
        EXPECT_EQ(countText("log SharePhoto"), hostShares ? 1 : 0);
        EXPECT_EQ(linesStarting("host sharePhoto").size(), hostShares ? 1u : 0u);
        EXPECT_TRUE(isShareRunning);
        clearTrace();
        // Taken just before the second press, so an equal count afterwards means the press started
        // no action on the button.
        const size_t actions = fanned[3]->numberOfRunningActions();
        press(fanned[3]);
        play("wait 0.1");
        // front() on an empty vector would be undefined, but GoogleTest evaluates the streamed
        // message only when the check fails, and then there is a line.
        EXPECT_TRUE(traceLines().empty()) << traceLines().front();
        EXPECT_EQ(fanned[3]->numberOfRunningActions(), actions) << "no wobble";
        EXPECT_TRUE(fanned[3]->isEnabled());

        // Plays the host's share-done report, which releases the lock. The trace was cleared
        // before the ignored press, so the one "log share" counted below belongs to the new share.
        onSaveShareCallback();
        press(fanned[3]);
        EXPECT_EQ(countText("log share"), 1) << "a new share starts once the host is done";
    }
}

TEST_F(SharingTest, FailedCaptureGivesThePanelAndTheSceneBack) {
    openHost();  // no renderer: the capture cannot succeed
    // A scale other than 1 is needed here, or a scene left at the capture's full scale would go
    // unnoticed.
    squashSceneTo(0.9f);
    openPanel();
    press(fanned[3]);
    play("wait 0.1");
    EXPECT_EQ(countText("log share capture failed"), 1);
    EXPECT_TRUE(linesStarting("host sharePhoto").empty());
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_FLOAT_EQ(scene()->scaleY(), 0.9f);
    EXPECT_FALSE(isShareRunning);
    play("wait 0.3");
    press(fanned[3]);
    // One for each press; the "log share capture failed" line is not among them.
    EXPECT_EQ(countText("log share"), 2) << "the player can try again";
}

TEST_F(SharingTest, LeavingTheScreenBeforeThePictureIsTakenEndsTheShare) {
    openHost();
    openPanel();
    press(fanned[3]);
    // "back" follows the press with no wait between, so the screen is left before the picture is
    // due. The 1.0 s then outlasts the 0.7 fade, and the share must have ended as cancelled, not
    // as a failed capture.
    play("back\nwait 1.0");
    EXPECT_EQ(countText("scene Level_Screen fade 0.7"), 1);
    EXPECT_EQ(countText("log share cancelled"), 1);
    EXPECT_TRUE(linesStarting("host sharePhoto").empty());
    EXPECT_FALSE(isShareRunning) << "a later share must be able to start";
}

}  // namespace
