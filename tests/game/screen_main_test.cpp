// The home screen over the real launch: fly-in, blink, buttons, locks, touches and the back key.
#include <string>
#include <vector>

#include "engine/core/app/engine.h"
#include "engine/core/scene/particles.h"
#include "screen_fixture.h"
#include "state/state.h"

namespace {

const std::string kStoreUrl = "url https://" ZEN_STORE_HOST "/store/search?q=Quillmoth";
const std::string kTitle = R"(audio effect-play "title.mp3" once)";

// A button as the tests know it: the image name spriteOf finds it by, and the design point where
// it rests after the fly-in, which is also where it is tapped.
struct Button {
    const char* file;
    ze::Vec2 finalPosition;
};
const Button kSound{"sounodn.png", {133, 91}};
const Button kPlay{"play.png", {378, 130}};
const Button kMoreApps{"moreapp.png", {597, 91}};
const Button kTitleButton{"main_title.png", {382, 883}};

// The closing newline lets the next script line be appended directly.
std::string tapAt(ze::Vec2 p) { return "tap " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n"; }

class HomeScreenTest : public ScreenTest {
protected:
    // Launched and past the fly-in (it ends 2.8 s after the launch).
    void launchPastFlyIn() {
        launch();
        play("wait 3");
        // Counts then start at zero, also in later rounds of a loop, since restart() keeps the old
        // lines.
        clearTrace();
    }
};

// Looks 0.05 s to either side of the flight: at 1.95 s each button is wholly outside the 768 by
// 1024 screen, and at 2.85 s it rests at its final point.
TEST_F(HomeScreenTest, ButtonsFlyInFromTheEdgesAfterTwoSeconds) {
    launch();
    play("wait 1.95");
    for (const Button& b : {kSound, kPlay, kMoreApps, kTitleButton}) {
        const ze::Rect box = spriteOf(b.file)->boundingBox();
        EXPECT_FALSE(box.intersectsRect(ze::Rect(0, 0, 768, 1024))) << b.file << " shows before the fly-in";
    }
    play("wait 0.9");
    for (const Button& b : {kSound, kPlay, kMoreApps, kTitleButton}) {
        const ze::Vec2 at = spriteOf(b.file)->position();
        EXPECT_NEAR(at.x, b.finalPosition.x, 0.01) << b.file;
        EXPECT_NEAR(at.y, b.finalPosition.y, 0.01) << b.file;
    }
}

TEST_F(HomeScreenTest, EyesCloseForOneTenthOfEachBlinkCycle) {
    launch();
    // Kept as a pointer because the blink changes the sprite's file, after which a search by this
    // name would fail.
    const ze::Sprite* background = spriteOf("main_eye_bg.png");
    ASSERT_NE(background, nullptr);
    // The blink starts at 2 s: open 0.2 s, closed from 2.3 to 2.4 s, then again every 2.5 s.
    struct Sample {
        double at;
        bool closed;
    };
    // The last two samples repeat the second and third one cycle later: 2.35 + 2.5 = 4.85 and 2.45
    // + 2.5 = 4.95. Times must rise, as only the difference is waited.
    const Sample samples[] = {{2.25, false}, {2.35, true}, {2.45, false}, {4.0, false}, {4.85, true}, {4.95, false}};
    double time = 0;
    for (const Sample& s : samples) {
        play("wait " + std::to_string(s.at - time));
        time = s.at;
        EXPECT_EQ(background->file(), s.closed ? "main_eye_close_bg.png" : "main_eye_bg.png") << "at " << s.at;
    }
}

TEST_F(HomeScreenTest, EachButtonDoesItsOwnWork) {
    struct Case {
        Button button;
        double wait;
        std::vector<std::string> expected;
    };
    // Each wait has to cover the slowest of the button's expected lines, such as play's scene
    // change. How often a line appears is checked, not the order.
    const Case cases[] = {
        {kSound, 0.1, {kTap, "audio music-volume 0", "audio effect-volume 0", "store isMusicOn false"}},
        {kPlay, 0.85, {kSparkle, "scene Level_Screen fade 1"}},
        {kMoreApps, 0.45, {kTap, kStoreUrl}},
        {kTitleButton, 0.1, {kTitle}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button.file);
        // Play leaves the home screen and the sound button leaves the volumes at 0, so each case
        // gets a new run.
        restart();
        launchPastFlyIn();
        play(tapAt(c.button.finalPosition) + "wait " + std::to_string(c.wait));
        for (const std::string& line : c.expected) EXPECT_EQ(countText(line), 1) << line;
    }
}

TEST_F(HomeScreenTest, PlayBurstsTheSparkleWhereTheButtonStandsAlsoInFlight) {
    launch();
    play("wait 2.25");  // the play button is half-way up
    ze::Sprite* button = spriteOf(kPlay.file);
    const ze::ParticleSystem* sparkle = emitterOf("New_Event_Complete.plist", 100);
    ASSERT_NE(sparkle, nullptr);
    EXPECT_FALSE(sparkle->isActive());
    const ze::Vec2 there = button->position();
    // The button comes to rest at y 130, so a height below that proves it is still flying and the
    // burst is not simply placed at the resting point.
    ASSERT_GT(there.y, -130);
    ASSERT_LT(there.y, 130);
    // No frame passes between reading the position and this touch, so the positions can be
    // compared exactly.
    fingerDown(0, there);
    EXPECT_EQ(sparkle->position(), there);
    EXPECT_TRUE(sparkle->isActive());
    EXPECT_EQ(countText(kSparkle), 1);
}

TEST_F(HomeScreenTest, SoundButtonSwitchesVolumesStoredValueAndImage) {
    launchPastFlyIn();
    ze::Sprite* button = spriteOf("sounodn.png");
    ASSERT_NE(button, nullptr);
    ze::Audio& audio = ze::Engine::get().audio();
    struct Step {
        float volume;
        const char* image;
    };
    // Off, then on again. The 0.9 s wait outlasts the button's 0.8 s lock; otherwise the second
    // tap would be ignored.
    for (const Step& s : {Step{0, "soundof.png"}, Step{1, "sounodn.png"}}) {
        play(tapAt(kSound.finalPosition) + "wait 0.9");
        EXPECT_EQ(audio.musicVolume(), s.volume);
        EXPECT_EQ(audio.effectsVolume(), s.volume);
        EXPECT_EQ(isMusicOn, s.volume == 1);
        EXPECT_EQ(ze::Engine::get().store().getBool("isMusicOn"), s.volume == 1);
        EXPECT_EQ(button->file(), s.image);
    }
    // The tap sound is asked for before the volumes drop.
    const std::vector<std::string> lines = traceLines();
    // Gives lines.size() when the text is missing. A missing volume line would pass the first
    // comparison below, which is why the second checks that it is there.
    auto firstWith = [&](const std::string& text) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) return i;
        return lines.size();
    };
    EXPECT_LT(firstWith(kTap), firstWith("audio music-volume 0"));
    EXPECT_LT(firstWith("audio music-volume 0"), lines.size());
}

