/*
 * Checks who hears touches and keys, in what order, and what happens when listeners or their nodes
 * change in the middle of it. The tests attach handlers to nodes of a scene, feed fingers and keys
 * through the fixture, and compare short strings in which each letter stands for one call.
 * One-by-one listeners hear a touch first and may claim and swallow it; the multi-touch listeners
 * then get a list of the fingers left to them. Order within a kind follows drawing, so the order
 * in which nodes are added and their z values decide the expected strings. Tests that loop over
 * cases reset the engine and call SetUp again before each one.
 */
#include <functional>
#include <string>
#include <vector>

#include "fixture.h"

using namespace ze;

namespace {

// Adds a new node under the parent with a local and a global z. The parent keeps it alive, so the
// returned pointer is good only as long as the node stays in the tree.
Node* child(Node* parent, int z = 0, float globalZ = 0) {
    Node* n = Node::create();
    n->setGlobalZOrder(globalZ);
    parent->addChild(n, z);
    return n;
}

}  // namespace

using DispatchTest = InputFixture;

// Every kind of listener hears in draw order, the node drawn on top first.
TEST_F(DispatchTest, ListenersHearInDrawOrderTopFirst) {
    using Listen = std::function<void(Node*, char)>;
    // build places nodes and gives each listener a letter; expected is the order in which those
    // letters must be heard, top node first.
    struct Case {
        const char* name;
        std::function<void(Node* scene, const Listen&)> build;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"later sibling is on top",
         [](Node* s, const Listen& l) {
             l(child(s), 'A');
             l(child(s), 'B');
         },
         "BA"},
        {"higher local z is on top",
         [](Node* s, const Listen& l) {
             // 'A' is added first and would lie beneath by order alone, so its local z of 1 is
             // what lifts it above 'B'.
             l(child(s, 1), 'A');
             l(child(s, 0), 'B');
         },
         "AB"},
        {"global z beats tree order",
         [](Node* s, const Listen& l) {
             // Global z is compared first: 5 against 0 puts 'A' on top, although 'B' has the
             // higher local z of 9.
             l(child(s, 0, 5), 'A');
             l(child(s, 9), 'B');
         },
         "AB"},
        {"negative global z is beneath",
         [](Node* s, const Listen& l) {
             l(child(s), 'A');
             l(child(s, 0, -1), 'B');
         },
         "AB"},
        {"parent above its negative-z child",
         [](Node* s, const Listen& l) {
             // A child with negative local z is drawn before its parent, so the parent lies on top
             // and hears first.
             Node* p = child(s);
             l(p, 'P');
             l(child(p, -1), 'C');
         },
         "PC"},
        {"child above its parent",
         [](Node* s, const Listen& l) {
             Node* p = child(s);
             l(p, 'P');
             l(child(p, 0), 'C');
         },
         "CP"},
        {"a subtree is placed by its root's z",
         [](Node* s, const Listen& l) {
             // The -5 counts only among the children of x. Between the siblings x with z 1 and 'B'
             // with z 0, x wins, and its child goes with it.
             Node* x = child(s, 1);
             l(child(x, -5), 'A');
             l(child(s, 0), 'B');
         },
         "AB"},
        {"overlay above the scene, whatever the scene's global z",
         [](Node* s, const Listen& l) {
             l(child(s, 0, 100), 'S');
             Node* overlay = Node::create();
             // The overlay is set on the director and is no child of the scene, so even a global z
             // of 100 inside the scene does not rise above it.
             Engine::get().director().setOverlay(overlay);
             l(child(overlay), 'O');
         },
         "OS"},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::reset();
        SetUp();
        std::string single, multi, keys;
        // Each node gets all three kinds of listener under one letter, so a single tap and a
        // single key release test the order for every kind.
        c.build(scene, [&](Node* owner, char name) {
            TouchOneByOneHandlers one;
            one.began = [&single, name](Touch&) {
                single += name;
                // Refusing the touch lets it travel on. The listener is registered as swallowing,
                // so a claim here would keep the touch from the nodes below and from the
                // multi-touch listeners.
                return false;
            };
            input().addTouchOneByOne(owner, one, true);
            TouchesHandlers all;
            all.began = [&multi, name](const std::vector<Touch*>&) { multi += name; };
            input().addTouchAllAtOnce(owner, all);
            KeyHandlers k;
            k.released = [&keys, name](KeyCode) { keys += name; };
            input().addKeyboard(owner, k);
        });
        tap({10, 10});
        input().keyReleased(KeyCode::Back);
        EXPECT_EQ(single, c.expected);
        EXPECT_EQ(multi, c.expected);
        EXPECT_EQ(keys, c.expected);
    }
}

