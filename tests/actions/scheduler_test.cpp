/*
 * Steps a stage through frames of 1/60 s and checks the frame on which timer callbacks land. A
 * test arms callbacks on a node under a string key, advances time with frames(framesFor(seconds)),
 * then compares a counter or log kept in its own locals. Callbacks hold those locals by reference,
 * which works because no frame runs once the test body has returned.
 */
#include <string>
#include <vector>

#include "fixture.h"

using namespace ze;

using TimersTest = FrameFixture;

TEST_F(TimersTest, OneShotFiresOnceAtItsDelay) {
    Node* n = addNode();
    int fired = 0;
    n->scheduleOnce([&] { ++fired; }, 0.8f, "home_Effect");
    // framesFor(0.8) is 48, so this stops after frame 47, and the single frame further down must
    // be the one that fires.
    frames(framesFor(0.8) - 1);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(n->isScheduled("home_Effect"));
    frames(1);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(n->isScheduled("home_Effect"));
    frames(120);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimersTest, RepeatingTimerFiresEveryIntervalUntilCancelled) {
    Node* n = addNode();
    int fired = 0;
    n->schedule([&] { ++fired; }, 0.5f, "tick");
    // 120 frames at 30 per interval: calls fall on frames 30, 60, 90 and 120, so a timer running
    // even one frame late would give 3.
    frames(framesFor(2.0));
    EXPECT_EQ(fired, 4);
    n->unschedule("tick");
    frames(framesFor(2.0));
    EXPECT_EQ(fired, 4);
}

TEST_F(TimersTest, RearmingAPendingKeyLeavesThatCallUnchanged) {
    Node* n = addNode();
    std::vector<std::string> log;
    n->scheduleOnce([&] { log.push_back("first"); }, 1.0f, "k");
    frames(framesFor(0.5));
    // Armed at frame 30 while the first call still has 30 frames to go. Replacing it would log
    // "second" at frame 90, and keeping both would log two entries.
    n->scheduleOnce([&] { log.push_back("second"); }, 1.0f, "k");
    frames(framesFor(0.5));
    EXPECT_EQ(log, std::vector<std::string>{"first"});  // at 1.0 s, the first call
    frames(framesFor(1.0));
    EXPECT_EQ(log, std::vector<std::string>{"first"});  // the second was dropped
}

TEST_F(TimersTest, CancelThenRearmStartsAFreshDelay) {
    Node* n = addNode();
    int fired = 0;
    n->scheduleOnce([&] { ++fired; }, 0.5f, "enablePanel");
    frames(framesFor(0.4));
    // Without this cancel the new call would be dropped, since a key that is still pending ignores
    // rearming.
    n->unschedule("enablePanel");
    n->scheduleOnce([&] { ++fired; }, 0.5f, "enablePanel");
    // Frame 48 is past frame 30, where the cancelled call was due, and short of frame 54, where
    // the new one is (24 + 30).
    frames(framesFor(0.4));
    EXPECT_EQ(fired, 0);
    frames(framesFor(0.1));
    EXPECT_EQ(fired, 1);
}

