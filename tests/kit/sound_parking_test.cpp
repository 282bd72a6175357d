// The rub-sound limiter and far-away parking.
#include "activities/kit/parking.h"
#include "activities/kit/rub_sound.h"

#include "engine/core/base/log.h"
#include "engine/core/base/random.h"
#include "kit_fixture.h"

namespace {

// RubSound plays this file when its constructor gets no name; the ownerless test below passes one
// and gets a different line.
const std::string kRubLine = "audio effect-play \"soap rub.mp3\" once";

using RubSoundTest = KitTest;

// Rubbing on every frame for 2 s starts the sound at 0, 0.5, 1.0 and 1.5 s: once per
// half second, under the screen's keyed timer "rub_Sound".
TEST_F(RubSoundTest, OneSoundPerHalfSecond) {
    kit::RubSound& rub = screen->rub;
    std::vector<int> playedAt;
    for (int frame = 0; frame < 120; ++frame) {
        // The rub comes before the frame is stepped, so the number stored is the count of frames
        // already played: 30 means 30 / 60 = 0.5 s.
        if (rub.rub()) playedAt.push_back(frame);
        frames(1);
    }
    EXPECT_EQ(playedAt, (std::vector<int>{0, 30, 60, 90}));
    EXPECT_EQ(countTrace(kRubLine), 4);
}

TEST_F(RubSoundTest, BusyUntilTheTimerClearsIt) {
    kit::RubSound& rub = screen->rub;
    EXPECT_FALSE(rub.busy());
    EXPECT_TRUE(rub.rub());
    EXPECT_TRUE(rub.busy());
    EXPECT_TRUE(screen->isScheduled("rub_Sound"));
    EXPECT_FALSE(rub.rub());
    // 29 frames fall one short of the half second. The rub refused here must not restart the wait,
    // or the next frame would not end it.
    frames(29);
    EXPECT_TRUE(rub.busy());
    EXPECT_FALSE(rub.rub());
    frames(1);
    EXPECT_FALSE(rub.busy());
    EXPECT_FALSE(screen->isScheduled("rub_Sound"));
    EXPECT_EQ(countTrace(kRubLine), 1);
    // The screen's own rub_Sound() may clear it too.
    EXPECT_TRUE(rub.rub());
    // No frame is stepped after the rub, so the call itself ends the wait, not the timer.
    rub.clear();
    EXPECT_FALSE(rub.busy());
}

TEST_F(RubSoundTest, WithoutAnOwnerNothingPlaysAndItSaysSoOnce) {
    std::vector<std::string> notices;
    ze::setLogWriter([&](std::string_view line) { notices.emplace_back(line); });
    kit::RubSound loose;
    EXPECT_FALSE(loose.rub());
    EXPECT_FALSE(loose.rub());
    // The writer holds a reference to the local vector, so it is removed before that goes out of
    // scope.
    ze::setLogWriter(nullptr);
    EXPECT_FALSE(loose.busy());
    EXPECT_EQ(countTrace(kRubLine), 0);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("attach"), std::string::npos) << notices[0];
    kit::RubSound other("other rub.mp3");
    other.attach(screen);
    EXPECT_TRUE(other.rub());
    EXPECT_EQ(countTrace("audio effect-play \"other rub.mp3\" once"), 1);
}

TEST(Parking, TwoFreshDrawsXFirst) {
    ze::seedRandom(7);
    // Declarators are evaluated left to right, so r1 to r4 are the raw draws in order. Seeding
    // with 7 again replays them for the two points.
    const uint32_t r1 = ze::random32(), r2 = ze::random32(), r3 = ze::random32(), r4 = ze::random32();
    ze::seedRandom(7);
    const ze::Vec2 first = kit::parkingPoint();
    const ze::Vec2 second = kit::parkingPoint();
    ze::unseedRandom();
    // The remainder is 0 to 999, so a draw of 12345 would give 9345.
    EXPECT_EQ(first, ze::Vec2(float(9000 + r1 % 1000), float(9000 + r2 % 1000)));
    EXPECT_EQ(second, ze::Vec2(float(9000 + r3 % 1000), float(9000 + r4 % 1000)));
    EXPECT_NE(first, second);
}

TEST(Parking, StaysFarAwayAndNullDrawsNothing) {
    for (int i = 0; i < 1000; ++i) {
        const ze::Vec2 p = kit::parkingPoint();
        ASSERT_GE(p.x, 9000);
        ASSERT_LE(p.x, 9999);
        ASSERT_GE(p.y, 9000);
        ASSERT_LE(p.y, 9999);
        ASSERT_EQ(p.x, float(int(p.x)));
    }
    ze::seedRandom(11);
    // Had this call drawn a number, the next point would be built from later draws and differ from
    // the one after reseeding.
    kit::park(nullptr);
    const ze::Vec2 p = kit::parkingPoint();
    ze::seedRandom(11);
    EXPECT_EQ(p, kit::parkingPoint());
    ze::unseedRandom();
}

}  // namespace
