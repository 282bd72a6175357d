// The thumbnail strip and the tap-versus-scroll rule.
#include "activities/kit/strip.h"

#include <cmath>

#include "engine/core/scene/scroll_view.h"
#include "engine/core/scene/sprite.h"
#include "kit_fixture.h"
#include "state/state.h"

namespace {

bool finite(ze::Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

class StripTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        writeImage("panel.png", 200, 800);
        writeImage("thumb_a.png", 100, 80);
        writeImage("thumb_b.png", 90, 60);
        writeImage("thumb_c.png", 100, 100);
        panel = sprite("panel.png", {600, 500});
    }
    // The makeup screen's numbers: 30 between thumbnails, 1.2 × width, at 0.7 and 0.075.
    static kit::StripLayout makeup() {
        kit::StripLayout l;
        l.gap = 30;
        l.viewWidthFactor = 1.2f;
        l.panelX = 0.7f;
        l.panelY = 0.075f;
        return l;
    }
    // Where a thumbnail's centre is in the world.
    static ze::Vec2 worldOf(const ze::Node* n) { return n->parent()->convertToWorldSpace(n->position()); }

    ze::Sprite* panel = nullptr;
};

TEST_F(StripTest, StacksFromTheBottomWithTheTopInTheWindow) {
    const kit::ThumbStrip strip = kit::ThumbStrip::build(panel, {"thumb_a.png", "thumb_b.png", "thumb_c.png"}, makeup());
    ASSERT_NE(strip.view(), nullptr);
    EXPECT_EQ(strip.view()->parent(), panel);
    ASSERT_EQ(strip.size(), 3u);
    EXPECT_EQ(strip.thumb(0)->position(), ze::Vec2(50, 40));
    EXPECT_EQ(strip.thumb(1)->position(), ze::Vec2(45, 110 + 30));
    EXPECT_EQ(strip.thumb(2)->position(), ze::Vec2(50, 200 + 50));
    EXPECT_EQ(strip.thumb(0)->scaleX(), 1);
    EXPECT_EQ(strip.thumb(3), nullptr);
    EXPECT_FLOAT_EQ(strip.view()->viewSize().width, 1.2f * 100);
    EXPECT_EQ(strip.view()->viewSize().height, 600);
    EXPECT_EQ(strip.view()->innerSize(), ze::Size(400, 330));  // ends with a gap: one is added after every thumbnail
    EXPECT_EQ(strip.view()->direction(), ze::ScrollView::Direction::Vertical);
    EXPECT_FLOAT_EQ(strip.view()->position().x, 0.7f * 200 - 0.5f * (1.2f * 100));
    EXPECT_FLOAT_EQ(strip.view()->position().y, 0.075f * 800);
    EXPECT_EQ(strip.view()->contentOffset(), ze::Vec2(0, 600 - 330));
    EXPECT_EQ(strip.view()->scaleX(), 1);  // the activity closes it its own way

    // The dress-up screen's numbers: no gap.
    kit::StripLayout dress;
    dress.viewWidthFactor = 1.1f;
    dress.panelX = 0.65f;
    dress.panelY = 0.075f;
    const kit::ThumbStrip tight = kit::ThumbStrip::build(panel, {"thumb_a.png", "thumb_b.png"}, dress);
    EXPECT_EQ(tight.thumb(1)->position(), ze::Vec2(45, 80 + 30));
    EXPECT_EQ(tight.view()->innerSize(), ze::Size(400, 140));
}

TEST_F(StripTest, TapFindsTheThumbnailThroughScrollAndScale) {
    const kit::ThumbStrip strip = kit::ThumbStrip::build(panel, {"thumb_a.png", "thumb_b.png", "thumb_c.png"}, makeup());
    const ze::Vec2 b = worldOf(strip.thumb(1));
    EXPECT_TRUE(strip.windowContains(b));
    EXPECT_EQ(strip.firstThumbAt(b, kit::OffsetAxes::XY), 1u);
    EXPECT_EQ(strip.thumbsAt(b, kit::OffsetAxes::Y), std::vector<size_t>{1});
    const auto r = strip.contentPoint(b);
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(r->x, 45, 1e-3);
    EXPECT_NEAR(r->y, 140, 1e-3);

    // Half open: the same thumbnail, where it is drawn now.
    strip.view()->setScale(0.5f);
    EXPECT_EQ(strip.firstThumbAt(worldOf(strip.thumb(1)), kit::OffsetAxes::XY), 1u);
    strip.view()->setScale(1);

    // Scrolled away by hand and back to the top.
    strip.view()->setContentOffset({0, 0});
    EXPECT_EQ(strip.firstThumbAt(worldOf(strip.thumb(0)), kit::OffsetAxes::XY), 0u);
    strip.scrollToTop();
    EXPECT_EQ(strip.view()->contentOffset(), ze::Vec2(0, 270));
}

