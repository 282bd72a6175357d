// The dress-up wardrobe: the girl's layers from the run's choices, the arrival of the
// panel and the tabs, taps in the open strip, tab switches, a screen that has left, and
// a pack with pictures missing.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "activities/dressup/dressup_view.h"
#include "engine/core/app/engine.h"
#include "engine/core/scene/particles.h"
#include "engine/core/scene/scroll_view.h"
#include "screen_fixture.h"
#include "state/state.h"

namespace {

// Tab t, strip t and layer t + 1 belong together throughout these tests: tapping in strip 4
// dresses layer 5.
constexpr int kTabs = 6;

std::string at(ze::Vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
// Both numbers count from 1, while thumbnails are indexed from 0, so thumbnail 9 of strip 0 puts
// on layerFile(1, 10).
std::string layerFile(int layer, int item) {
    return "P3_char_item_" + std::to_string(layer) + "_" + std::to_string(item) + ".png";
}
// Takes the zero-based tab index and names a one-based file: tab 2 is P3_panel_thumb_3.png.
std::string tabFile(int t) { return "P3_panel_thumb_" + std::to_string(t + 1) + ".png"; }

// The log lines of the screen (everything but finger moves), without their times.
std::vector<std::string> screenLog(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        // Cuts off everything up to the first space, which is the time. A line with no space is
        // kept whole, because npos + 1 wraps round to 0.
        const std::string text = line.substr(line.find(' ') + 1);
        // Dropping the four characters of "log " leaves the bare message, so "1.5 log Touch=9"
        // becomes "Touch=9" and can be compared without knowing when it was logged.
        if (text.starts_with("log ") && !text.starts_with("log x=")) out.push_back(text.substr(4));
    }
    return out;
}

class DressupTest : public ScreenTest {
protected:
    void openWardrobe() {
        launch();
        showWardrobe();
    }
    // The screen on a game already launched.
    void showWardrobe() {
        // Each call builds a new scene, so every pointer kept in the fixture is looked up again
        // below. Tests that restart in a loop would otherwise hold nodes of the previous scene.
        showScene(Dressup_view::createScene());
        panel = spriteOf("makeup_side_Panal.png");
        ASSERT_NE(panel, nullptr);
        // The fixture object lives through all the cases of one test, so the strips of an earlier
        // case must go before new ones are appended.
        strips.clear();
        // Strips are told from the panel's other children by type alone, and their index is their
        // order among those children. The tests rely on that order matching the tabs.
        for (ze::Node* child : panel->children()) {
            if (auto* view = dynamic_cast<ze::ScrollView*>(child)) strips.push_back(view);
        }
        ASSERT_EQ(strips.size(), size_t(kTabs));
        for (int t = 0; t < kTabs; ++t) {
            tabs[t] = spriteOf(tabFile(t));
            ASSERT_NE(tabs[t], nullptr);
        }
    }
    // Past every arrival: the panel stands at 2.6 s.
    void openSettled() {
        openWardrobe();
        play("wait 2.7");
        // Whatever was logged while the screen was built and slid in is dropped, so later log
        // comparisons and sound counts start from nothing.
        clearTrace();
    }
    // Child j of the container is taken as thumbnail j, with no check of type or range. Thumbnail
    // j stands for item j + 1, and higher indices lie higher in the strip.
    ze::Sprite* thumb(int t, int j) const { return static_cast<ze::Sprite*>(strips[t]->container()->children()[j]); }
    static ze::Vec2 centreOf(const ze::Node* node) { return onScreen(node); }
    // Looks the sprite up by file prefix, so it is still found after its item changes. The
    // underscore after the number matters: without it a search for layer 1 would also match the
    // files of layer 10.
    ze::Sprite* layer(int n) const {
        return static_cast<ze::Sprite*>(findNode([n](ze::Node* node) {
            auto* sprite = dynamic_cast<ze::Sprite*>(node);
            return sprite != nullptr && sprite->file().starts_with("P3_char_item_" + std::to_string(n) + "_");
        }));
    }
    void tapAt(ze::Vec2 p) { play("tap " + at(p)); }

