// The makeup table's icon bar says that it moves: the idle glide (three seconds without a
// finger after the fade-in, at most three times a visit, stopped by any touch, which
// still counts), swipes that end on whole icons, the arrows at its ends, and the marks of
// the open thumbnail strip. All on the simulated clock.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "activities/kit/strip.h"
#include "activities/makeup/makeup_view.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/ref.h"
#include "screen_fixture.h"
#include "state/state.h"

namespace {

constexpr double kFrame = 1.0 / 60;
std::string at(ze::Vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
std::string iconFile(int c) { return "makeup_character_tool_" + std::to_string(c) + ".png"; }
std::string thumbFile(int c, int j) {
    return "makeup_thumb_item_" + std::to_string(c) + "_" + std::to_string(j) + ".png";
}
double simTime() { return ze::Engine::get().director().totalTime(); }

// The arrows' centres on screen: 60 across at the bar's two ends, level with the icons.
const ze::Vec2 kLeftArrow{30, 95}, kRightArrow{734, 95};

class MakeupCuesTest : public ScreenTest {
protected:
    // Shows a fresh table on the launched game, at once.
    void enter() {
        showScene(Makeup_View::createScene());
        findBar();
    }
    // Enters with the game's one-second fade; the time the fade ended.
    double enterWithFade() {
        ze::Engine::get().director().replaceScene(Makeup_View::createScene(), 1);
        frames(1);
        while (ze::Engine::get().director().isInTransition()) frames(1);
        findBar();
        return simTime();
    }
    void findBar() {
        bar = dynamic_cast<kit::StripView*>(spriteOf(iconFile(1))->parent()->parent());
        ASSERT_NE(bar, nullptr);
    }
    Makeup_View* table() const { return dynamic_cast<Makeup_View*>(screenLayer()); }
    // Icons (1 to 8) wholly inside the bar's window, and those an edge of it cuts.
    std::set<int> icons(bool whole) const {
        const ze::Rect window = bar->parent()->nodeToWorldTransform().applyRect(bar->boundingBox());
        std::set<int> found;
        for (int c = 1; c <= 8; ++c) {
            const ze::Sprite* icon = spriteOf(iconFile(c));
            const ze::Rect box = icon->parent()->nodeToWorldTransform().applyRect(icon->boundingBox());
            const bool inside = box.minX() >= window.minX() - 0.5f && box.maxX() <= window.maxX() + 0.5f;
            const bool outside = box.maxX() <= window.minX() + 0.5f || box.minX() >= window.maxX() - 0.5f;
            if (whole ? inside : !inside && !outside) found.insert(c);
        }
        return found;
    }

    kit::StripView* bar = nullptr;
};

TEST_F(MakeupCuesTest, TheBarGlidesAfterThreeSecondsWithoutAFingerAtMostThreeTimesAVisit) {
    struct Case {
        const char* name;
        const char* afterFade;
        double firstGlide;  // seconds after the fade's end
    } const cases[] = {
        {"untouched", "", 3},
        {"a tap on the girl at 2.5 s", "wait 2.5\ntap 300 600", 2.5 + kFrame + 3},  // counted from the lift
        {"a finger held from 1 s to 6 s", "wait 1\ndown 300 600\nwait 5\nup 300 600", 9},
    };
    launch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double faded = enterWithFade();
        play(c.afterFade);
        std::vector<double> starts;
        std::vector<float> peaks;
        std::vector<std::set<int>> shownAtPeak;
        bool moving = false;
        for (int f = 0; f < 60 * 25; ++f) {
            frames(1);
            if (!moving && !bar->isAtRest()) {
                starts.push_back(simTime());
                peaks.push_back(0);
                shownAtPeak.emplace_back();
            }
            moving = !bar->isAtRest();
            if (moving && bar->windowStart() > peaks.back()) {
                peaks.back() = bar->windowStart();
                shownAtPeak.back() = icons(true);
            }
        }
        ASSERT_EQ(starts.size(), 3u);
        // Its first motion shows in the frame after the one whose timer starts it.
        EXPECT_NEAR(starts[0] - faded, c.firstGlide + kFrame, 2 * kFrame);
        // A glide lasts about a second; the next idle spell starts when it is over.
        EXPECT_NEAR(starts[1] - starts[0], 4, 2 * kFrame);
        EXPECT_NEAR(starts[2] - starts[1], 4, 2 * kFrame);
        for (size_t i = 0; i < peaks.size(); ++i) {
            EXPECT_NEAR(peaks[i], 0.45f * 768, 1e-3);
            EXPECT_EQ(shownAtPeak[i], (std::set<int>{2, 3})) << "out to show the third icon whole";
        }
        EXPECT_EQ(bar->windowStart(), 0);
    }
}

// Mid-glide, a finger anywhere stops the bar where it is and does what it always does;
// once it lifts, the bar comes to rest on whole icons.
TEST_F(MakeupCuesTest, ATouchDuringTheGlideStopsItWhereItIsAndCountsAsUsual) {
    struct Case {
        const char* name;
        bool onIcon3, onThumb9;
    } const cases[] = {{"icon 3", true, false}, {"hair thumbnail 9", false, true}, {"the girl", false, false}};
    launch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enter();
        look.Hair_Count = 1;
        play("wait 3.3");
        ASSERT_TRUE(bar->isPeeking());
        const float stopped = bar->windowStart();
        ASSERT_GT(stopped, 100);
        ASSERT_FALSE(icons(false).empty()) << "caught with an icon cut";
        const ze::Vec2 p = c.onIcon3 ? onScreen(spriteOf(iconFile(3)))
                           : c.onThumb9 ? onScreen(spriteOf(thumbFile(1, 9)))
                                        : ze::Vec2{300, 600};
        clearTrace();
        fingerDown(1, p);
        frames(30);
        EXPECT_EQ(bar->windowStart(), stopped);
        fingerUp(1, p);
        play("wait 0.5");
        EXPECT_EQ(table()->selectedCategory(), c.onIcon3 ? 3 : 1);
        EXPECT_EQ(countText(kTap), c.onIcon3 ? 1 : 0);
        EXPECT_EQ(look.Hair_Count, c.onThumb9 ? 9 : 1);
        EXPECT_EQ(countText("log Touch=9"), c.onThumb9 ? 1 : 0);
        EXPECT_TRUE(bar->isAtRest());
        EXPECT_TRUE(icons(false).empty());
    }
}