// A strip at scale 0 takes no tap and produces no NaN. The column is
// taller than the window, so the naive conversion (every point to the origin at scale
// 0, minus a negative offset) would land on a thumbnail's left edge.
TEST_F(StripTest, StripAtScaleZeroTakesNoTapAndNoNaN) {
    std::vector<std::string> files(10, "thumb_a.png");
    const kit::ThumbStrip strip = kit::ThumbStrip::build(panel, files, makeup());
    ASSERT_EQ(strip.view()->contentOffset(), ze::Vec2(0, 600 - 1100));
    const ze::Vec2 inWindow = strip.view()->convertToWorldSpace({60, 300});
    ASSERT_TRUE(strip.firstThumbAt(inWindow, kit::OffsetAxes::Y).has_value());

    strip.view()->setScale(0);
    const ze::Vec2 naive = strip.view()->convertToNodeSpace(inWindow) - strip.view()->contentOffset();
    bool naiveHits = false;
    for (ze::Sprite* t : strip.thumbs()) naiveHits = naiveHits || t->boundingBox().containsPoint({0, naive.y});
    EXPECT_TRUE(naiveHits) << "the guard would not be needed";

    EXPECT_TRUE(strip.isCollapsed());
    EXPECT_TRUE(strip.windowContains(inWindow));  // the window test ignores the scale
    for (auto axes : {kit::OffsetAxes::X, kit::OffsetAxes::Y, kit::OffsetAxes::XY}) {
        EXPECT_FALSE(strip.contentPoint(inWindow, axes).has_value());
        EXPECT_TRUE(strip.thumbsAt(inWindow, axes).empty());
        EXPECT_FALSE(strip.firstThumbAt(inWindow, axes).has_value());
    }

    // Almost nothing is nothing too; a collapsed panel collapses its strip.
    strip.view()->setScale(1e-30f);
    EXPECT_TRUE(strip.isCollapsed());
    EXPECT_FALSE(strip.contentPoint(inWindow).has_value());
    strip.view()->setScale(1);
    panel->setScale(0);
    EXPECT_TRUE(strip.isCollapsed());
    EXPECT_FALSE(strip.windowContains(inWindow));
    EXPECT_FALSE(strip.firstThumbAt(inWindow, kit::OffsetAxes::XY).has_value());
    panel->setScale(1);

    // Fingers on a closed strip on stage: nothing moves, nothing turns NaN.
    strip.view()->setScale(0);
    const ze::Vec2 before = strip.view()->contentOffset();
    down(1, inWindow);
    move(1, inWindow + ze::Vec2(0, 40));
    frames(2);
    up(1, inWindow + ze::Vec2(0, 80));
    frames(30);
    EXPECT_TRUE(finite(strip.view()->contentOffset()));
    EXPECT_EQ(strip.view()->contentOffset(), before);
}

TEST_F(StripTest, OpensAndClosesByScaling) {
    const kit::ThumbStrip strip = kit::ThumbStrip::build(panel, {"thumb_a.png"}, makeup());
    strip.close(0);  // an action: it acts on the next frame
    EXPECT_EQ(strip.view()->scaleX(), 1);
    frames(1);
    EXPECT_EQ(strip.view()->scaleX(), 0);

    screenSize = {1536, 2048};  // designScaleAvg 2, read when opening
    strip.open(0.5f, 0.2f);
    frames(framesFor(0.2));
    EXPECT_EQ(strip.view()->scaleX(), 0);
    frames(framesFor(0.5));
    EXPECT_FLOAT_EQ(strip.view()->scaleX(), 2);
    EXPECT_FLOAT_EQ(strip.view()->scaleY(), 2);

    strip.close(0.3f);
    frames(framesFor(0.15));
    EXPECT_NEAR(strip.view()->scaleX(), 1, 1e-4);
    frames(framesFor(0.15));
    EXPECT_EQ(strip.view()->scaleX(), 0);
}

TEST(TapRule, LessThanTenUnits) {
    struct Case {
        ze::Vec2 end;
        bool tap;
    } const cases[] = {
        {{100, 100}, true},  {{109.99f, 100}, true}, {{110, 100}, false}, {{106, 108}, false},  // 6-8-10
        {{100, 90.01f}, true}, {{100, 90}, false},    {{90, 100}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kit::isTap({100, 100}, c.end), c.tap) << "to (" << c.end.x << ", " << c.end.y << ")";
}

// Through real fingers, in the screen's coordinates: a drag of exactly 10
// units is not a tap, 9.99 is, and a cancelled finger is judged where it last was.
TEST_F(StripTest, TapsThroughTheScreensHandlers) {
    ze::Vec2 start;
    std::vector<bool> taps;
    screen->onBegan = [&](ze::Vec2 p) { start = p; };
    screen->onEnded = [&](ze::Vec2 p) { taps.push_back(kit::isTap(start, p)); };
    auto drag = [&](ze::Vec2 from, ze::Vec2 to) {
        down(1, from);
        move(1, to);
        up(1, to);
    };
    drag({300, 300}, {310, 300});
    drag({300, 300}, {309.99f, 300});
    drag({300, 300}, {300, 290});
    drag({300, 300}, {340, 300});
    down(1, {300, 300});
    move(1, {305, 300});
    cancelAll();
    EXPECT_EQ(taps, (std::vector<bool>{false, true, false, false, true}));
}

}  // namespace
