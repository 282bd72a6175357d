// The strip view: drags that come to rest on whole items, the more-this-way marks (shown
// only while more lies that way, a tap slides one screenful), the peek, and the thumbnail
// strips built on it. All on the simulated clock.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "activities/kit/strip.h"
#include "engine/core/base/ref.h"
#include "engine/core/render/draw_list.h"
#include "engine/core/render/texture.h"
#include "engine/core/scene/sprite.h"
#include "kit_fixture.h"

namespace {

// Items of `view`'s content that an edge of its window cuts (by more than half a unit),
// found from world boxes alone.
std::vector<size_t> cutItems(const ze::ScrollView* view) {
    const ze::Rect window = view->parent()->nodeToWorldTransform().applyRect(view->boundingBox());
    const ze::Affine content = view->container()->nodeToWorldTransform();
    std::vector<size_t> cut;
    const auto& items = view->container()->children();
    for (size_t i = 0; i < items.size(); ++i) {
        const ze::Rect box = content.applyRect(items[i]->boundingBox());
        const bool overlaps = box.maxX() > window.minX() + 0.5f && box.minX() < window.maxX() - 0.5f &&
                              box.maxY() > window.minY() + 0.5f && box.minY() < window.maxY() - 0.5f;
        const bool inside = box.minX() >= window.minX() - 0.5f && box.maxX() <= window.maxX() + 0.5f &&
                            box.minY() >= window.minY() - 0.5f && box.maxY() <= window.maxY() + 0.5f;
        if (overlaps && !inside) cut.push_back(i);
    }
    return cut;
}

// Items wholly inside the window.
std::set<size_t> wholeItems(const ze::ScrollView* view) {
    const ze::Rect window = view->parent()->nodeToWorldTransform().applyRect(view->boundingBox());
    const ze::Affine content = view->container()->nodeToWorldTransform();
    std::set<size_t> whole;
    const auto& items = view->container()->children();
    for (size_t i = 0; i < items.size(); ++i) {
        const ze::Rect box = content.applyRect(items[i]->boundingBox());
        if (box.minX() >= window.minX() - 0.5f && box.maxX() <= window.maxX() + 0.5f &&
            box.minY() >= window.minY() - 0.5f && box.maxY() <= window.maxY() + 0.5f)
            whole.insert(i);
    }
    return whole;
}

// The world boxes of the marks the view draws this frame.
std::vector<ze::Rect> drawnMarks(ze::ScrollView* view, const std::string& file) {
    ze::DrawList out;
    view->visit(out, view->parent()->nodeToWorldTransform(), 255);
    std::vector<ze::Rect> boxes;
    for (const ze::DrawCommand& cmd : out.commands()) {
        if (cmd.texture == nullptr || cmd.texture->name() != file) continue;
        float x0 = cmd.quad.v[0].pos.x, x1 = x0, y0 = cmd.quad.v[0].pos.y, y1 = y0;
        for (const ze::Vertex& v : cmd.quad.v) {
            x0 = std::min(x0, v.pos.x), x1 = std::max(x1, v.pos.x);
            y0 = std::min(y0, v.pos.y), y1 = std::max(y1, v.pos.y);
        }
        boxes.emplace_back(x0, y0, x1 - x0, y1 - y0);
    }
    return boxes;
}

void expectBox(const ze::Rect& got, const ze::Rect& want) {
    EXPECT_NEAR(got.minX(), want.minX(), 1e-3);
    EXPECT_NEAR(got.minY(), want.minY(), 1e-3);
    EXPECT_NEAR(got.maxX(), want.maxX(), 1e-3);
    EXPECT_NEAR(got.maxY(), want.maxY(), 1e-3);
}

// A bar like the makeup table's: a 768 x 170 window at (0, 40), eight items 120 wide
// centred 350 apart from x = 200, content 2800 long. Whole-item starts of the window:
// [0, 72], [260, 422], [610, 772], [960, 1122], [1310, 1472], [1660, 1822], [2010, 2032].
class StripViewTest : public KitTest {
protected:
    static constexpr float kLast = 2800 - 768;
    const ze::Rect kLow{4, 50, 60, 60}, kHigh{704, 50, 64, 64};

