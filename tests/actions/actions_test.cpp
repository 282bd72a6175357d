/*
 * Checks the timing, end values and lifetime rules of node actions by stepping frames by hand and
 * reading the node between steps. The fixture supplies root, addNode() and frames(); 60 frames
 * make one second, so frames(30) is half of a one-second action. The first tests cover single
 * actions, the next ones sequences, repeats, groups and easing. The last ones start, stop or
 * remove things from inside callbacks, where a node may be freed while its own action runs.
 */
#include <cmath>
#include <string>

#include "fixture.h"

using namespace ze;

namespace {

// A snapshot of what the timed actions can change, so a table row can state the whole node and
// thereby also show that the other properties stay untouched.
struct Observed {
    Vec2 pos;
    float sx, sy, rot;
    int opacity;
};

Observed observe(const Node* n) {
    return {n->position(), n->scaleX(), n->scaleY(), n->rotation(), n->opacity()};
}

struct TimedCase {
    const char* name;
    std::function<ActionPtr()> make;
    Observed half;  // after half of the 1-second action
    Observed end;
};

}  // namespace

using ActionsTest = FrameFixture;

// The expected halves are plain midpoints from the rest state: moveTo goes from (10, 20) to (110,
// 220), so it passes (60, 120), and fadeTo goes from 255 to 55 through 155. Halfway values get a
// tolerance, but the end must match exactly. The action still counts as running at the half and is
// gone at the end.
TEST_F(ActionsTest, TimedActionsInterpolateAndLandExactly) {
    const Observed rest{{10, 20}, 1, 1, 0, 255};
    const TimedCase cases[] = {
        {"moveTo", [] { return act::moveTo(1, {110, 220}); }, {{60, 120}, 1, 1, 0, 255}, {{110, 220}, 1, 1, 0, 255}},
        {"moveBy", [] { return act::moveBy(1, {-10, 40}); }, {{5, 40}, 1, 1, 0, 255}, {{0, 60}, 1, 1, 0, 255}},
        {"scaleTo uniform", [] { return act::scaleTo(1, 3); }, {{10, 20}, 2, 2, 0, 255}, {{10, 20}, 3, 3, 0, 255}},
        {"scaleTo per axis", [] { return act::scaleTo(1, 0, 2); }, {{10, 20}, 0.5f, 1.5f, 0, 255},
         {{10, 20}, 0, 2, 0, 255}},
        {"fadeTo", [] { return act::fadeTo(1, 55); }, {{10, 20}, 1, 1, 0, 155}, {{10, 20}, 1, 1, 0, 55}},
        {"rotateTo two turns", [] { return act::rotateTo(1, 720); }, {{10, 20}, 1, 1, 360, 255},
         {{10, 20}, 1, 1, 720, 255}},
        {"delay", [] { return act::delay(1); }, rest, rest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = addNode();
        n->setPosition(rest.pos);
        n->runAction(c.make());
        frames(30);
        Observed h = observe(n);
        EXPECT_NEAR(h.pos.x, c.half.pos.x, 1e-3);
        EXPECT_NEAR(h.pos.y, c.half.pos.y, 1e-3);
        EXPECT_NEAR(h.sx, c.half.sx, 1e-4);
        EXPECT_NEAR(h.sy, c.half.sy, 1e-4);
        EXPECT_NEAR(h.rot, c.half.rot, 1e-2);
        EXPECT_EQ(h.opacity, c.half.opacity);  // read mid-fade gives the current value
        EXPECT_EQ(n->numberOfRunningActions(), 1u);
        frames(30);
        Observed e = observe(n);
        EXPECT_EQ(e.pos, c.end.pos);
        EXPECT_EQ(e.sx, c.end.sx);
        EXPECT_EQ(e.sy, c.end.sy);
        EXPECT_EQ(e.rot, c.end.rot);
        EXPECT_EQ(e.opacity, c.end.opacity);
        EXPECT_EQ(n->numberOfRunningActions(), 0u);
    }
}

// A node left at a wild value (a NaN scale, a huge one) must still end on the
// target: otherwise nothing can repair it later.
TEST_F(ActionsTest, TimedActionsLandOnTheirEndWhateverTheyStartFrom) {
    // Adding a difference to the start cannot pass here. From 1e9 to 0.3 the float difference
    // rounds to -1e9, so the sum is 0 and not 0.3; from NaN it stays NaN. The last step has to set
    // the target itself, eased or not.
    const float starts[] = {NAN, 1e9f, 3e38f, -1e30f, 0.9f};
    const struct {
        const char* name;
        std::function<ActionPtr()> make;
        std::function<void(const Node*)> expectEnd;
    } actions[] = {
        {"moveTo", [] { return act::moveTo(1, {0.9f, 0.3f}); },
         [](const Node* n) { EXPECT_EQ(n->position(), Vec2(0.9f, 0.3f)); }},
        {"scaleTo", [] { return act::scaleTo(1, 0.3f, 0.9f); },
         [](const Node* n) { EXPECT_EQ(n->scaleY(), 0.9f); EXPECT_EQ(n->scaleX(), 0.3f); }},
        {"rotateTo", [] { return act::rotateTo(1, 0.3f); }, [](const Node* n) { EXPECT_EQ(n->rotation(), 0.3f); }},
        {"eased scaleTo", [] { return act::easeBackOut(act::scaleTo(1, 0.3f, 0.9f)); },
         [](const Node* n) { EXPECT_EQ(n->scaleY(), 0.9f); EXPECT_EQ(n->scaleX(), 0.3f); }},
        {"eased moveTo", [] { return act::easeBackIn(act::moveTo(1, {0.9f, 0.3f})); },
         [](const Node* n) { EXPECT_EQ(n->position(), Vec2(0.9f, 0.3f)); }},
    };
    for (float start : starts) {
        for (const auto& a : actions) {
            SCOPED_TRACE(testing::Message() << a.name << " from " << start);
            Node* n = addNode();
            n->setPosition(start, start);
            n->setScale(start, start);
            n->setRotation(start);
            n->runAction(a.make());
            // One frame more than the second the actions last.
            frames(61);
            a.expectEnd(n);
        }
    }
}

TEST_F(ActionsTest, RotateToStartsFromTheCurrentAngle) {
    Node* n = addNode();
    n->setRotation(-10);
    n->runAction(act::rotateTo(0.5f, 0));
    // 15 frames are half of the 0.5 s turn, so the angle is halfway from -10 to 0.
    frames(15);
    EXPECT_NEAR(n->rotation(), -5, 1e-3);
}

TEST_F(ActionsTest, ZeroDurationActsAtTheNextFrame) {
    Node* n = addNode();
    n->runAction(act::scaleTo(0, 0));
    n->runAction(act::hide());
    // Nothing has changed yet: even an action without duration waits for a frame, so code after
    // runAction() still sees the old state.
    EXPECT_EQ(n->scaleX(), 1);
    EXPECT_TRUE(n->isVisible());
    frames(1);
    EXPECT_EQ(n->scaleX(), 0);
    EXPECT_FALSE(n->isVisible());
}

TEST_F(ActionsTest, SequenceCarriesLeftoverTimeSoLoopsStayOnTime) {
    // A 0.25 s delay is 15 frames; a loop of such steps must not drift over many cycles.
    Node* n = addNode();
    int calls = 0;
    n->runAction(act::repeatForever(act::seq(act::delay(0.25f), act::call([&] { ++calls; }))));
    // One frame short of the delay, to pin the first call to frame 15 and not earlier.
    frames(framesFor(0.25) - 1);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    // Brings the total to 100 s, which is 6000 frames and 400 rounds of 15. Losing a single frame
    // per round would leave only 375 calls.
    frames(framesFor(100) - framesFor(0.25));
    EXPECT_EQ(calls, 400);
}

TEST_F(ActionsTest, SequenceStepsStartFromWhereThePreviousLeftTheNode) {
    Node* n = addNode();
    // moveBy must read its start when its turn comes: (100, 0) plus (0, 50) gives (100, 50). Read
    // at launch, it would start from the origin. hide() takes no time and so falls in the frame
    // that ends the second move.
    n->runAction(act::seq(act::moveTo(0.5f, {100, 0}), act::moveBy(0.5f, {0, 50}), act::hide()));
    frames(30);
    EXPECT_EQ(n->position(), Vec2(100, 0));
    frames(30);
    EXPECT_EQ(n->position(), Vec2(100, 50));
    EXPECT_FALSE(n->isVisible());
}

TEST_F(ActionsTest, RepeatRunsExactlyNTimesAndHugeCountsNeverEnd) {
    Node* n = addNode();
    int three = 0, huge = 0;
    n->runAction(act::repeat(act::seq(act::call([&] { ++three; }), act::delay(0.1f)), 3));
    // The largest 32-bit unsigned count, which would turn into -1 if it were held as a signed
    // number.
    n->runAction(act::repeat(act::seq(act::call([&] { ++huge; }), act::delay(0.1f)), 4294967295u));
    frames(framesFor(10));
    EXPECT_EQ(three, 3);
    // Ten seconds hold about 100 rounds of 0.1 s; 99 leaves room for rounding at the edge. The
    // finished three-round repeat no longer counts as running, hence the 1 below.
    EXPECT_GE(huge, 99);
    EXPECT_EQ(n->numberOfRunningActions(), 1u);
}

// An instant body uses up no time, so a loop that ran on until the frame's time was spent would
// never return. One round per frame gives 5 calls in 5 frames.
TEST_F(ActionsTest, RepeatForeverOfAnInstantActionRunsOncePerFrame) {
    Node* n = addNode();
    int calls = 0;
    n->runAction(act::repeatForever(act::call([&] { ++calls; })));
    frames(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(ActionsTest, SpawnRunsSideBySideForTheLongestPart) {
    Node* n = addNode();
    bool after = false;
    n->runAction(act::seq(act::together(act::scaleTo(0.2f, 2), act::rotateTo(0.6f, 90)),
                          act::call([&] { after = true; })));
    // 12 frames finish the 0.2 s scale, but the group lasts as long as its 0.6 s turn, so the next
    // step waits until frame 36.
    frames(12);
    EXPECT_EQ(n->scaleX(), 2);
    EXPECT_FALSE(after);
    frames(24);
    EXPECT_EQ(n->rotation(), 90);
    EXPECT_TRUE(after);
}

TEST_F(ActionsTest, EaseBackOvershootsThenLands) {
    // Each property runs from 0 to 100; back-out overshoots 100, back-in dips below 0.
    struct Case {
        const char* name;
        std::function<ActionPtr()> make;
        std::function<float(const Node*)> read;
    };
    const Case cases[] = {
        {"move", [] { return act::moveBy(0.6f, {100, 0}); }, [](const Node* n) { return n->position().x; }},
        {"rotate", [] { return act::rotateTo(0.6f, 100); }, [](const Node* n) { return n->rotation(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* out = addNode();
        Node* in = addNode();
        // Each node gets an action of its own from make(), since both run at the same time.
        out->runAction(act::easeBackOut(c.make()));
        in->runAction(act::easeBackIn(c.make()));
        float maxOut = 0, minIn = 0;
        // Sampled on all 36 frames of the 0.6 s, because the overshoot and the dip happen along
        // the way and are gone at the end.
        for (int i = 0; i < 36; ++i) {
            frames(1);
            maxOut = std::max(maxOut, c.read(out));
            minIn = std::min(minIn, c.read(in));
        }
        EXPECT_GT(maxOut, 100.5f);  // goes past the target before settling
        EXPECT_LT(minIn, -0.5f);    // pulls back before leaving
        EXPECT_EQ(c.read(out), 100);
        EXPECT_EQ(c.read(in), 100);
    }
}

// The stop comes halfway, at 30 of 60 frames, so the move and the scale still have a way to go. If
// either lived on, the next 30 frames would show it.
TEST_F(ActionsTest, SeveralActionsRunSideBySideAndStopTogether) {
    Node* n = addNode();
    n->runAction(act::moveTo(1, {100, 0}));
    n->runAction(act::repeatForever(act::rotateTo(1, 90)));
    n->runAction(act::scaleTo(1, 2));
    EXPECT_EQ(n->numberOfRunningActions(), 3u);
    frames(30);
    n->stopAllActions();
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
    const Observed frozen = observe(n);
    frames(30);
    EXPECT_EQ(observe(n).pos, frozen.pos);
    EXPECT_EQ(observe(n).sx, frozen.sx);
}

TEST_F(ActionsTest, ActionsOfANodeOffStageWaitForItsEntry) {
    Node* offstage = Node::create();
    // Without a parent nothing else holds the node across the frames below, so the test keeps a
    // reference until root has taken it over.
    offstage->retain();
    offstage->runAction(act::moveTo(0.5f, {50, 0}));
    // Twice the length of the move, yet the node stays at the origin: time spent off stage does
    // not count, and the full 0.5 s runs after entry.
    frames(60);
    EXPECT_EQ(offstage->position(), Vec2(0, 0));
    root->addChild(offstage);
    offstage->release();
    frames(30);
    EXPECT_EQ(offstage->position(), Vec2(50, 0));
}

// --- removal from inside callbacks (run these under AddressSanitizer) ---------

TEST_F(ActionsTest, CallbackRemovingItsOwnNodeEndsTheSequence) {
    // The first action removes its own node, so the rest of that sequence must not run. The second
    // action, still waiting in its delay, has to go with the node too; either one would set the
    // flag.
    Node* n = addNode();
    bool later = false;
    n->runAction(act::seq(act::call([n] { n->removeFromParent(); }), act::call([&] { later = true; }),
                          act::moveTo(1, {5, 5})));
    n->runAction(act::seq(act::delay(0.1f), act::call([&] { later = true; })));
    frames(30);  // n is freed in the first frame; nothing may touch it again
    EXPECT_FALSE(later);
    EXPECT_TRUE(root->children().empty());
}

TEST_F(ActionsTest, CallbackStoppingAllActionsOfItsNodeStopsTheRestOfTheSequence) {
    Node* n = addNode();
    int steps = 0;
    // The middle step clears the list that its own sequence belongs to, so the count must stay at
    // 1.
    n->runAction(act::seq(act::call([&] { ++steps; }), act::call([n] { n->stopAllActions(); }),
                          act::call([&] { ++steps; })));
    frames(3);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, CallbackRemovingAnotherNodeCancelsThatNodesActions) {
    Node* a = addNode();
    Node* b = addNode();
    bool bRan = false;
    // Due at 0.05 s, about the third frame, while the removal falls due at 0.02 s, in the second.
    // The node is gone before its callback's turn.
    b->runAction(act::seq(act::delay(0.05f), act::call([&] { bRan = true; })));
    a->runAction(act::seq(act::delay(0.02f), act::call([b] { b->removeFromParent(); })));
    frames(10);
    EXPECT_FALSE(bRan);
}

// The new action has no duration, yet it must not run in the frame that started it: the scale is
// still 1 after the first frame and 5 after the second.
TEST_F(ActionsTest, ActionStartedFromACallbackBeginsOnTheNextFrame) {
    Node* n = addNode();
    n->runAction(act::call([n] { n->runAction(act::scaleTo(0, 5)); }));
    frames(1);
    EXPECT_EQ(n->scaleX(), 1);
    frames(1);
    EXPECT_EQ(n->scaleX(), 5);
}