TEST_F(DispatchTest, OnlyEnabledListenersOfNodesOnStageHear) {
    std::string heard;
    auto listen = [&](Node* owner, char name) {
        TouchesHandlers all;
        all.began = [&heard, name](const std::vector<Touch*>&) { heard += name; };
        return input().addTouchAllAtOnce(owner, all);
    };
    // The node has no parent, so the RefPtr is what keeps it alive. Its listener is registered and
    // enabled, yet 'X' is never heard because the node is not on stage.
    RefPtr<Node> offStage(Node::create());
    listen(offStage.get(), 'X');
    listen(addNode(), 'A');
    const ListenerId b = listen(addNode(), 'B');

    input().setListenerEnabled(b, false);
    tap({1, 1});
    EXPECT_EQ(heard, "A");

    input().setListenerEnabled(b, true);
    tap({1, 1});
    // The first tap gave "A". The second adds "BA", because B was added later, lies on top and
    // hears first again once enabled.
    EXPECT_EQ(heard, "ABA");
}

// What each listener hears of one finger, given whether the top one-by-one listener
// claims and swallows. Listeners: top one-by-one T, lower one-by-one L (claims, no swallowing),
// multi-touch M on the very top node (one-by-one still hears first).
TEST_F(DispatchTest, ClaimedAndSwallowedTouches) {
    // The strings collect one letter per call: b for began, m for moved, e for ended.
    struct Case {
        bool topClaims, topSwallows;
        std::string top, lower, multi;
    };
    // Swallowing takes effect only with a claim: a top listener that refuses hears just its "b",
    // and the others get the whole touch whatever its swallow flag says. With a claim but no
    // swallowing, all three hear everything.
    const std::vector<Case> cases = {
        {true, true, "bme", "", ""},
        {true, false, "bme", "bme", "bme"},
        {false, true, "b", "bme", "bme"},
        {false, false, "b", "bme", "bme"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "claims " << c.topClaims << " swallows " << c.topSwallows);
        Engine::reset();
        SetUp();
        std::string top, lower, multi, order;
        // The result of began is the claim. A listener that returns false gets no moved or ended
        // for that finger.
        auto oneByOne = [&](Node* owner, std::string& log, char who, bool claims, bool swallow) {
            TouchOneByOneHandlers h;
            h.began = [&log, &order, who, claims](Touch&) {
                log += 'b';
                order += who;
                return claims;
            };
            h.moved = [&log](Touch&) { log += 'm'; };
            h.ended = [&log](Touch&) { log += 'e'; };
            input().addTouchOneByOne(owner, h, swallow);
        };
        Node* lowerNode = addNode();
        Node* topNode = addNode();
        // Added last, so this node is drawn above the other two. The check that order starts with
        // 'T' then shows that one-by-one listeners come before multi-touch ones even from a lower
        // node.
        Node* multiNode = addNode();
        oneByOne(lowerNode, lower, 'L', true, false);
        oneByOne(topNode, top, 'T', c.topClaims, c.topSwallows);
        TouchesHandlers all;
        all.began = [&multi, &order](const std::vector<Touch*>&) {
            multi += 'b';
            order += 'M';
        };
        all.moved = [&multi](const std::vector<Touch*>&) { multi += 'm'; };
        all.ended = [&multi](const std::vector<Touch*>&) { multi += 'e'; };
        input().addTouchAllAtOnce(multiNode, all);

        down(1, {5, 5});
        move(1, {6, 6});
        up(1, {7, 7});
        EXPECT_EQ(top, c.top);
        EXPECT_EQ(lower, c.lower);
        EXPECT_EQ(multi, c.multi);
        EXPECT_EQ(order.front(), 'T');
        EXPECT_EQ(input().activeTouchCount(), 0u);
    }
}

// A swallowing key listener on top keeps its keys from those beneath; one that does
// not swallow passes them on.
TEST_F(DispatchTest, SwallowingKeyListenerKeepsKeysFromThoseBeneath) {
    for (bool swallow : {true, false}) {
        SCOPED_TRACE(swallow ? "swallows" : "passes on");
        Engine::reset();
        SetUp();
        std::string heard;
        auto listen = [&heard](Node* owner, char who, bool swallows) {
            KeyHandlers h;
            // Adding 'a' - 'A' turns the letter into lower case, so 't' is a press and 'T' a
            // release heard by the same listener.
            h.pressed = [&heard, who](KeyCode) { heard += char(who + ('a' - 'A')); };
            h.released = [&heard, who](KeyCode) { heard += who; };
            input().addKeyboard(owner, h, swallows);
        };
        listen(addNode(), 'L', false);
        listen(addNode(), 'T', swallow);
        input().keyPressed(KeyCode::Back);
        input().keyReleased(KeyCode::Back);
        // Press and release are each swallowed on their own, so the lower listener hears neither.
        // Without swallowing, each event goes from top to bottom: "tl", then "TL".
        EXPECT_EQ(heard, swallow ? "tT" : "tlTL");
    }
}