    ze::Sprite* panel = nullptr;
    std::vector<ze::ScrollView*> strips;
    std::array<ze::Sprite*, kTabs> tabs{};
};

TEST_F(DressupTest, GirlIsThirteenSpritesInAFixedStackFromTheRunsChoices) {
    struct Case {
        const char* name;
        // Hair feeds two layers, so nine indices fill ten: Dress to Earing go to layers 1 to 4,
        // Hair to both 5 and 6, Eyeshdow to EyeLash to 7 to 10. Blush and Necklace reach no layer.
        std::array<int32_t, 11> indices;  // Dress, Purse, Shoes, Earing, Hair, Eyeshdow, Lip, Eyeball, EyeLash, Blush, Necklace
        std::array<int, 10> items;        // what layers 1 to 10 show
    };
    // The second case gives the nine used indices different values, so two layers reading each
    // other's index would show up. Hair 6 appears twice in its items, for layers 5 and 6.
    const Case cases[] = {
        {"every index at 1", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"each index its own number", {2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 1}, {2, 3, 4, 5, 6, 6, 7, 8, 9, 10}},
        {"hair 3 from the makeup table, blush and necklace ignored",
         {1, 1, 1, 1, 3, 1, 1, 1, 1, 7, 9},
         {1, 1, 1, 1, 3, 3, 1, 1, 1, 1}},
    };
    struct Part {
        int layer;  // 0: a fixed part
        std::string file;
        ze::Vec2 at;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // Must stay in the order of Case::indices, because the loop below pairs the two by
        // position.
        int32_t Look::*const indices[] = {&Look::Dress_count,  &Look::Purse_count,    &Look::Shoes_count,
                                          &Look::Earing_count, &Look::Hair_Count,     &Look::Eyeshdow_count,
                                          &Look::Lip_Count,    &Look::Eyeball_count,  &Look::EyeLash_Count,
                                          &Look::Blush_count,  &Look::Necklace_Count};
        launch();
        // The choices are written after the launch and before the scene is created, which is why
        // this test calls the two opening steps separately instead of openWardrobe.
        for (size_t k = 0; k < 11; ++k) look.*indices[k] = c.indices[k];
        showWardrobe();
        auto item = [&](int n) { return layerFile(n, c.items[n - 1]); };
        // Listed in child order, which is not the order of the layer numbers: layer 3 comes before
        // 1 and 2, and layer 7 before 6.
        const std::vector<Part> expected = {
            {0, "dressup__Body.png", {340, 535}},       {0, "dressup_eye__White-part.png", {365, 870}},
            {0, "dressup_Eye-Bro.png", {365, 860}},    {3, item(3), {383, 195}},
            {1, item(1), {356, 487}},                  {2, item(2), {173, 528}},
            {7, item(7), {365, 875}},                  {6, item(6), {362, 795}},
            {4, item(4), {365, 830}},                  {5, item(5), {368, 777}},
            {8, item(8), {365, 835}},                  {9, item(9), {365, 870}},
            {10, item(10), {365, 875}},
        };
        const ze::Node* character = spriteOf("dressup__Body.png")->parent();
        // The layers are children of this unscaled node, so a layer appears on screen at its own
        // position plus (15, 55). The sparkle check in the tap test uses the same offset.
        EXPECT_EQ(character->position(), ze::Vec2(15, 55));
        EXPECT_EQ(character->scaleX(), 1);
        // Has to be an ASSERT, since the loop below indexes the children by the length of the
        // expected list.
        ASSERT_EQ(character->children().size(), expected.size());
        for (size_t k = 0; k < expected.size(); ++k) {
            const auto* sprite = dynamic_cast<const ze::Sprite*>(character->children()[k]);
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->file(), expected[k].file) << "sprite " << k + 1;
            EXPECT_EQ(sprite->position(), expected[k].at) << sprite->file();
            EXPECT_EQ(sprite->scaleX(), 1);
        }
        EXPECT_EQ(look.Blush_count, c.indices[9]);
        EXPECT_EQ(look.Necklace_Count, c.indices[10]);
    }
}

