// Life on stage and removal from it, also from inside the engine's own callbacks:
// nothing the engine calls later may reach a node that has gone.
#include <gtest/gtest.h>

#include "core_fixture.h"
#include "engine/core/action/action.h"
#include "engine/core/input/events.h"
#include "engine/core/sched/scheduler.h"

namespace {

using coretest::EngineTest;
using coretest::Life;
using coretest::ProbeNode;

// Runs frames against a live scene and checks what is left of a node once it leaves. The fixture
// puts an empty scene on stage; the tests add nodes to it, take them away directly or from inside
// a timer, action or touch callback, and run more frames to see what still fires. Leaving takes
// effect at once, while destruction waits for the last reference, often the pool's, which a frame
// drains. The Life records outlive their nodes, so they can be read afterwards.
class StageTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = ze::Scene::create();
        director().runWithScene(scene);
        // From here on the scene counts as running, so a node added to it enters during addChild,
        // without waiting for a frame.
        frames(1);
    }
    ze::Scene* scene = nullptr;
};

TEST_F(StageTest, EnteringAndLeavingReachTheWholeSubtree) {
    Life& parentLife = life();
    Life& childLife = life();
    Life& lateLife = life();
    ProbeNode* parent = ProbeNode::create(&parentLife);
    ProbeNode* child = ProbeNode::create(&childLife);
    parent->addChild(child);
    EXPECT_FALSE(child->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(child->isRunning());
    parent->addChild(ProbeNode::create(&lateLife));  // joins a running parent
    EXPECT_EQ(lateLife.entered, 1);

    // Exits are counted within this call, before another frame runs; the nodes themselves last
    // until the pool lets go of them.
    parent->removeFromParent();
    EXPECT_EQ(parentLife.exited, 1);
    EXPECT_EQ(childLife.exited, 1);
    EXPECT_EQ(lateLife.exited, 1);
    EXPECT_EQ(childLife.entered, 1);
    frames(1);
    EXPECT_TRUE(parentLife.destroyed);
    EXPECT_TRUE(childLife.destroyed);
}

TEST_F(StageTest, RemovalCancelsTimersActionsAndListenersOfTheSubtree) {
    ze::Node* parent = ze::Node::create();
    ze::Node* child = ze::Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    int fired = 0;
    child->scheduleOnce([&] { ++fired; }, 0.1f, "later");
    child->runAction(ze::act::delay(5));
    // Counted before the child's listener is added, so listeners registered elsewhere do not
    // disturb the comparison.
    const size_t listenersBefore = director().eventDispatcher().listenerCount();
    director().eventDispatcher().addTouchAllAtOnce(child, {});
    ze::RefPtr<ze::Node> keepChild(child);  // kept alive on purpose, to look at it afterwards

    parent->removeFromParent();
    // No frame has run since the removal, so the cancelling must happen within it. The child is
    // still alive, so its destructor cannot be what did it.
    EXPECT_FALSE(child->isScheduled("later"));
    EXPECT_EQ(child->numberOfRunningActions(), 0u);
    EXPECT_EQ(director().eventDispatcher().listenerCount(), listenersBefore);
    frames(20);
    EXPECT_EQ(fired, 0);
}

TEST_F(StageTest, TimerThatRemovesItsNodeStopsTheNodesOtherTimers) {
    Life& watched = life();
    ProbeNode* node = ProbeNode::create(&watched);
    scene->addChild(node);
    int everyFrame = 0, atRemoval = -1, sameFrame = 0;
    node->schedule([&] { ++everyFrame; }, 0, "every-frame");
    node->scheduleOnce(
        [&, node] {
            // Noted before the removal, so a later run of the every-frame timer, even in this same
            // frame, would show as a difference. The start value of -1 gives away a callback that
            // never ran.
            atRemoval = everyFrame;
            node->removeFromParent();
        },
        0.1f, "remove");
    node->scheduleOnce([&] { ++sameFrame; }, 0.1f, "same-frame");  // due in the frame of removal
    frames(20);
    EXPECT_TRUE(watched.destroyed);
    EXPECT_GT(atRemoval, 0);
    EXPECT_EQ(everyFrame, atRemoval);
    EXPECT_EQ(sameFrame, 0);
}

TEST_F(StageTest, ActionCallbackThatRemovesItsNodeEndsTheRestOfTheSequence) {
    Life& watched = life();
    ProbeNode* node = ProbeNode::create(&watched);
    scene->addChild(node);
    bool restRan = false;
    // The node leaves while its own sequence is being stepped: the call and the move that follow
    // must not start. The endless action below is still running at that moment and has to end as
    // well.
    node->runAction(ze::act::seq(ze::act::delay(0.05f), ze::act::call([node] { node->removeFromParent(); }),
                                 ze::act::call([&] { restRan = true; }), ze::act::moveBy(1, {10, 0})));
    node->runAction(ze::act::repeatForever(ze::act::moveBy(0.1f, {1, 1})));
    frames(30);
    EXPECT_TRUE(watched.destroyed);
    EXPECT_FALSE(restRan);
}

TEST_F(StageTest, TouchHandlerThatRemovesItsNodeHearsNothingMore) {
    Life& watched = life();
    ProbeNode* node = ProbeNode::create(&watched);
    scene->addChild(node);
    int began = 0, moved = 0, ended = 0, otherBegan = 0;
    ze::TouchesHandlers handlers;
    handlers.began = [&, node](const std::vector<ze::Touch*>&) {
        ++began;
        node->removeFromParent();
    };
    handlers.moved = [&](const std::vector<ze::Touch*>&) { ++moved; };
    handlers.ended = [&](const std::vector<ze::Touch*>&) { ++ended; };
    ze::EventDispatcher& input = director().eventDispatcher();
    input.addTouchAllAtOnce(node, handlers);
    // A second listener on the same node, which has gone by the time its turn comes.
    ze::TouchesHandlers second;
    second.began = [&](const std::vector<ze::Touch*>&) { ++otherBegan; };
    input.addTouchAllAtOnce(node, second);

    input.touchDown(0, {100, 100});
    frames(1);
    EXPECT_TRUE(watched.destroyed);
    // Same touch id as the press, so a listener still following that touch would hear of both
    // events after its node was freed.
    input.touchMove(0, {110, 100});
    input.touchUp(0, {110, 100});
    EXPECT_EQ(began, 1);
    EXPECT_EQ(otherBegan, 0);
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(ended, 0);
}

TEST_F(StageTest, TimerArmedBeforeEntryCountsFromEntry) {
    ze::Node* node = ze::Node::create();
    // Without this reference the first frame would drain the pool and free the node, which has no
    // parent yet.
    ze::RefPtr<ze::Node> keep(node);
    int fired = 0;
    node->scheduleOnce([&] { ++fired; }, 0.5f, "k");
    frames(60);  // off stage: the timer does not count
    EXPECT_EQ(fired, 0);
    scene->addChild(node);
    // The counts fit frames of 1/60 s: 29 make 0.483 s, short of the delay, and 32 make 0.533 s.
    // The slack around frame 30 absorbs rounding in the summed time.
    frames(29);
    EXPECT_EQ(fired, 0);
    frames(3);
    EXPECT_EQ(fired, 1);
}

TEST_F(StageTest, NodeDroppedBeforeEverEnteringTakesItsTimersAlong) {
    Life& watched = life();
    ProbeNode* node = ProbeNode::create(&watched);
    bool fired = false;
    node->scheduleOnce([&] { fired = true; }, 0, "k");
    node->runAction(ze::act::call([&] { fired = true; }));
    frames(1);  // the pool frees the node
    EXPECT_TRUE(watched.destroyed);
    EXPECT_EQ(director().scheduler().timerCount(), 0u);
    // Another node enters and runs, giving a timer or action left behind by the freed node a
    // chance to show itself.
    scene->addChild(ze::Node::create());
    frames(5);
    EXPECT_FALSE(fired);
}

}  // namespace