TEST_F(DispatchTest, MultiTouchListGivesFingersDownInOrderWithTheLiftedOneLast) {
    std::vector<std::vector<int>> ended;
    std::vector<Vec2> lastEnded;
    TouchesHandlers all;
    all.ended = [&](const std::vector<Touch*>& touches) {
        std::vector<int> ids;
        for (Touch* t : touches) ids.push_back(t->id);
        ended.push_back(ids);
        lastEnded.push_back(touches.back()->location());
    };
    std::vector<int> lastBegan;
    all.began = [&](const std::vector<Touch*>& touches) { lastBegan.push_back(touches.back()->id); };
    input().addTouchAllAtOnce(addNode(), all);

    // A swallowing menu-like listener holds finger 9: multi-touch lists never show it.
    TouchOneByOneHandlers grab;
    // Claims finger 9 only. Fingers 4 and 7 are refused and so pass on to the multi-touch
    // listener.
    grab.began = [](Touch& t) { return t.id == 9; };
    input().addTouchOneByOne(addNode(), grab, true);

    down(9, {1, 1});
    down(4, {10, 10});
    down(7, {20, 20});
    // The count includes the swallowed finger 9, while the multi-touch lists below leave it out.
    EXPECT_EQ(input().activeTouchCount(), 3u);
    EXPECT_EQ(lastBegan, (std::vector<int>{4, 7}));

    move(7, {25, 30});
    up(7, {26, 31});
    up(4, {11, 12});
    ASSERT_EQ(ended.size(), 2u);
    // The lifted finger 7 is still in its own ended list, after finger 4 which stays down. The
    // next list holds only 4, as 7 is gone by then.
    EXPECT_EQ(ended[0], (std::vector<int>{4, 7}));
    EXPECT_EQ(lastEnded[0], (Vec2{26, 31}));
    EXPECT_EQ(ended[1], (std::vector<int>{4}));
    EXPECT_EQ(lastEnded[1], (Vec2{11, 12}));
    // Finger 9 has not been lifted, so one touch remains.
    EXPECT_EQ(input().activeTouchCount(), 1u);
}

TEST_F(DispatchTest, ListenersAddedOrRemovedDuringDispatch) {
    std::string heard;
    Node* low = addNode();
    Node* top = addNode();
    // The ids are declared before the handlers that capture them by reference. topId gets its
    // value only after its handler has been handed over, and the handler reads it when the tap
    // arrives.
    ListenerId lowId = 0, topId = 0, lateId = 0;

    TouchOneByOneHandlers lowH;
    lowH.began = [&](Touch&) {
        heard += 'L';
        return true;
    };
    lowH.ended = [&](Touch&) { heard += 'l'; };
    lowId = input().addTouchOneByOne(low, lowH, false);

    TouchOneByOneHandlers topH;
    topH.began = [&](Touch&) {
        heard += 'T';
        // Removes the lower one and itself, and adds a new one: none of them may run now.
        input().removeListener(lowId);
        input().removeListener(topId);
        // This listener sits on the same node and would normally hear the touch right after the
        // one-by-one listeners. It must wait for the next touch, because it joined while this one
        // was being dispatched.
        TouchesHandlers late;
        late.began = [&](const std::vector<Touch*>&) { heard += 'N'; };
        lateId = input().addTouchAllAtOnce(top, late);
        return false;
    };
    topId = input().addTouchOneByOne(top, topH, false);

    tap({1, 1});
    EXPECT_EQ(heard, "T");
    // Both one-by-one listeners are gone, and the late one is the one counted. The second tap then
    // reaches it and adds 'N'.
    EXPECT_EQ(input().listenerCount(), 1u);

    tap({1, 1});
    EXPECT_EQ(heard, "TN");
    EXPECT_NE(lateId, 0u);
}

TEST_F(DispatchTest, ClaimerRemovedWhileItHoldsATouchHearsNoMore) {
    std::string heard;
    ListenerId id = 0;
    TouchOneByOneHandlers h;
    h.began = [&](Touch&) { return true; };
    h.moved = [&](Touch&) { heard += 'm'; };
    h.ended = [&](Touch&) { heard += 'e'; };
    id = input().addTouchOneByOne(addNode(), h, true);

    down(1, {1, 1});
    move(1, {2, 2});
    // The finger is still down and claimed here. Its next move and its lift must go to nobody,
    // which leaves the single 'm' from before the removal.
    input().removeListener(id);
    move(1, {3, 3});
    up(1, {3, 3});
    EXPECT_EQ(heard, "m");
}