    void SetUp() override {
        KitTest::SetUp();
        writeImage("item.png", 150, 150);
        writeImage("mark.png", 100, 100);
        bar = kit::StripView::create({768, 170});
        bar->setDirection(ze::ScrollView::Direction::Horizontal);
        bar->setPosition(0, 40);
        for (int i = 1; i <= 8; ++i) {
            ze::Sprite* item = ze::Sprite::create("item.png");
            item->setPosition(350.0f * static_cast<float>(i) - 150, 80);
            item->setScale(0.8f);
            bar->addChild(item);
        }
        bar->setInnerSize({2800, 150});
        bar->setMarks({"mark.png", kLow, kHigh});
        screen->addChild(bar);
    }
    void showStart(float start) { bar->setContentOffset({-start, 0}); }
    // A finger on the window moved left by `by` in one step, held still for half a
    // second (no fling), then lifted; then time for the settle.
    void dragHeld(float by, bool cancel = false) {
        down(1, {700, 100});
        move(1, {700 - by, 100});
        frames(30);
        if (cancel)
            cancelAll();
        else
            up(1, {700 - by, 100});
        frames(framesFor(kit::StripView::kSettleSeconds) + 1);
    }
    static ze::Vec2 centre(const ze::Rect& r) { return {r.midX(), r.midY() + 40}; }

    kit::StripView* bar = nullptr;
};

TEST_F(StripViewTest, ADragComesToRestOnTheNearestWholeItems) {
    struct Case {
        float from, by;
        bool cancel;
        float rest;
    } const cases[] = {
        {0, 100, false, 72},     // 28 back rather than 160 on
        {0, 200, false, 260},    // 60 on rather than 128 back
        {0, 350, false, 350},    // already whole: no motion
        {0, 600, true, 610},     // a finger taken away settles like a lifted one
        {1000, 3000, false, kLast},  // held at the end
        {1500, -10, false, 1472},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " by " + std::to_string(c.by));
        showStart(c.from);
        dragHeld(c.by, c.cancel);
        EXPECT_NEAR(bar->windowStart(), c.rest, 1e-3);
        EXPECT_TRUE(cutItems(bar).empty());
        EXPECT_TRUE(bar->isAtRest());
    }
}

TEST_F(StripViewTest, AFlingSettlesOnceItsInertiaHasDiedOut) {
    showStart(0);
    down(1, {700, 100});
    for (int i = 1; i <= 10; ++i) {
        move(1, {700.0f - 17 * static_cast<float>(i), 100});
        frames(1);
    }
    up(1, {530, 100});
    const float released = bar->windowStart();
    frames(2);
    EXPECT_FALSE(bar->isAtRest()) << "the fling coasts first";
    frames(180);
    EXPECT_TRUE(bar->isAtRest());
    EXPECT_GT(bar->windowStart(), released + 100);
    EXPECT_TRUE(cutItems(bar).empty());
}

// A finger put on a settling strip stops it where it is; its own lift settles it again.
TEST_F(StripViewTest, AFingerStopsAGlideWhereItIs) {
    showStart(0);
    down(1, {700, 100});
    move(1, {500, 100});
    frames(30);
    up(1, {500, 100});
    frames(5);
    const float stopped = bar->windowStart();
    ASSERT_GT(stopped, 200.5f);
    ASSERT_LT(stopped, 259.5f);
    down(1, {400, 100});
    frames(30);
    EXPECT_EQ(bar->windowStart(), stopped);
    up(1, {400, 100});
    frames(framesFor(kit::StripView::kSettleSeconds) + 1);
    EXPECT_NEAR(bar->windowStart(), 260, 1e-3);
}

