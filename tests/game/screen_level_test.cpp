// The activity list: its intro, the advertisement on every arrival, choices and their locks, the way home.
#include <string>
#include <vector>

#include "engine/core/app/engine.h"
#include "engine/core/scene/menu.h"
#include "engine/core/scene/particles.h"
#include "screen_fixture.h"
#include "screen_panel_host.h"
#include "screens/level_screen.h"

namespace {

// Entry 0 is a filler, so that kThumb[k] belongs to thumbFile(k) for k from 1 to 4.
const ze::Vec2 kThumb[5] = {{0, 0}, {280, 555}, {505, 555}, {280, 325}, {505, 325}};
const ze::Vec2 kClose{656, 757};
const ze::Vec2 kNext{70, 945};

std::string at(ze::Vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
std::string thumbFile(int k) { return "levle_" + std::to_string(k) + ".png"; }

class LevelScreenTest : public ScreenTest {
protected:
    void openLevelScreen() {
        launch();
        showScene(Level_Screen::createScene());
    }
    // Past the intro: the last thumbnail has spun in at 4.0 s.
    void openPastIntro() {
        openLevelScreen();
        play("wait 4.1");
        // Dropping the lines of the launch and the intro lets later counts cover just the test's
        // own taps.
        clearTrace();
    }
};

// Samples the intro shortly before and after its changes. The board starts at y 1630 and rests at
// 477 by 2.85 s, and the pieces follow at 0.2 s intervals.
TEST_F(LevelScreenTest, BoardDropsThenCloseButtonAndThumbnailsSpinInOneAfterAnother) {
    openLevelScreen();
    struct Piece {
        std::string file;
        double spinStart;
    };
    std::vector<Piece> pieces{{"close_btn.png", 3.0}};
    // Gives starts at 3.2, 3.4, 3.6 and 3.8 s, after the close button's 3.0 s.
    for (int k = 1; k <= 4; ++k) pieces.push_back({thumbFile(k), 3.0 + 0.2 * k});

    EXPECT_EQ(spriteOf("popup.png")->position(), ze::Vec2(387, 1630));
    double time = 0;
    for (double sample : {1.95, 2.85, 3.25, 3.45, 3.65, 3.85, 4.05}) {
        // The wait is relative, so the step is the difference to the last sample: 2.85 - 1.95
        // waits 0.9 s.
        play("wait " + std::to_string(sample - time));
        time = sample;
        SCOPED_TRACE("at " + std::to_string(sample));
        if (sample > 2.8) {
            EXPECT_NEAR(spriteOf("popup.png")->position().y, 477, 0.01);
        }
        // A piece in mid-spin is left unchecked. At 3.25 s the close button is done (3.0 + 0.2),
        // thumbnail 1 is still turning, and thumbnails 2 to 4 must have scale 0 and an empty box.
        for (const Piece& p : pieces) {
            const ze::Sprite* sprite = spriteOf(p.file);
            if (sample < p.spinStart) {
                EXPECT_EQ(sprite->scaleX(), 0) << p.file;
                EXPECT_TRUE(sprite->boundingBox().empty()) << p.file;
            } else if (sample > p.spinStart + 0.2) {
                EXPECT_FLOAT_EQ(sprite->scaleX(), 1) << p.file;
                EXPECT_FLOAT_EQ(sprite->rotation(), 720) << p.file;
            }
        }
    }
}

TEST_F(LevelScreenTest, EveryArrivalAsksForOneInterstitial) {
    enum class Way { HomePlayButton, PanelLevelButton, ActivityBackKey };
    for (Way way : {Way::HomePlayButton, Way::PanelLevelButton, Way::ActivityBackKey}) {
        SCOPED_TRACE(static_cast<int>(way));
        restart();
        launch();
        // The launch's own lines must not add to the count, which is about the arrival alone.
        clearTrace();
        if (way == Way::HomePlayButton) {
            play("wait 3\ntap 378 130\nwait 2");
        } else {
            showScene(PanelHostScreen::createScene());
            if (way == Way::PanelLevelButton) {
                play("wait 1\ntap 64 962\nwait 0.6");
                // A separate script, because the button's place is read while this string is
                // built; the tap and the wait before it must already have run.
                play("tap " + at(onScreen(buttonByTag(102))) + "\nwait 2");
            } else {
                play("wait 0.5\nback\nwait 1");
            }
        }
        EXPECT_EQ(scene()->screenName(), "Level_Screen");
        EXPECT_EQ(countText("host displayInterstitial"), 1);
    }
}

TEST_F(LevelScreenTest, NothingActsAfterTheFirstChoice) {
    struct Case {
        const char* name;
        ze::Vec2 first, second;
    };
    const Case cases[] = {{"thumbnail then another thumbnail", kThumb[1], kThumb[2]},
                          {"thumbnail then the same one", kThumb[4], kThumb[4]},
                          {"close button then a thumbnail", kClose, kThumb[3]},
                          {"corner button then the close button", kNext, kClose}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        openPastIntro();
        play("tap " + at(c.first) + "\nwait 0.3\ntap " + at(c.second) + "\nwait 0.3");
        // Adding both sounds covers either kind of choice: 2 means the second tap acted as well, 0
        // means the first did not.
        EXPECT_EQ(countText(kTap) + countText(kSparkle), 1);
    }
}

TEST_F(LevelScreenTest, ButtonsWinOverAThumbnailUnderThem) {
    const ze::Vec2 buttons[] = {kClose, kNext};
    for (ze::Vec2 button : buttons) {
        SCOPED_TRACE(at(button));
        restart();
        openPastIntro();
        // Puts thumbnail 2 exactly under the button, so that one tap hits both and the missing
        // sparkle sound shows which gave way.
        spriteOf(thumbFile(2))->setPosition(button);
        // Stops 0.05 s short of the 0.8 s delay; the further 0.1 s below crosses it, so the delay
        // is pinned from both sides.
        play("tap " + at(button) + "\nwait 0.75");
        EXPECT_EQ(countText(kTap), 1);
        EXPECT_EQ(countText(kSparkle), 0);
        EXPECT_TRUE(linesStarting("scene").empty()) << "the way home starts 0.8 s after the tap";
        play("wait 0.1");
        EXPECT_EQ(countText("scene Main_Screen fade 1"), 1);
    }
}

TEST_F(LevelScreenTest, ThumbnailThreeBurstsTheSparkleOnItself) {
    openPastIntro();
    // The local z order of 100 is part of the search, and the emitter must exist, idle, before the
    // tap.
    const ze::ParticleSystem* sparkle = emitterOf("New_Event_Complete.plist", 100);
    ASSERT_NE(sparkle, nullptr);
    EXPECT_FALSE(sparkle->isActive());
    play("tap " + at(kThumb[3]));
    EXPECT_EQ(sparkle->position(), ze::Vec2(280, 325));
    EXPECT_TRUE(sparkle->isActive());
    EXPECT_EQ(sparkle->globalZOrder(), 100);
    EXPECT_EQ(countText(kSparkle), 1);
}

// The 0.7 s fade tells the back key's way home from that of the buttons, which fade for 1 s.
TEST_F(LevelScreenTest, BackKeyGoesHomeInAShortFadeAlsoAfterAChoice) {
    struct Case {
        const char* name;
        std::string before;
    };
    const Case cases[] = {{"during the intro", "wait 1.2"},
                          {"after a thumbnail", "wait 4.1\ntap " + at(kThumb[1]) + "\nwait 0.3"},
                          {"after the close button", "wait 4.1\ntap " + at(kClose) + "\nwait 0.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        openLevelScreen();
        play(c.before);
        clearTrace();
        // Two seconds also outlast a pending way home. The close button is tapped at 4.1 s and
        // would leave at about 4.9 s; back comes at about 4.6 s, and a second scene line would
        // show that the button's call still ran.
        play("back\nwait 2");
        const std::vector<std::string> scenes = linesStarting("scene");
        ASSERT_EQ(scenes.size(), 1u);
        // Cuts off the time, which differs between the cases.
        EXPECT_EQ(scenes[0].substr(scenes[0].find(' ') + 1), "scene Main_Screen fade 0.7");
        EXPECT_EQ(scene()->screenName(), "Main_Screen");
    }
}

// Checks the pulse at its two ends: near 1.1 at about 1.98 s and near 1.0 a second later. A press
// bounce that stopped the pulse, restarted it or left its own scale behind would miss one of
// these.
TEST_F(LevelScreenTest, CornerButtonKeepsPulsingThroughAPressBounce) {
    openLevelScreen();
    const ze::Sprite* next = spriteOf("next.png");
    play("wait 1.5\ntap " + at(kNext));  // half-way through its first growth
    play("wait 0.48");                    // the bounce is over, the growth goes on
    EXPECT_NEAR(next->scaleX(), 1.1, 0.02);
    play("wait 1.0");
    EXPECT_NEAR(next->scaleX(), 1.0, 0.02);
}

}  // namespace