// A handler that removes its own node, or a node whose listener comes later in the
// same dispatch: nothing of a removed node is called again (checked under ASan).
TEST_F(DispatchTest, OwnerRemovedDuringDispatchIsNeverCalledAgain) {
    std::string heard;
    Node* victim = addNode();
    // The z of 1 puts this node above victim, so its handler runs first and can remove victim
    // before victim's listener has its turn.
    Node* self = addNode(nullptr, 1);

    TouchesHandlers victimH;
    victimH.began = [&](const std::vector<Touch*>&) { heard += 'V'; };
    input().addTouchAllAtOnce(victim, victimH);
    KeyHandlers victimKeys;
    victimKeys.released = [&](KeyCode) { heard += 'k'; };
    input().addKeyboard(victim, victimKeys);

    TouchOneByOneHandlers selfH;
    selfH.began = [&, self](Touch&) {
        heard += 'S';
        self->removeFromParent();
        victim->removeFromParent();
        self->setTag(7);  // still alive: the dispatcher holds it until the handler returns
        // The claim comes from a node that has already left the tree, so the move and the lift
        // that follow must not reach it.
        return true;
    };
    selfH.moved = [&](Touch&) { heard += 'm'; };
    selfH.ended = [&](Touch&) { heard += 'e'; };
    TouchesHandlers selfAll;
    selfAll.began = [&](const std::vector<Touch*>&) { heard += 'A'; };
    input().addTouchOneByOne(self, selfH, false);
    input().addTouchAllAtOnce(self, selfAll);

    Node* keyOwner = addNode();
    KeyHandlers ownKeys;
    // The pointer is captured by value. The handler uses the node after removing it, which works
    // because the node is kept alive until the handler returns.
    ownKeys.released = [&, keyOwner](KeyCode) {
        keyOwner->removeFromParent();
        keyOwner->setTag(7);
        heard += 'K';
    };
    input().addKeyboard(keyOwner, ownKeys);

    frames(1);  // the scene is the nodes' only owner now
    down(1, {1, 1});
    move(1, {2, 2});
    up(1, {2, 2});
    // The first release removes keyOwner from inside its own handler and gives 'K'. The second
    // finds no listener, so the letter appears once.
    input().keyReleased(KeyCode::Back);
    input().keyReleased(KeyCode::Back);
    EXPECT_EQ(heard, "SK");
    // Five listeners were added on three nodes and none was removed by id: they went with their
    // owners.
    EXPECT_EQ(input().listenerCount(), 0u);
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(DispatchTest, PauseCancelsFingersAndDropsInput) {
    std::string heard;
    TouchOneByOneHandlers h;
    h.began = [&](Touch&) {
        heard += 'b';
        return true;
    };
    h.ended = [&](Touch&) { heard += 'e'; };
    h.cancelled = [&](Touch&) { heard += 'c'; };
    input().addTouchOneByOne(addNode(), h, true);
    KeyHandlers k;
    // The '?' would show up in the string if a key other than Back got through.
    k.released = [&](KeyCode key) { heard += key == KeyCode::Back ? 'K' : '?'; };
    input().addKeyboard(addNode(), k);

    down(1, {1, 1});
    input().setPaused(true);
    // Pausing cancels finger 1 at once, which gives the 'c', and forgets it, so the count drops to
    // 0 before the finger is lifted.
    EXPECT_EQ(input().activeTouchCount(), 0u);
    // Input during the pause is dropped, not kept for later: neither this finger nor the key below
    // is heard after resuming.
    down(2, {1, 1});
    input().keyReleased(KeyCode::Back);
    input().setPaused(false);
    // The finger that was down before the pause ends on nothing.
    up(1, {1, 1});
    input().keyReleased(KeyCode::Back);
    EXPECT_EQ(heard, "bcK");
}

TEST_F(DispatchTest, TouchLocationsAreDrawingCoordinates) {
    auto view = std::make_unique<View>("half", Size{384, 512});
    // The view is half the design size in both directions, so a view point is doubled, and y is
    // turned over because view y runs down while drawing y runs up.
    view->setDesignResolution({768, 1024}, View::Policy::StretchToFill);
    director().setView(std::move(view));
    std::vector<Vec2> seen;
    TouchOneByOneHandlers h;
    h.began = [&](Touch& t) {
        seen.push_back(t.location());
        return true;
    };
    h.ended = [&](Touch& t) {
        seen.push_back(t.location());
        seen.push_back(t.previousLocation());
        seen.push_back(t.startLocation());
    };
    input().addTouchOneByOne(addNode(), h, true);
    // These points are in view coordinates. {10, 0} becomes {20, 1024}, {20, 256} becomes {40,
    // 512} and {30, 512} becomes {60, 0}. At the lift, the previous location is the one from the
    // move, and the start is still the one from the press.
    input().touchDown(1, {10, 0});
    input().touchMove(1, {20, 256});
    input().touchUp(1, {30, 512});
    EXPECT_EQ(seen, (std::vector<Vec2>{{20, 1024}, {60, 0}, {40, 512}, {20, 1024}}));
}
