// Kit pieces whose nodes leave the scene are never touched again: the kit's actions and
// timers live on the nodes and die with them. Run under AddressSanitizer (make
// test-asan) a use after free fails the test; the counts below check it without.
#include "activities/kit/kit.h"

#include "engine/core/action/action_manager.h"
#include "engine/core/app/engine.h"
#include "engine/core/sched/scheduler.h"
#include "engine/core/scene/scroll_view.h"
#include "engine/core/scene/sprite.h"
#include "kit_fixture.h"

namespace {

class LifetimeTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        writeImage("tool.png", 60, 40);
        writeImage("arrow.png", 80, 80);
        writeImage("panel.png", 200, 800);
        writeImage("thumb.png", 100, 80);
    }
    // Everything of the kit busy at once on the screen: a tool sliding home, a page turn
    // (pulse and slide), a strip opening after a delay, the rub timer armed.
    void busyScreen() {
        ze::Node* holder = ze::Node::create();
        screen->addChild(holder);
        ze::Node* page = ze::Node::create();
        holder->addChild(page);
        ze::Node* page2 = ze::Node::create();
        holder->addChild(page2);
        ze::Sprite* icon = sprite("tool.png", {200, 100}, page);
        screen->tools.push_back(kit::DragTool(icon, icon, {200, 100}));
        screen->pages = kit::ToolPages(holder, sprite("arrow.png", {708, 60}), sprite("arrow.png", {60, 60}));
        screen->pages.addPage({icon});
        screen->pages.addPage({});
        screen->pages.setOnTurn([s = screen] { s->tools[0].slideHome(); });
        screen->pages.showFirstPage();
        ze::Sprite* panel = sprite("panel.png", {600, 500});
        screen->strip = kit::ThumbStrip::build(panel, std::vector<std::string>(8, "thumb.png"), {});
        screen->strip.close(0);
        frames(1);
        ASSERT_EQ(screen->pages.touchBegan({708, 60}), +1);
        screen->strip.open(0.5f, 0.2f);
        ASSERT_TRUE(screen->rub.rub());
        frames(3);
        ASSERT_TRUE(screen->tools[0].isSliding());
        ASSERT_TRUE(screen->pages.isSliding());
        ASSERT_EQ(ze::Engine::get().director().scheduler().timerCount(), 1u);
    }
};

TEST_F(LifetimeTest, ScreenRemovedWhileEverythingRuns) {
    busyScreen();
    screen->removeFromParent();  // the scene held the last reference: the screen is gone
    screen = nullptr;
    EXPECT_EQ(ze::Engine::get().director().scheduler().timerCount(), 0u);
    frames(90);  // past every slide, pulse, delay and the rub timer
    EXPECT_EQ(countTrace("audio effect-play \"soap rub.mp3\" once"), 1);
}

TEST_F(LifetimeTest, SceneReplacedWhileEverythingRuns) {
    busyScreen();
    ze::Engine::get().director().replaceScene(ze::Scene::create());
    frames(90);
    EXPECT_EQ(ze::Engine::get().director().scheduler().timerCount(), 0u);
    screen = nullptr;
}

TEST_F(LifetimeTest, ToolAndStripNodesRemovedWhileTheyMove) {
    busyScreen();
    ze::Node* icon = screen->tools[0].icon();
    ze::ScrollView* view = screen->strip.view();
    ze::ActionManager& actions = ze::Engine::get().director().actionManager();
    ASSERT_EQ(actions.count(icon), 1u);
    ASSERT_EQ(actions.count(view), 1u);
    icon->removeFromParent();
    view->removeFromParent();
    screen->tools.clear();
    screen->strip = {};
    frames(60);
    // The screen and its rub timer live on untouched.
    EXPECT_FALSE(screen->rub.busy());
    EXPECT_EQ(screen->pages.index(), 1);
}

}  // namespace