TEST_F(StripViewTest, MarksShowOnlyWhereMoreLiesAndSitInTheirBoxes) {
    struct Case {
        float start;
        bool low, high;
    } const cases[] = {{0, false, true}, {0.4f, false, true}, {350, true, true}, {kLast, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        showStart(c.start);
        EXPECT_EQ(bar->hasMore(kit::StripEnd::Low), c.low);
        EXPECT_EQ(bar->hasMore(kit::StripEnd::High), c.high);
        std::vector<ze::Rect> want;
        if (c.low) want.push_back({kLow.minX(), kLow.minY() + 40, 60, 60});
        if (c.high) want.push_back({kHigh.minX(), kHigh.minY() + 40, 64, 64});
        const std::vector<ze::Rect> drawn = drawnMarks(bar, "mark.png");
        ASSERT_EQ(drawn.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) expectBox(drawn[i], want[i]);
        EXPECT_EQ(bar->markAt(centre(kLow)), c.low ? std::optional(kit::StripEnd::Low) : std::nullopt);
        EXPECT_EQ(bar->markAt(centre(kHigh)), c.high ? std::optional(kit::StripEnd::High) : std::nullopt);
    }
    EXPECT_EQ(bar->markAt({384, 100}), std::nullopt);
    // A squashed bar shows and takes no mark.
    showStart(350);
    bar->setScale(0);
    EXPECT_TRUE(drawnMarks(bar, "mark.png").empty());
    EXPECT_EQ(bar->markAt(centre(kHigh)), std::nullopt);
}

// Each tap on a mark slides one screenful, onto whole items, and no item is passed over.
TEST_F(StripViewTest, ATappedMarkSlidesOneScreenfulOntoWholeItemsSkippingNone) {
    struct Step {
        kit::StripEnd mark;
        float rest;
    } const steps[] = {
        {kit::StripEnd::High, 768},  {kit::StripEnd::High, 1472}, {kit::StripEnd::High, kLast},
        {kit::StripEnd::Low, 1310},  {kit::StripEnd::Low, 610},   {kit::StripEnd::Low, 0},
    };
    showStart(0);
    std::set<size_t> seen = wholeItems(bar), seenBack;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.rest);
        ASSERT_TRUE(bar->tapMarks(centre(s.mark == kit::StripEnd::Low ? kLow : kHigh)));
        frames(framesFor(kit::StripView::kSlideSeconds) + 1);
        EXPECT_NEAR(bar->windowStart(), s.rest, 1e-3);
        EXPECT_TRUE(cutItems(bar).empty());
        const std::set<size_t> now = wholeItems(bar);
        if (s.mark == kit::StripEnd::High) seen.insert(now.begin(), now.end());
        if (s.mark == kit::StripEnd::Low || s.rest == kLast) seenBack.insert(now.begin(), now.end());
    }
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_EQ(seenBack.size(), 8u);
    // At an end the mark there is not shown: a tap on its box does nothing.
    EXPECT_FALSE(bar->tapMarks(centre(kLow)));
    EXPECT_FALSE(bar->slide(kit::StripEnd::Low));
    frames(30);
    EXPECT_EQ(bar->windowStart(), 0);
}

TEST_F(StripViewTest, APeekGoesTowardsMoreAndComesBackInItsTime) {
    struct Case {
        float from, there;
    } const cases[] = {{0, 345}, {kLast, kLast - 345}, {1310, 1660}};  // the far point shows whole items
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        showStart(c.from);
        ASSERT_TRUE(bar->peek(345, 1));
        float farthest = c.from;
        bool wholeThere = false;
        int back = 0;
        for (int f = 1; f <= 70 && back == 0; ++f) {
            EXPECT_TRUE(bar->isPeeking());
            frames(1);
            if (std::fabs(bar->windowStart() - c.from) > std::fabs(farthest - c.from)) {
                farthest = bar->windowStart();
                wholeThere = cutItems(bar).empty();
            }
            if (bar->isAtRest()) back = f;
        }
        EXPECT_NEAR(farthest, c.there, 1e-3);
        EXPECT_TRUE(wholeThere);
        EXPECT_NEAR(back, 60, 2) << "about a second";
        EXPECT_EQ(bar->windowStart(), c.from);
        EXPECT_FALSE(bar->isPeeking());
    }
    // Stopped on the way: it stays where it is.
    showStart(0);
    ASSERT_TRUE(bar->peek(345, 1));
    frames(10);
    bar->stopScrolling();
    const float stopped = bar->windowStart();
    EXPECT_GT(stopped, 0);
    EXPECT_FALSE(bar->isPeeking());
    frames(60);
    EXPECT_EQ(bar->windowStart(), stopped);
    // Content that fits its window has nothing to show.
    bar->setInnerSize({700, 150});
    showStart(0);
    EXPECT_FALSE(bar->peek(345, 1));
}

