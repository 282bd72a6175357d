// A treatment's fade step and settle, the second-finger rule, and the spas' shower.
#include "activities/kit/shower.h"
#include "activities/kit/tool.h"
#include "activities/kit/treatment.h"

#include <vector>

#include "engine/core/action/action.h"
#include "engine/core/scene/sprite.h"
#include "kit_fixture.h"

namespace {

class TreatmentTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        writeImage("target.png", 20, 20);
    }
};

// One step fades by its delta in 0.05 s, kept within 0..255: an opacity that wrapped
// round would make a target jump from full to gone.
TEST_F(TreatmentTest, AStepFadesByItsDeltaWithinTheOpacityRange) {
    struct Case {
        int from, delta, to;
    };
    for (const Case c : {Case{0, 50, 50}, Case{230, 50, 255}, Case{100, -25, 75}, Case{10, -25, 0}}) {
        SCOPED_TRACE(std::to_string(c.from) + " by " + std::to_string(c.delta));
        ze::Sprite* target = sprite("target.png", {100, 100});
        target->setOpacity(static_cast<uint8_t>(c.from));
        kit::fadeBy(target, c.delta);
        frames(framesFor(0.05) + 1);
        EXPECT_EQ(target->opacity(), c.to);
        EXPECT_EQ(target->numberOfRunningActions(), 0U);
    }
    kit::fadeBy(nullptr, 10);
    kit::settle(nullptr, 10);
}

// Settling a finished step stops every fade still running, however many overlap, so
// none pulls the target back; the target's other actions (a water drop's trickle) go on.
TEST_F(TreatmentTest, SettleStopsTheFadesAndNothingElse) {
    ze::Sprite* drop = sprite("target.png", {100, 100});
    drop->runAction(ze::act::moveTo(1.0f, {300, 100}));
    for (int step = 0; step < 3; ++step) {
        kit::fadeBy(drop, -25);
        frames(1);
    }
    kit::settle(drop, 255);
    EXPECT_EQ(drop->numberOfRunningActions(), 1U);
    frames(framesFor(1.0));
    EXPECT_EQ(drop->opacity(), 255);
    EXPECT_EQ(drop->position(), ze::Vec2(300, 100));
}

// A second finger about to take a piece puts the held one back first: the screen's
// number is cleared before its release runs, and nothing is released otherwise.
TEST(PutBackBeforeTaking, ReleasesTheHeldPieceOnlyWhenAnotherIsTaken) {
    struct Case {
        int32_t held;
        bool aboutToTake;
        std::vector<int32_t> released;
        int32_t heldAfter;
    };
    for (const Case& c : {Case{3, true, {3}, 0}, Case{3, false, {}, 3}, Case{0, true, {}, 0}}) {
        int32_t held = c.held;
        std::vector<int32_t> released;
        kit::putBackBeforeTaking(held, c.aboutToTake, [&](int32_t piece) {
            EXPECT_EQ(held, 0);
            released.push_back(piece);
        });
        EXPECT_EQ(released, c.released);
        EXPECT_EQ(held, c.heldAfter);
    }
}

class ShowerTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        writeImage("shower.png", 60, 60);
        writeImage("probe.png", 100, 100);
    }
};

// The shower rinses 125 to the finger's left and is drawn 100 above it; its water falls
// from 175 above the finger; its sound loops until the release stops every effect, and
// then it slides home and its water is parked out of sight.
TEST_F(ShowerTest, CarriedWateredAndReleased) {
    const ze::Vec2 home{200, 100};
    ze::Sprite* icon = sprite("shower.png", home);
    ze::Sprite* probe = sprite("probe.png", {0, 0});
    ze::Sprite* water = sprite("probe.png", {0, 0});
    const kit::DragTool shower = kit::showerTool(icon, home, probe);
    kit::startShowerSound();
    EXPECT_EQ(countTrace("audio effect-play \"Shower.mp3\" loop"), 1);
    const ze::Vec2 finger{400, 500};
    shower.follow(finger);
    kit::pourAbove(water, finger);
    EXPECT_EQ(icon->position(), ze::Vec2(399, 600));
    EXPECT_EQ(probe->position(), ze::Vec2(275, 501));
    EXPECT_FLOAT_EQ(probe->scaleX(), 0.8f);
    EXPECT_EQ(water->position(), ze::Vec2(400, 675));

    kit::releaseShower(shower, water);
    EXPECT_EQ(countTrace("audio effects-stop"), 1);
    EXPECT_GE(water->position().x, 9000);
    EXPECT_GE(water->position().y, 9000);
    frames(framesFor(kit::kSlideHomeSeconds) + 1);
    EXPECT_EQ(icon->position(), home);
}

}  // namespace