TEST_F(HomeScreenTest, SecondTouchWithinTheLockDoesNothing) {
    struct Case {
        Button button;
        const char* signature;
        double lock;  // seconds; 0 for a lock that is never released
    };
    // The sound signature stops before the value, since the first tap stores false and the next
    // accepted one true.
    const Case cases[] = {{kSound, "store isMusicOn", 0.8},
                          {kMoreApps, "audio effect-play \"tap button.mp3\"", 1.0},
                          {kTitleButton, "audio effect-play \"title.mp3\"", 1.0},
                          {kPlay, "audio effect-play \"particle_sparkle.mp3\"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button.file);
        restart();
        launchPastFlyIn();
        // A lock of 0.8 s is tried at 0.7 s; the one that is never released, at 0.5 s.
        const double early = c.lock > 0 ? c.lock - 0.1 : 0.5;
        play(tapAt(c.button.finalPosition) + "wait " + std::to_string(early) + "\n" + tapAt(c.button.finalPosition));
        EXPECT_EQ(linesStarting(c.signature).size(), 1u) << "a touch within the lock acted";
        if (c.lock > 0) {
            // Now just past the lock, for example at 0.7 + 0.15 = 0.85 s. This also shows that the
            // refused touch did not start the lock anew.
            play("wait 0.15\n" + tapAt(c.button.finalPosition));
            EXPECT_EQ(linesStarting(c.signature).size(), 2u) << "the lock was not released";
        }
    }
}

TEST_F(HomeScreenTest, OverlappingBoxesGoToTheEarlierButton) {
    struct Case {
        Button winner, loser;
        const char* winnerLine;
        const char* loserLine;
    };
    const Case cases[] = {
        {kSound, kPlay, "store isMusicOn false", "audio effect-play \"particle_sparkle.mp3\" once"},
        {kPlay, kMoreApps, "audio effect-play \"particle_sparkle.mp3\" once", "url "},
        {kMoreApps, kTitleButton, "url ", "audio effect-play \"title.mp3\" once"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.winner.file) + " over " + c.loser.file);
        restart();
        launchPastFlyIn();
        // Both boxes now cover the tapped point, so the order of the buttons has to decide. The
        // three pairs chain into sound, play, more apps, title.
        spriteOf(c.loser.file)->setPosition(c.winner.finalPosition);
        play(tapAt(c.winner.finalPosition) + "wait 0.5");
        EXPECT_EQ(linesStarting(c.winnerLine).size(), 1u);
        EXPECT_TRUE(linesStarting(c.loserLine).empty());
    }
}