TEST_F(DressupTest, TabsSlideInOneAfterAnotherThenThePanelWithStripZeroOpen) {
    openWardrobe();
    for (int t = 0; t < kTabs; ++t) EXPECT_EQ(tabs[t]->position(), ze::Vec2(30 + 123.0f * t, 50)) << t;
    // The panel waits 1000 units to the right of its resting x of 670.
    EXPECT_EQ(panel->position(), ze::Vec2(1670, 570));
    for (int t = 0; t < kTabs; ++t) {
        // A closed strip is scaled to 0, so scaleX serves as the open or closed flag in all these
        // tests.
        EXPECT_EQ(strips[t]->scaleX(), t == 0 ? 1 : 0) << "strip " << t;
        // The offset is negative when the content is taller than the window, and this value shows
        // the top of the strip. For the strip of the swipe test it is -400.
        EXPECT_EQ(strips[t]->contentOffset(),
                  ze::Vec2(0, strips[t]->viewSize().height - strips[t]->innerSize().height));
    }
    // Sample times after the first frame; tab t moves from 0.3 + 0.2 t for 0.6 s.
    struct Sample {
        double time;
        int tabsArrived;  // tabs 0 .. n-1 stand at their place, the rest have not moved yet
        bool panelArrived;
    };
    const Sample samples[] = {{0.25, 0, false}, {0.95, 1, false}, {1.45, 3, false}, {1.8, 4, false},
                              {1.98, 5, false}, {2.1, 6, false}, {2.65, 6, true}};
    // Tab 0 from 1.5 s: up to 1.1 in 0.3 s, back in 0.3 s, and again.
    auto pulse = [](double t) {
        if (t < 1.5) return 1.0;
        // Time within the current 0.6 s beat. At 1.98 s the phase is 0.48, on the way back, giving
        // 1.1 - 0.1 * 0.18 / 0.3 = 1.04; at 2.1 s a new beat starts at 1.
        const double phase = std::fmod(t - 1.5, 0.6);
        return phase < 0.3 ? 1 + 0.1 * phase / 0.3 : 1.1 - 0.1 * (phase - 0.3) / 0.3;
    };
    double now = 0;
    for (const Sample& s : samples) {
        // Only the difference from the previous sample is played, so the samples must stay in
        // rising order of time.
        play("wait " + std::to_string(s.time - now));
        now = s.time;
        SCOPED_TRACE("at " + std::to_string(s.time));
        for (int t = 0; t < kTabs; ++t) {
            const float x = 30 + 123.0f * t;
            // Tabs under way are left unchecked. At 0.95 s tab 0 must stand at (80, 80), tabs 1 to
            // 3 have set off and are skipped, and tabs 4 and 5, due at 1.1 s and 1.3 s, must still
            // be at their start.
            if (t < s.tabsArrived) {
                EXPECT_NEAR(tabs[t]->position().x, x + 50, 0.01) << t;
                EXPECT_NEAR(tabs[t]->position().y, 80, 0.01) << t;
            } else if (0.3 + 0.2 * t > s.time) {
                EXPECT_EQ(tabs[t]->position(), ze::Vec2(x, 50)) << t;
            }
        }
        if (s.panelArrived) {
            EXPECT_NEAR(panel->position().x, 670, 0.01);
        } else if (s.time < 2.0) {
            // The panel's x is not checked between 2.0 s and its arrival, so the sample at 2.1 s
            // says nothing about it.
            EXPECT_EQ(panel->position(), ze::Vec2(1670, 570));
        }
        EXPECT_NEAR(tabs[0]->scaleX(), pulse(s.time), 0.02);
        for (int t = 1; t < kTabs; ++t) EXPECT_EQ(tabs[t]->scaleX(), 1) << "only tab 0 pulses";
    }
    EXPECT_EQ(panel->position().y, 570);
}

