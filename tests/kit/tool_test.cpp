// The draggable tool: pick-up rule, following with a probe, box overlap, slide home.
#include "activities/kit/tool.h"
#include "screens/screen_helpers.h"

#include "engine/core/scene/sprite.h"
#include "kit_fixture.h"
#include "state/state.h"

namespace {

class ToolTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        writeImage("tool.png", 60, 40);
        writeImage("probe.png", 100, 100);
        writeImage("target.png", 20, 20);
    }
};

const ze::Vec2 kHome{200, 100};
const ze::Vec2 kAway{400, 500};

TEST_F(ToolTest, PickableMarkerIsExactly255) {
    ze::Sprite* tool = sprite("tool.png", kHome);
    kit::setPickable(tool, false);
    EXPECT_EQ(tool->opacity(), 254);
    EXPECT_FALSE(kit::isPickable(tool));
    EXPECT_FALSE(kit::DragTool(tool, tool, kHome).canPick(kHome));
    kit::setPickable(tool, true);
    EXPECT_EQ(tool->opacity(), 255);
    EXPECT_TRUE(kit::DragTool(tool, tool, kHome).canPick(kHome));
    EXPECT_FALSE(kit::DragTool(tool, tool, kHome).canPick({kHome.x + 31, kHome.y}));  // box is 60 wide
    EXPECT_FALSE(kit::isPickable(nullptr));
    EXPECT_FALSE(kit::DragTool().canPick(kHome));
}

// A tool is not pickable while it slides home.
TEST_F(ToolTest, NotPickableWhileSlidingHome) {
    ze::Sprite* icon = sprite("tool.png", kHome);
    screen->tools.push_back(kit::DragTool(icon, icon, kHome));
    useSpaHandlers();

    down(1, kHome);
    EXPECT_EQ(screen->selected, 1);
    move(1, kAway);
    EXPECT_EQ(icon->position(), kAway);
    up(1, kAway);
    EXPECT_EQ(screen->selected, 0);
    EXPECT_TRUE(screen->tools[0].isSliding());

    // Where it stands now, at once and halfway home, a touch picks nothing.
    down(2, kAway);
    up(2, kAway);
    frames(6);
    const ze::Vec2 halfway = icon->position();
    EXPECT_GT(halfway.x, kHome.x);
    EXPECT_LT(halfway.x, kAway.x);
    EXPECT_FALSE(screen->tools[0].canPick(halfway));
    down(3, halfway);
    EXPECT_EQ(screen->selected, 0);
    up(3, halfway);

    // Home after 0.2 s, and pickable again.
    frames(framesFor(0.2) - 6);
    EXPECT_EQ(icon->position(), kHome);
    EXPECT_FALSE(screen->tools[0].isSliding());
    down(4, kHome);
    EXPECT_EQ(screen->selected, 1);
}

// A finger cancelled rather than lifted slides the tool home too.
TEST_F(ToolTest, CancelledFingerSlidesToolHome) {
    ze::Sprite* icon = sprite("tool.png", kHome);
    screen->tools.push_back(kit::DragTool(icon, icon, kHome).withLift(300, 250));
    useSpaHandlers();

    down(1, kHome);
    move(1, kAway);
    EXPECT_EQ(icon->globalZOrder(), 300);
    cancelAll();
    EXPECT_EQ(screen->endedCalls, 1);
    EXPECT_EQ(screen->selected, 0);
    EXPECT_EQ(icon->globalZOrder(), 250);
    EXPECT_TRUE(screen->tools[0].isSliding());
    EXPECT_FALSE(screen->tools[0].canPick(kAway));
    frames(framesFor(0.2));
    EXPECT_EQ(icon->position(), kHome);
    EXPECT_TRUE(screen->tools[0].canPick(kHome));
    // The cancelled finger is gone: lifting it later ends nothing more.
    up(1, kAway);
    EXPECT_EQ(screen->endedCalls, 1);
}