TEST_F(TimersTest, TimerArmedOffStageCountsFromItsEntry) {
    Node* n = Node::create();
    // The frames below drain the autorelease pool, so a node without a parent needs a reference of
    // its own to survive them.
    n->retain();
    int fired = 0;
    n->scheduleOnce([&] { ++fired; }, 1.0f, "enableKeypad");
    frames(framesFor(3));
    EXPECT_EQ(fired, 0);
    root->addChild(n);
    n->release();
    frames(framesFor(1.0) - 1);
    EXPECT_EQ(fired, 0);
    frames(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(TimersTest, LeavingNodesFireNoTimersButKeepTheirUpdates) {
    struct Counter : Node {
        int updates = 0;
        void update(float) override { ++updates; }
    };
    auto* n = new Counter();
    n->autorelease();
    root->addChild(n);
    int fired = 0;
    n->scheduleOnce([&] { ++fired; }, 0.1f, "late");
    n->scheduleUpdate();
    // Set after arming, so it must hold back a timer that is already pending, due at about frame 6
    // of 60.
    n->setLeaving(true);
    frames(framesFor(1));
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(n->updates, framesFor(1));
}

TEST_F(TimersTest, TimersFireInTheOrderTheyWereArmed) {
    std::vector<int> order;
    Node* a = addNode();
    Node* b = addNode();
    // Node a is older on stage, yet b's timer comes first, so arming order decides. Both nodes use
    // "x" without clashing: keys belong to a node.
    b->scheduleOnce([&] { order.push_back(1); }, 0.5f, "x");
    a->scheduleOnce([&] { order.push_back(2); }, 0.5f, "x");
    b->scheduleOnce([&] { order.push_back(3); }, 0.5f, "y");
    frames(framesFor(0.5));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(TimersTest, OneShotMayRearmItsOwnKey) {
    Node* n = addNode();
    int fired = 0;
    std::function<void()> again = [&] {
        // Works because the key is free again before the callback runs. If it still counted as
        // pending, the rearm would be dropped and fired would stay at 1.
        if (++fired < 3) n->scheduleOnce(again, 0.1f, "again");
    };
    n->scheduleOnce(again, 0.1f, "again");
    frames(framesFor(1));
    EXPECT_EQ(fired, 3);
}

TEST_F(TimersTest, ActionsATimerStartsActFromTheNextFrameLikeThoseOfATouch) {
    // A timer fires on frame F; what it runs must not already advance in F,
    // or every fly-in a timer starts ends one frame early.
    Node* n = addNode();
    int frame = 0, calledOn = 0, movedOn = 0;
    n->scheduleOnce(
        [&] {
            n->runAction(act::call([&] { calledOn = frame; }));
            n->runAction(act::seq(act::moveBy(0.5f, {30, 0}), act::call([&] { movedOn = frame; })));
        },
        1.0f, "first_effect");
    // The loop variable is the one the callbacks capture, so each records the number, from 1, of
    // the frame it ran in.
    for (frame = 1; frame <= framesFor(2.0); ++frame) frames(1);
    EXPECT_EQ(calledOn, framesFor(1.0) + 1);
    // The timer fires in frame 60 and the move takes its 30 steps in frames 61 to 90. A step
    // already taken in frame 60 would end it at 89.
    EXPECT_EQ(movedOn, framesFor(1.5));
    EXPECT_FLOAT_EQ(n->position().x, 30);
}

// --- removal from inside callbacks (run these under AddressSanitizer) ---------

TEST_F(TimersTest, TimerRemovingItsNodeCancelsTheNodesOtherTimers) {
    Node* n = addNode();
    int other = 0;
    n->scheduleOnce([n] { n->removeFromParent(); }, 0.5f, "remove");
    n->scheduleOnce([&] { ++other; }, 0.5f, "sameFrame");
    n->schedule([&] { ++other; }, 0.1f, "repeat");
    frames(framesFor(2.5));
    // The repeat ran at 0.1 .. 0.4 s; at 0.5 s the removal, armed first, runs first, and
    // neither the same-frame timer nor the repeat runs again.
    EXPECT_EQ(other, 4);
    EXPECT_TRUE(root->children().empty());
}

TEST_F(TimersTest, TimerCancellingAnotherDueTimerInTheSameFrame) {
    Node* n = addNode();
    bool second = false;
    // Both timers are due in the same frame, so a cancel has to count even for a timer whose time
    // has come.
    n->scheduleOnce([n] { n->unschedule("second"); }, 0.5f, "first");
    n->scheduleOnce([&] { second = true; }, 0.5f, "second");
    frames(framesFor(1));
    EXPECT_FALSE(second);
}

TEST_F(TimersTest, RepeatingTimerCancellingItselfRunsOnce) {
    Node* n = addNode();
    int fired = 0;
    n->schedule([&] {
        ++fired;
        n->unschedule("self");
    }, 0.1f, "self");
    frames(framesFor(1));
    EXPECT_EQ(fired, 1);
}