TEST_F(MakeupCuesTest, ASwipeOfTheBarEndsOnWholeIcons) {
    struct Case {
        float from;  // the window's start before
        const char* swipe;
    } const cases[] = {
        {0, "drag 700 95 500 95 0.5"},                        // slow: a short coast
        {0, "drag 700 95 100 95 0.1"},                        // a fling
        {0, "down 700 95\nmove 480 95\nwait 0.5\nup 480 95"},  // held still, then lifted
        {1000, "drag 100 95 430 95 0.2"},                     // back towards the first icons
    };
    launch();
    enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swipe);
        bar->setContentOffset({-c.from, 0});
        play(c.swipe);
        play("wait 2.5");
        EXPECT_TRUE(bar->isAtRest());
        EXPECT_NE(bar->windowStart(), c.from);
        EXPECT_TRUE(icons(false).empty());
        EXPECT_EQ(icons(true).size(), 2u);
    }
}

TEST_F(MakeupCuesTest, ArrowsShowWhereMoreLiesAndSlideOneScreenfulOntoWholeIcons) {
    launch();
    enter();
    // The right arrow's box reaches 60 across; the left one's too.
    for (ze::Vec2 corner : {ze::Vec2{-30, -30}, ze::Vec2{30, 30}})
        EXPECT_EQ(bar->markAt(kRightArrow + corner), kit::StripEnd::High);
    EXPECT_FALSE(bar->markShown(kit::StripEnd::Low));
    struct Step {
        ze::Vec2 arrow;
        float rest;
        bool left, right;  // shown afterwards
        std::set<int> whole;
    } const steps[] = {
        {kRightArrow, 768, true, true, {3, 4}},  {kRightArrow, 1472, true, true, {5, 6}},
        {kRightArrow, 2032, true, false, {7, 8}}, {kRightArrow, 2032, true, false, {7, 8}},  // none: no slide
        {kLeftArrow, 1310, true, true, {5, 6}},  {kLeftArrow, 610, true, true, {3, 4}},
        {kLeftArrow, 0, false, true, {1, 2}},    {kLeftArrow, 0, false, true, {1, 2}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.rest);
        clearTrace();
        play("tap " + at(s.arrow) + "\nwait 0.5");
        EXPECT_NEAR(bar->windowStart(), s.rest, 1e-3);
        EXPECT_EQ(bar->markShown(kit::StripEnd::Low), s.left);
        EXPECT_EQ(bar->markShown(kit::StripEnd::High), s.right);
        EXPECT_EQ(icons(true), s.whole);
        EXPECT_TRUE(icons(false).empty());
        // An arrow is no icon: nothing is chosen, nothing sounds.
        EXPECT_EQ(table()->selectedCategory(), 1);
        EXPECT_EQ(countText(kTap), 0);
    }
    // Slid along, the icons take taps as ever.
    play("tap " + at(kRightArrow) + "\nwait 0.5");
    play("tap " + at(onScreen(spriteOf(iconFile(4)))) + "\nwait 0.5");
    EXPECT_EQ(table()->selectedCategory(), 4);
    EXPECT_EQ(countText(kTap), 1);
}

// The open thumbnail strip's marks, just below and above its window, slide its column.
TEST_F(MakeupCuesTest, TheOpenStripsMarksSlideItsColumn) {
    launch();
    enter();
    auto* strip = dynamic_cast<kit::StripView*>(spriteOf(thumbFile(1, 1))->parent()->parent());
    ASSERT_NE(strip, nullptr);
    const ze::Vec2 below{706, 232}, above{706, 896};
    EXPECT_EQ(strip->markAt(below), kit::StripEnd::Low);
    EXPECT_EQ(strip->markAt(above), std::nullopt);  // the window shows the top
    play("tap " + at(below) + "\nwait 0.5");
    EXPECT_NEAR(strip->windowStart(), 0, 1e-3);
    EXPECT_EQ(strip->markAt(below), std::nullopt);
    play("tap " + at(onScreen(spriteOf(thumbFile(1, 2)))) + "\nwait 0.5");
    EXPECT_EQ(look.Hair_Count, 2);
    play("tap " + at(above) + "\nwait 0.5");
    EXPECT_NEAR(strip->windowStart(), 600, 1e-3);
    EXPECT_EQ(linesStarting("log Touch=").size(), 1u) << "a mark chooses no thumbnail";
}

// A table that leaves mid-glide leaves its bar where it was, and its glides with it.
TEST_F(MakeupCuesTest, ATableThatLeavesMidGlideMovesNoMore) {
    launch();
    enter();
    play("wait 3.2");
    ASSERT_TRUE(bar->isPeeking());
    const ze::RefPtr<kit::StripView> old(bar);
    const ze::Vec2 left = bar->contentOffset();
    showScene(Makeup_View::createScene());
    play("wait 5");
    EXPECT_EQ(old->contentOffset(), left);
    EXPECT_FALSE(old->isRunning());
}

}  // namespace