// The probe is set first (scale, then place), the carried node follows at its offset, and
// the hit area is the probe's box; the pick test looks at the icon only.
TEST_F(ToolTest, FollowsWithProbeAndHitsByBoxOverlap) {
    ze::Sprite* icon = sprite("tool.png", kHome);
    ze::Sprite* sub = sprite("tool.png", {260, 120});
    ze::Sprite* probe = sprite("probe.png", {708, 60});
    probe->setGlobalZOrder(-300);
    const kit::DragTool tool = kit::DragTool(icon, sub, {260, 120}, screens::designOffset(0, 50))
                                   .withProbe(probe, 0.5f, screens::designOffset(-100, -20))
                                   .withLift(300, 299);
    tool.follow({300, 300});
    EXPECT_EQ(probe->scaleX(), 0.5f);
    EXPECT_EQ(probe->scaleY(), 0.5f);
    EXPECT_EQ(probe->position(), ze::Vec2(200, 280));  // box 175..225 x 255..305
    EXPECT_EQ(sub->position(), ze::Vec2(300, 350));
    EXPECT_EQ(sub->globalZOrder(), 300);
    EXPECT_EQ(icon->position(), kHome);
    EXPECT_EQ(tool.hitArea(), probe);

    ze::Sprite* target = sprite("target.png", {200, 280});
    EXPECT_TRUE(tool.hits(target));
    target->setPosition(235, 280);  // box 225..245: touches the probe's edge
    EXPECT_TRUE(tool.hits(target));
    target->setPosition(236, 280);
    EXPECT_FALSE(tool.hits(target));
    EXPECT_FALSE(tool.hits(nullptr));

    // Without a probe the carried node's box is the hit area; withHitArea overrides it.
    const kit::DragTool plain(icon, sub, {260, 120});
    EXPECT_EQ(plain.hitArea(), sub);
    target->setPosition(300, 350);
    EXPECT_TRUE(plain.hits(target));
    ze::Node* emitterLike = ze::Node::create();  // no size: an empty box at its position
    emitterLike->setPosition(300, 350);
    screen->addChild(emitterLike);
    const kit::DragTool steam = kit::DragTool(icon, icon, kHome).withHitArea(emitterLike);
    EXPECT_EQ(steam.hitArea(), emitterLike);
    EXPECT_TRUE(steam.hits(target));
    emitterLike->setPosition(320, 350);
    EXPECT_FALSE(steam.hits(target));

    // Release: the sub-tool slides home and gets its rest z-order; the icon itself runs
    // nothing, so it may be picked up again while the sub-tool slides.
    tool.slideHome();
    EXPECT_EQ(sub->globalZOrder(), 299);
    EXPECT_TRUE(tool.isSliding());
    EXPECT_TRUE(tool.canPick(kHome));
    frames(framesFor(0.2));
    EXPECT_EQ(sub->position(), ze::Vec2(260, 120));
}

TEST_F(ToolTest, DesignOffsetsFollowTheLayout) {
    screenSize = {1536, 1024};  // landscape of twice the width: scale x 1.5, y 4/3
    const ze::Vec2 o = screens::designOffset(-100, 30);
    EXPECT_FLOAT_EQ(o.x, -100 * 1536.0f / 1024);
    EXPECT_FLOAT_EQ(o.y, 30 * 1024.0f / 768);
}

TEST_F(ToolTest, SlideToAnotherPlaceAndNullCarried) {
    ze::Sprite* icon = sprite("tool.png", kHome);
    const kit::DragTool tool(icon, icon, kHome);
    tool.slideTo({9500, 9600});
    frames(framesFor(0.2));
    EXPECT_EQ(icon->position(), ze::Vec2(9500, 9600));
    // A tool that carries nothing can be picked and does nothing else.
    const kit::DragTool none(icon, nullptr, kHome);
    none.follow({1, 1});
    none.slideHome();
    EXPECT_FALSE(none.isSliding());
    EXPECT_EQ(none.hitArea(), nullptr);
}

}  // namespace