TEST_F(DressupTest, TapsInTheOpenStripPutItemsOnTheGirl) {
    enum class Gesture { Tap, Move9, Move10, Cancel, EarlyTap, MarginOnAMovedTab, BelowTheWindow, ClosedStrip };
    struct Case {
        const char* name;
        Gesture gesture;
        // Decides every expectation after the gesture: sparkle, sound, log lines and the dress
        // shown.
        bool selects;
    };
    const Case cases[] = {
        {"a tap on the top thumbnail", Gesture::Tap, true},
        {"a finger moved 9.9 units still taps", Gesture::Move9, true},
        {"a finger moved exactly 10 units does not", Gesture::Move10, false},
        {"a cancelled finger ends like a lifted one", Gesture::Cancel, true},
        {"a tap where the panel will stand, before it came", Gesture::EarlyTap, false},
        {"a tap in the window beside the thumbnails tests no tab", Gesture::MarginOnAMovedTab, false},
        {"a thumbnail scrolled out of the window", Gesture::BelowTheWindow, false},
        {"a strip still closed after a switch", Gesture::ClosedStrip, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // This case has to tap before the panel arrives, so it cannot go through openSettled. It
        // performs its gesture here and has nothing left to do in the switch.
        if (c.gesture == Gesture::EarlyTap) {
            openWardrobe();
            play("wait 1");
            clearTrace();
            // Where the top thumbnail stands once the panel has come.
            const ze::Vec2 later = centreOf(thumb(0, 9)) - ze::Vec2(1000, 0);
            tapAt(later);
            play("wait 2");
            EXPECT_EQ(panel->position(), ze::Vec2(670, 570));
            EXPECT_EQ(centreOf(thumb(0, 9)), later);
        } else {
            openSettled();
        }
        const ze::Vec2 top = centreOf(thumb(0, 9));
        switch (c.gesture) {
            case Gesture::Tap: tapAt(top); break;
            // A move of 9.9 units stays just under the limit, while the next case reaches it
            // exactly.
            case Gesture::Move9: play("down " + at(top) + "\nwait 0.1\nup " + at(top + ze::Vec2(0, 9.9f))); break;
            // The offset (6, 8) is exactly 10 long although neither part reaches 10, so this shows
            // both that the limit is a straight-line distance and that reaching it already rules
            // out a tap.
            case Gesture::Move10: play("down " + at(top) + "\nwait 0.1\nup " + at(top + ze::Vec2(6, 8))); break;
            case Gesture::Cancel:
                fingerDown(1, top);
                frames(1);
                // The cancel goes straight to the dispatcher, with a frame run before and after
                // it.
                ze::Engine::get().director().eventDispatcher().touchCancelAll();
                frames(1);
                break;
            case Gesture::EarlyTap: break;
            case Gesture::MarginOnAMovedTab: {
                // The window is 1.1 thumbnails wide: its right edge holds no thumbnail.
                const ze::Vec2 margin = onScreen(strips[0]) + ze::Vec2(strips[0]->viewSize().width - 3, 300);
                // Tab 2 is placed under the finger so that a tab test would hit it. It would then
                // be selected and start to pulse, which the check on its running actions below
                // would catch.
                tabs[2]->setPosition(margin);
                tapAt(margin);
                break;
            }
            // With the strip at its top the window starts at 400, and thumbnail 3 covers 300 to
            // 400, just below it.
            case Gesture::BelowTheWindow: tapAt(centreOf(thumb(0, 3))); break;
            case Gesture::ClosedStrip:
                tapAt(centreOf(tabs[1]));
                // A newly selected strip waits 0.2 s before it grows, so 0.1 s after the switch
                // strip 1 is still at scale 0.
                play("wait 0.1");
                tapAt(top);  // in strip 1's window, where its top thumbnail will be
                break;
        }
        if (const ze::ParticleSystem* sparkle = emitterOf("New_Event_Complete.plist", 0); c.selects) {
            ASSERT_NE(sparkle, nullptr);
            EXPECT_EQ(sparkle->position(), ze::Vec2(356 + 15, 487 + 55)) << "on the dress as the screen shows it";
            EXPECT_TRUE(sparkle->isActive());
        }
        play("wait 0.5");
        if (c.gesture == Gesture::MarginOnAMovedTab) {
            EXPECT_EQ(tabs[2]->numberOfRunningActions(), 0u) << "no tab was tested";
        }
        EXPECT_EQ(countText(kSparkle), c.selects ? 1 : 0);
        // The three lines are the zero-based thumbnail, the one-based layer and the new file, in
        // that order.
        const std::vector<std::string> expected =
            c.selects ? std::vector<std::string>{"Touch=9", "selectedScroll : 1", "P3_char_item_1_10.png"}
                      : std::vector<std::string>{};
        EXPECT_EQ(screenLog(traceLines()), expected);
        EXPECT_EQ(layer(1)->file(), layerFile(1, c.selects ? 10 : 1));
        // Changing the item swaps the picture and leaves the layer where it was.
        EXPECT_EQ(layer(1)->position(), ze::Vec2(356, 487));
    }
}

TEST_F(DressupTest, ItemThreeOnTabFourDressesLayerFiveAndWritesNoIndex) {
    openSettled();
    tapAt(centreOf(tabs[4]));
    play("wait 0.8");
    // A strip opens at its top, where thumbnail 3 lies outside the window and would not answer.
    strips[4]->setContentOffset({0, 0});  // scrolled to the bottom: items 0 to 5 in the window
    clearTrace();
    tapAt(centreOf(thumb(4, 3)));
    EXPECT_EQ(screenLog(traceLines()), (std::vector<std::string>{"Touch=3", "selectedScroll : 5", "P3_char_item_5_4.png"}));
    EXPECT_EQ(layer(5)->file(), "P3_char_item_5_4.png");
    // Hair sets layers 5 and 6 together when the girl is built, but an item tapped on tab 4
    // changes layer 5 alone.
    EXPECT_EQ(layer(6)->file(), "P3_char_item_6_1.png");
    EXPECT_EQ(look.Hair_Count, 1);
    // The thumbnail bounces to 0.9 and back.
    play("wait 0.18");
    EXPECT_NEAR(thumb(4, 3)->scaleX(), 0.9, 0.02);
    play("wait 0.25");
    EXPECT_EQ(thumb(4, 3)->scaleX(), 1);
}

TEST_F(DressupTest, TouchEndsOnTabsSwitchStrips) {
    enum class Way { TapSelectedTab, DragOntoTab2, TapTab2, EarlySwitch, QuickSecondSwitch };
    struct Case {
        const char* name;
        Way way;
        int selected;  // the tab open afterwards
    };
    const Case cases[] = {{"a touch ending on the selected tab does nothing", Way::TapSelectedTab, 0},
                          {"a drag from the girl ending on tab 2 switches", Way::DragOntoTab2, 2},
                          {"a tap on tab 2 switches, its scroll forgotten", Way::TapTab2, 2},
                          {"a switch during the slide-in stops tab 0 where it stands", Way::EarlySwitch, 1},
                          {"a second switch while the first strip waits leaves only the last open",
                           Way::QuickSecondSwitch, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        ze::Vec2 tab0Before;
        if (c.way == Way::EarlySwitch) {
            openWardrobe();
            clearTrace();
            play("wait 0.6");  // tab 0 half-way, tab 1 just set off
            tapAt(centreOf(tabs[1]));
            // Read right after the tap so the later check can show that tab 0 stayed there. Its
            // resting x would be 30 + 50 = 80.
            tab0Before = tabs[0]->position();
            EXPECT_GT(std::fabs(tab0Before.x - 80), 1) << "not yet at its place";
        } else {
            openSettled();
            // Leaves strip 2 at its bottom, so the offset check below passes only if opening the
            // strip takes it back to the top.
            strips[2]->setContentOffset({0, 0});
            if (c.way == Way::TapSelectedTab) tapAt(centreOf(tabs[0]));
            if (c.way == Way::DragOntoTab2) play("drag 380 600 " + at(centreOf(tabs[2])) + " 0.2");
            if (c.way == Way::TapTab2) tapAt(centreOf(tabs[2]));
            if (c.way == Way::QuickSecondSwitch) {
                tapAt(centreOf(tabs[1]));
                // Strip 1 is still in its 0.2 s wait when tab 2 is tapped. Its pending growth must
                // be dropped, or two strips would end up open.
                play("wait 0.05");
                tapAt(centreOf(tabs[2]));
            }
        }
        const int t = c.selected;
        // Short enough to fall inside both the new strip's wait and the old strip's shrinking.
        play("wait 0.15");
        if (t != 0) {
            EXPECT_EQ(strips[t]->scaleX(), 0) << "the new strip waits 0.2 s";
            EXPECT_GT(strips[0]->scaleX(), 0) << "the old strip shrinks over 0.5 s";
            EXPECT_EQ(strips[t]->contentOffset(),
                      ze::Vec2(0, strips[t]->viewSize().height - strips[t]->innerSize().height));
        }
        // Together with the 0.15 s above this outlasts the wait, the growth and the shrinking, so
        // the scales can be compared exactly.
        play("wait 0.6");
        for (int k = 0; k < kTabs; ++k) EXPECT_EQ(strips[k]->scaleX(), k == t ? 1 : 0) << "only strip " << t << " open";
        EXPECT_EQ(countText(kSparkle), 0) << "no sound for a switch";
        EXPECT_GT(tabs[t]->numberOfRunningActions(), 0u) << "the selected tab pulses";
        if (t != 0) {
            EXPECT_EQ(tabs[0]->numberOfRunningActions(), 0u) << "the old tab stands still";
        }
        if (c.way == Way::EarlySwitch) {
            EXPECT_EQ(tabs[0]->position(), tab0Before) << "stopped mid-slide";
            // Also carries the early case past the panel's arrival at 2.6 s, which the thumbnail
            // tap below needs.
            play("wait 1.5");
            EXPECT_NEAR(tabs[1]->position().x, 203, 0.01) << "the new tab finishes its own slide";
            EXPECT_NEAR(tabs[1]->position().y, 80, 0.01);
        }
        // Tabs unlike the open one then answer a tap in the open strip.
        clearTrace();
        // Thumbnail 9 is in the window without scrolling because a strip opens at its top.
        tapAt(centreOf(thumb(t, 9)));
        EXPECT_EQ(screenLog(traceLines()).size(), 3u);
        EXPECT_EQ(layer(t + 1)->file(), layerFile(t + 1, 10));
    }
}

TEST_F(DressupTest, NothingOfTheScreenActsAfterItLeaves) {
    openSettled();
    tapAt(centreOf(thumb(0, 9)));  // bounce and sparkle running
    // Leaves delayed strip actions pending as well, so the screen goes while several kinds of
    // action are unfinished.
    tapAt(centreOf(tabs[3]));      // strips shrinking and waiting to grow
    play("back\nwait 0.2");
    play("wait 1.0\ntap 384 500\ndrag 380 600 380 300 0.1\nwait 1");
    EXPECT_EQ(scene()->screenName(), "Level_Screen");
    // Only what is logged from here on counts, well after the wardrobe has gone, and the tap that
    // follows lands near where the panel used to rest.
    clearTrace();
    play("wait 1\ntap 700 500\nwait 0.5");
    EXPECT_TRUE(screenLog(traceLines()).empty());
}

// The wardrobe's strips are the kit's strip views: a swipe ends on whole thumbnails, and
// the open strip's mark below (or above) its window shows more lies there and slides it.
TEST_F(DressupTest, SwipesEndOnWholeThumbnailsAndTheMarksSlideTheOpenStrip) {
    openSettled();
    auto* view = dynamic_cast<kit::StripView*>(strips[0]);
    ASSERT_NE(view, nullptr);
    const ze::Vec2 mid = view->convertToWorldSpace({55, 300});
    struct Case {
        // Dragging up lowers the window's start, which then settles on the nearest multiple of
        // 100: 400 - 30 = 370 goes back to 400, 270 goes to 300 and 140 to 100.
        float dragUp, rest;  // the window's start after (400 shows the top, thumbnails 100 high)
    } const cases[] = {{30, 400}, {130, 300}, {260, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dragUp);
        view->setContentOffset({0, -400});
        const ze::Vec2 end = mid + ze::Vec2(0, c.dragUp);
        // The finger rests for 0.5 s before lifting, so the result is judged by the distance
        // dragged.
        play("down " + at(mid) + "\nmove " + at(end) + "\nwait 0.5\nup " + at(end) + "\nwait 0.5");
        EXPECT_FLOAT_EQ(view->windowStart(), c.rest);
    }
    // Both points lie 32 units outside the window, which runs from 0 to 600 in the view's own
    // coordinates.
    const ze::Vec2 below = view->convertToWorldSpace({55, -32}), above = view->convertToWorldSpace({55, 632});
    // Both marks show because the last swipe left the window at 100, with thumbnails hidden at
    // either end. Reordering the cases could break this.
    EXPECT_TRUE(view->markShown(kit::StripEnd::Low));
    EXPECT_TRUE(view->markShown(kit::StripEnd::High));
    clearTrace();
    tapAt(below);
    play("wait 0.5");
    EXPECT_FLOAT_EQ(view->windowStart(), 0);
    EXPECT_FALSE(view->markShown(kit::StripEnd::Low));
    // Item 1 is already on the girl, yet choosing it again still logs its three lines.
    tapAt(centreOf(thumb(0, 0)));
    play("wait 0.5");
    tapAt(above);
    play("wait 0.5");
    // One tap on the upper mark takes the window all the way from 0 to 400.
    EXPECT_FLOAT_EQ(view->windowStart(), 400);
    // Only the thumbnail chose: the marks chose nothing.
    EXPECT_EQ(screenLog(traceLines()), (std::vector<std::string>{"Touch=0", "selectedScroll : 1", "P3_char_item_1_1.png"}));
}

// Pictures missing from the pack (the side panel, a tab, a thumbnail and two of the
// girl's layers): each is reported once, the wardrobe is built all the same, the tab
// and the thumbnail still answer, and the settings panel still leads out.
TEST_F(DressupTest, MissingPicturesAreReportedOnceAndThePanelStillLeadsOut) {
    // Layer 7's picture is needed when the girl is built, but the one for layer 3 only when
    // thumbnail 1 of strip 2, whose own picture P3_panel_3_2.png is missing too, is tapped.
    const std::vector<std::string> missing{"makeup_side_Panal.png", tabFile(2), "P3_panel_3_2.png", layerFile(3, 2),
                                           layerFile(7, 1)};
    // Comes before the launch inside openWardrobe, so the game starts with the reduced pack.
    usePackWithout(missing);
    openWardrobe();
    // Waits like openSettled but keeps the trace, because the reports made while the screen was
    // built are counted at the end.
    play("wait 2.7");
    tapAt(centreOf(tabs[2]));
    play("wait 0.8");
    EXPECT_EQ(strips[2]->scaleX(), 1);
    strips[2]->setContentOffset({0, 0});  // scrolled to the bottom: the first items in the window
    tapAt(centreOf(thumb(2, 1)));
    play("wait 0.5");
    // Single lines are counted here instead of comparing the whole log, as the trace still holds
    // everything since the launch.
    for (const std::string& line : {std::string("Touch=1"), std::string("selectedScroll : 3"), layerFile(3, 2)}) {
        EXPECT_EQ(countText("log " + line), 1) << line;
    }
    // A sprite keeps the name of its file even when the picture is missing, which is also how
    // layer() can still find it.
    EXPECT_EQ(layer(3)->file(), layerFile(3, 2));
    EXPECT_EQ(layer(3)->position(), ze::Vec2(383, 195));
    EXPECT_EQ(layer(7)->file(), layerFile(7, 1));
    EXPECT_EQ(layer(7)->position(), ze::Vec2(365, 875));
    EXPECT_EQ(countText(kSparkle), 1);
    for (const std::string& file : missing) EXPECT_EQ(countText("asset missing \"" + file + "\""), 1) << file;
    leaveThroughPanel();
    EXPECT_EQ(countText("log level"), 1);
    EXPECT_EQ(scene()->screenName(), "Level_Screen");
}

}  // namespace

// She answers every item put on with a smile, and blinks while idle as on the home screen.
TEST_F(DressupTest, AnItemPutOnMakesHerSmileAndSheBlinksWhileIdle) {
    openSettled();
    const ze::Sprite* closed = spriteOf("dressup_eyes_closed.png");
    ASSERT_NE(closed, nullptr);
    // The 150 frames span one whole 2.5 s cycle at 60 frames a second, and 0.1 s of that is 6
    // frames, so the count does not depend on where in the cycle it begins.
    EXPECT_EQ(framesVisible(closed, 150), 6) << "closed for 0.1 s of a 2.5 s cycle";

    clearTrace();
    tapAt(centreOf(thumb(0, 9)));
    EXPECT_EQ(countText("girl smiles"), 1);
    const ze::Sprite* smile = spriteOf("dressup_smile_1.png");
    ASSERT_NE(smile, nullptr);
    // Visibility is read from the smile's parent node, not from the sprite itself.
    EXPECT_TRUE(smile->parent()->isVisible()) << "smiling right after the tap";
}