TEST_F(HomeScreenTest, OnlyTheLastTouchOfSeveralCounts) {
    launchPastFlyIn();
    const ze::Vec2 empty{700, 500};
    // The first finger on empty ground, the second on the title: the title answers.
    fingerDown(0, empty);
    frames(1);
    fingerDown(1, kTitleButton.finalPosition);
    frames(1);
    EXPECT_EQ(countText(kTitle), 1);
    // Moving the first finger logs where the last finger of the list stands.
    ze::Engine::get().director().eventDispatcher().touchMove(
        0, ze::Engine::get().director().view()->designToView({10, 10}));
    // Finger 0 moved to (10, 10), yet the line gives the title's point, where finger 1 still
    // rests.
    EXPECT_EQ(countText("log x=382,y=883"), 1);
    EXPECT_EQ(countText("log x= 10,y= 10"), 0);
    fingerUp(1, kTitleButton.finalPosition);
    fingerUp(0, empty);
}

TEST_F(HomeScreenTest, AFingerAlreadyDownDoesNotActAgainWhenAnotherLands) {
    launchPastFlyIn();
    fingerDown(0, kTitleButton.finalPosition);
    frames(1);
    EXPECT_EQ(countText(kTitle), 1);
    play("wait 1.1");  // the title's lock is over
    // Finger 0 still rests on the title and the lock has run out, so the lock cannot be what keeps
    // the title silent here.
    fingerDown(1, {700, 500});
    frames(1);
    EXPECT_EQ(countText(kTitle), 1) << "the first finger of the list was looked at";
}

TEST_F(HomeScreenTest, BackKeyAsksForTheExitPopUpAndPausesTheKeyboardForOneSecond) {
    launch();
    ze::Layer* home = screenLayer();
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(home->isKeyboardEnabled());
    play("wait 1");
    EXPECT_TRUE(home->isKeyboardEnabled()) << "\"enableKeypad\" fires 1 s after the set-up";
    play("back");
    EXPECT_EQ(countText("host showExitPop"), 1);
    EXPECT_EQ(countText("log show exit pop"), 1);
    EXPECT_FALSE(home->isKeyboardEnabled());
    play("wait 0.95");
    EXPECT_FALSE(home->isKeyboardEnabled());
    play("wait 0.1");
    EXPECT_TRUE(home->isKeyboardEnabled());
    play("back");
    EXPECT_EQ(countText("host showExitPop"), 2) << "the listener stays registered";
    EXPECT_EQ(scene()->screenName(), "Main_Screen");
}

TEST_F(HomeScreenTest, LaterLaunchWithSoundStoredOffShowsTheOffImageAndStartsSilentMusic) {
    storeBeforeLaunch("isGameLaunchFirstTime", true);
    storeBeforeLaunch("isMusicOn", false);
    launch();
    EXPECT_NE(spriteOf("soundof.png"), nullptr);
    EXPECT_EQ(spriteOf("sounodn.png"), nullptr);
    EXPECT_EQ(ze::Engine::get().audio().musicVolume(), 0);
    EXPECT_EQ(ze::Engine::get().audio().effectsVolume(), 0);
    // Silent means playing at volume 0, not stopped: the music must start all the same.
    EXPECT_EQ(countText(R"(audio music-play "bg_sound.mp3" loop)"), 1);
}

}  // namespace
