/*
 * A scroll view is dragged with a simulated finger while frames are ticked by hand, and the tests
 * read back its content offset, its bounds and the clip of its draw commands. The offset places
 * the content's lower-left corner relative to the window's: 0 shows the bottom of the content, and
 * window height minus content height shows its top. Speed comes from moves spread over frames, so
 * tests of gliding depend on how many frames pass between moves and before the release.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/render/draw_list.h"
#include "engine/core/scene/scroll_view.h"
#include "engine/core/scene/sprite.h"
#include "fixture.h"

using namespace ze;

// A vertical strip whose 100 x 200 window has its lower-left corner at (50, 100).
class ScrollTest : public InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        strip = ScrollView::create({100, 200});
        strip->setDirection(ScrollView::Direction::Vertical);
        // With a window 200 high, drags can take the offset from 200 - 1000 = -800 up to 0.
        strip->setInnerSize({100, 1000});
        strip->setPosition(50, 100);
        scene->addChild(strip);
    }

    // A finger dragged from the window's centre by `by`, in `steps` moves, one frame apart.
    static void drag(Vec2 by, int steps = 4, bool release = true) {
        // The moves are computed from the start point, so the last one lands on from + by: {0,
        // 150} in 3 steps gives y 250, 300 and 350. The release follows with no frame in between,
        // which leaves the finger's speed fresh for a glide. With release false the finger stays
        // down and the caller has to lift it.
        const Vec2 from{100, 200};
        down(1, from);
        for (int i = 1; i <= steps; ++i) {
            frames(1);
            move(1, from + by * (float(i) / steps));
        }
        if (release) up(1, from + by);
    }

public:
    ScrollView* strip = nullptr;
};

TEST_F(ScrollTest, PositionIsTheWindowCornerAndChildrenLiveInTheContent) {
    EXPECT_EQ(strip->boundingBox(), Rect(50, 100, 100, 200));
    // No image is written for this fixture; the sprite is wanted as a node, and further down it is
    // also expected to give one draw command.
    Sprite* item = Sprite::create("missing-on-purpose.png");
    item->setPosition(30, 40);
    strip->addChild(item);
    EXPECT_EQ(item->parent(), strip->container());
    strip->setContentOffset({0, -500});
    // Window corner, offset and the child's own position add up: x is 50 + 30 = 80, y is 100 - 500
    // + 40 = -360.
    const Vec2 world = item->parent()->convertToWorldSpace(item->position());
    EXPECT_FLOAT_EQ(world.x, 50 + 30);
    EXPECT_FLOAT_EQ(world.y, 100 - 500 + 40);
}

// Through a plain node pointer the content size is the window's: the touch area,
// the bounds and the clip all follow it, and the scrolled content keeps its own size.
// On a scroll view the ambiguous names do not build.
template <class T>
concept HasContentSize = requires(T& v) {
    v.setContentSize(Size{});
    v.contentSize();
};
// Inside the concept an ambiguous name makes the requirement false and does not stop the build.
// The second check shows that the concept does hold for a type with usable names.
static_assert(!HasContentSize<ScrollView>);
static_assert(HasContentSize<Node>);

TEST_F(ScrollTest, NodeContentSizeIsTheWindow) {
    Node* asNode = strip;
    asNode->setContentSize({100, 300});
    EXPECT_EQ(strip->viewSize(), (Size{100, 300}));
    EXPECT_EQ(strip->innerSize(), (Size{100, 1000}));
    EXPECT_EQ(strip->boundingBox(), Rect(50, 100, 100, 300));

    strip->setContentOffset({0, -500});
    // The old window ended at y 300 and the grown one ends at 400, so this press is taken only if
    // the touch area grew too.
    down(1, {100, 380});  // inside the grown window only
    // The finger leaves through the top edge, but the drag began inside and still counts in full:
    // -500 + 40 = -460.
    move(1, {100, 420});
    up(1, {100, 420});
    EXPECT_EQ(strip->contentOffset(), (Vec2{0, -460}));

    strip->addChild(Sprite::create("missing-on-purpose.png"));
    Frame frame;
    director().buildFrame(frame);
    ASSERT_EQ(frame.layers[0].list.size(), 1u);
    EXPECT_EQ(frame.layers[0].list.commands()[0].clip, Rect(50, 100, 100, 300));
}

TEST_F(ScrollTest, ContentOffsetIsTakenAsGiven) {
    // Callers align a column's top with the window's, in range or not.
    for (Vec2 offset : {Vec2{0, -800}, Vec2{0, 50}, Vec2{-30, -2000}}) {
        // Drags on this strip would stay within -800 to 0 and leave x alone, so {0, 50} and {-30,
        // -2000} show that a direct set is not clamped.
        strip->setContentOffset(offset);
        EXPECT_EQ(strip->contentOffset(), offset);
    }
}

TEST_F(ScrollTest, DragMovesAlongItsDirectionWithinTheContent) {
    using D = ScrollView::Direction;
    struct Case {
        const char* name;
        D direction;
        Size content;
        Vec2 start, by, expected;
    };
    // The limits are 0 and window minus content along the direction. At the lower end -780 - 100 =
    // -880 is cut to 200 - 1000 = -800; at the right end -850 - 300 = -1150 is cut to 100 - 1000 =
    // -900. Content 150 high in a window of 200 has no room to scroll, so its offset of 50 stays.
    const std::vector<Case> cases = {
        {"follows the finger, up and down only", D::Vertical, {400, 1000}, {0, -800}, {-30, 50}, {0, -750}},
        {"stops at the lower end", D::Vertical, {100, 1000}, {0, -780}, {0, -100}, {0, -800}},
        {"stops at the upper end", D::Vertical, {100, 1000}, {0, -800}, {0, 1200}, {0, 0}},
        {"horizontal", D::Horizontal, {1000, 800}, {0, 0}, {-300, -40}, {-300, 0}},
        {"horizontal stops at the right end", D::Horizontal, {1000, 200}, {-850, 0}, {-300, 0}, {-900, 0}},
        {"both ways", D::Both, {500, 500}, {0, 0}, {-50, -60}, {-50, -60}},
        {"content that fits the window stays put", D::Vertical, {100, 150}, {0, 50}, {0, -40}, {0, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        strip->setDirection(c.direction);
        strip->setInnerSize(c.content);
        strip->setContentOffset(c.start);
        // The finger is kept down while the offset is read, so that no glide can blur the result.
        drag(c.by, 4, false);
        EXPECT_EQ(strip->contentOffset(), c.expected);
        up(1, Vec2{100, 200} + c.by);
    }
}

TEST_F(ScrollTest, FlingGlidesSlowerAndSlowerThenStops) {
    // Such tall content, started near its middle, keeps both ends out of reach, so friction alone
    // stops the glide.
    strip->setInnerSize({100, 20000});
    strip->setContentOffset({0, -10000});
    // 150 units in 6 frames is 25 a frame at the moment of release.
    drag({0, 150}, 6);
    const float released = strip->contentOffset().y;
    EXPECT_FLOAT_EQ(released, -10000 + 150);

    std::vector<float> steps;
    float last = released;
    for (int i = 0; i < 600; ++i) {
        frames(1);
        steps.push_back(strip->contentOffset().y - last);
        last = strip->contentOffset().y;
    }
    EXPECT_GT(steps.front(), 0);
    // Equal steps are allowed because the row ends in zeros. The assertion leaves the test at the
    // first speed-up, so a broken glide does not print hundreds of failures.
    for (size_t i = 1; i < steps.size(); ++i) ASSERT_LE(steps[i], steps[i - 1]) << "frame " << i;
    EXPECT_EQ(steps.back(), 0);  // at rest well before ten seconds
    EXPECT_GT(last - released, 100);
}

TEST_F(ScrollTest, FlingStopsAtTheContentEdge) {
    strip->setContentOffset({0, -60});
    // -60 + 150 = 90 is already past the limit of 0, so the glide starts at the edge and must not
    // push on for the next three seconds.
    drag({0, 150}, 3);
    frames(180);
    EXPECT_EQ(strip->contentOffset(), (Vec2{0, 0}));
}

TEST_F(ScrollTest, HoldingStillBeforeReleaseDoesNotGlide) {
    strip->setContentOffset({0, -600});
    drag({0, 150}, 3, false);
    // Half a second without a move lets the speed of the drag run out; the release is at the last
    // point, 200 + 150, so it adds no motion.
    frames(30);
    up(1, {100, 350});
    const Vec2 released = strip->contentOffset();
    frames(60);
    EXPECT_EQ(strip->contentOffset(), released);
}

TEST_F(ScrollTest, TouchesOnTheStripStillReachTheScreen) {
    std::string screen, below;
    TouchesHandlers all;
    all.began = [&](const std::vector<Touch*>&) { screen += 'b'; };
    all.moved = [&](const std::vector<Touch*>&) { screen += 'm'; };
    all.ended = [&](const std::vector<Touch*>&) { screen += 'e'; };
    input().addTouchAllAtOnce(scene, all);
    TouchOneByOneHandlers one;
    one.began = [&](Touch&) {
        below += 'b';
        return true;
    };
    one.ended = [&](Touch&) { below += 'e'; };
    input().addTouchOneByOne(scene, one, false);

    strip->setContentOffset({0, -800});
    drag({0, 40}, 2);
    EXPECT_EQ(strip->contentOffset(), (Vec2{0, -760}));
    // The drag sends a press, two moves and a release. The other listener has no moved handler,
    // which is why it records just the press and the release.
    EXPECT_EQ(screen, "bmme");
    EXPECT_EQ(below, "be");
}

TEST_F(ScrollTest, TakesNoDragWhenHiddenSquashedOrMissed) {
    struct Case {
        const char* name;
        std::function<void(ScrollTest&)> change;
        Vec2 from;
    };
    // At scale 0 the window shrinks to its corner, so that row presses exactly at (50, 100). The
    // last row presses at y 320, above the top edge at 300.
    const std::vector<Case> cases = {
        {"hidden", [](ScrollTest& t) { t.strip->setVisible(false); }, {100, 200}},
        {"hidden parent",
         [](ScrollTest& t) {
             Node* holder = Node::create();
             t.scene->addChild(holder);
             // Leaving the scene could drop the last reference to the strip, so it is held until
             // the new parent has it.
             RefPtr<ScrollView> keep(t.strip);
             t.strip->removeFromParent();
             holder->addChild(t.strip);
             holder->setVisible(false);
         },
         {100, 200}},
        {"scaled to nothing", [](ScrollTest& t) { t.strip->setScale(0); }, {50, 100}},
        {"begun outside the window", nullptr, {100, 320}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.change) c.change(*this);
        strip->setContentOffset({0, -400});
        down(1, c.from);
        move(1, c.from + Vec2{0, 80});
        up(1, c.from + Vec2{0, 80});
        // A few frames more would reveal a glide started by a touch that should have been ignored.
        frames(10);
        EXPECT_EQ(strip->contentOffset(), (Vec2{0, -400}));
    }
}

// The window is clipped in design space, through every scale on the way.
TEST_F(ScrollTest, ClipFollowsTheStripAndItsParents) {
    // The clip's corner is parentAt plus (10, 20) times the parent's scale; its size is 100 x 50
    // times both scales. For the last row that is (300 + 5, 10) and 100 x 0.5 x 2 = 100 by 50.
    struct Case {
        Vec2 parentAt;
        float parentScale, stripScale;
        Rect clip;
    };
    const std::vector<Case> cases = {
        {{0, 0}, 1, 1, {10, 20, 100, 50}},
        {{100, 100}, 2, 1, {120, 140, 200, 100}},
        {{0, 0}, 1, 0.5f, {10, 20, 50, 25}},
        {{300, 0}, 0.5f, 2, {305, 10, 100, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "parent scale " << c.parentScale << " strip " << c.stripScale);
        TearDown();
        SetUp();
        Node* parent = addNode();
        parent->setPosition(c.parentAt);
        parent->setScale(c.parentScale);
        ScrollView* view = ScrollView::create({100, 50});
        view->setPosition(10, 20);
        view->setScale(c.stripScale);
        view->addChild(Sprite::create("missing-on-purpose.png"));
        parent->addChild(view);
        parent->addChild(Sprite::create("missing-on-purpose.png"));  // drawn after the strip: unclipped

        Frame frame;
        director().buildFrame(frame);
        ASSERT_GE(frame.layerCount, 1);
        int clipped = 0, unclipped = 0;
        for (const DrawCommand& cmd : frame.layers[0].list.commands()) {
            if (!cmd.clipped) {
                ++unclipped;
                continue;
            }
            ++clipped;
            EXPECT_NEAR(cmd.clip.minX(), c.clip.minX(), 1e-3);
            EXPECT_NEAR(cmd.clip.minY(), c.clip.minY(), 1e-3);
            EXPECT_NEAR(cmd.clip.size.width, c.clip.size.width, 1e-3);
            EXPECT_NEAR(cmd.clip.size.height, c.clip.size.height, 1e-3);
        }
        // The strip made by SetUp has no children and draws nothing, so the counts are the sprite
        // inside the new view and the one beside it.
        EXPECT_EQ(clipped, 1);
        EXPECT_EQ(unclipped, 1);
    }
}