// A view that leaves the scene mid-glide moves no more and calls nothing.
TEST_F(StripViewTest, NothingMovesAfterTheViewHasLeft) {
    ze::RefPtr<kit::StripView> keep(bar);
    showStart(0);
    ASSERT_TRUE(bar->peek(345, 1));
    frames(5);
    down(1, {700, 100});
    move(1, {650, 100});
    const ze::Vec2 left = bar->contentOffset();
    bar->removeFromParent();
    up(1, {650, 100});
    frames(90);
    EXPECT_EQ(bar->contentOffset(), left);
}

// The thumbnail strips are strip views: a swipe of the column ends on whole thumbnails,
// and a mark below or above the window shows where more lies.
class ThumbStripCuesTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        writeImage("panel.png", 180, 720);
        writeImage("thumb.png", 90, 90);
        writeImage("LevelDone_next.png", 100, 100);
        panel = sprite("panel.png", {670, 570});
        kit::StripLayout layout;  // the makeup table's numbers
        layout.gap = 30;
        layout.viewWidthFactor = 1.2f;
        layout.panelX = 0.7f;
        layout.panelY = 0.075f;
        strip = kit::ThumbStrip::build(panel, std::vector<std::string>(10, "thumb.png"), layout);
    }
    ze::Sprite* panel = nullptr;
    kit::ThumbStrip strip;
};

TEST_F(ThumbStripCuesTest, ASwipeEndsOnWholeThumbnailsAndMarksShowWhereMoreLies) {
    kit::StripView* view = strip.view();
    ASSERT_NE(view, nullptr);
    const ze::Vec2 mid = view->convertToWorldSpace({54, 300});
    // The column's window: 108 x 600; its marks 60 across, 2 below and above it.
    const ze::Rect below = view->parent()->nodeToWorldTransform().applyRect({view->position().x + 24, view->position().y - 62, 60, 60});
    const ze::Rect above = view->parent()->nodeToWorldTransform().applyRect({view->position().x + 24, view->position().y + 602, 60, 60});
    struct Case {
        float dragUp;  // finger travel upwards: the column moves up, towards its bottom items
        float rest;    // the window's start afterwards (600 shows the top)
    } const cases[] = {{0, 600}, {50, 570}, {100, 480}, {245, 355}, {700, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dragUp);
        strip.scrollToTop();
        down(1, mid);
        move(1, mid + ze::Vec2(0, c.dragUp));
        frames(30);
        up(1, mid + ze::Vec2(0, c.dragUp));
        frames(framesFor(kit::StripView::kSettleSeconds) + 1);
        EXPECT_NEAR(view->windowStart(), c.rest, 1e-3);
        EXPECT_TRUE(cutItems(view).empty());
        std::vector<ze::Rect> want;
        if (c.rest > 0) want.push_back(below);
        if (c.rest < 570) want.push_back(above);  // above 570 lies only the column's last gap
        const std::vector<ze::Rect> drawn = drawnMarks(view, "LevelDone_next.png");
        ASSERT_EQ(drawn.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) expectBox(drawn[i], want[i]);
    }
    // The mark below slides the column one screenful down; the one above brings it back.
    strip.scrollToTop();
    ASSERT_TRUE(view->tapMarks({below.midX(), below.midY()}));
    frames(framesFor(kit::StripView::kSlideSeconds) + 1);
    EXPECT_NEAR(view->windowStart(), 0, 1e-3);
    ASSERT_TRUE(view->tapMarks({above.midX(), above.midY()}));
    frames(framesFor(kit::StripView::kSlideSeconds) + 1);
    EXPECT_NEAR(view->windowStart(), 600, 1e-3);
    // A shut strip shows no mark.
    strip.close(0);
    frames(1);
    EXPECT_TRUE(drawnMarks(view, "LevelDone_next.png").empty());
    EXPECT_FALSE(view->tapMarks({below.midX(), below.midY()}));
}

}  // namespace
