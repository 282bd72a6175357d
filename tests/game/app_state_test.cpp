// The layout functions and the process-wide state.
#include <gtest/gtest.h>

#include <cstring>

#include "state/state.h"

namespace {

// The tests below write to process-wide variables. Resetting in TearDown, which runs after a
// failed assertion too, keeps one test's values out of the next.
class RestoresScreenSize : public ::testing::Test {
protected:
    void TearDown() override { resetProcessState(); }
};

TEST_F(RestoresScreenSize, LayoutFunctionsFollowTheScreenSizeAtEveryCall) {
    struct Case {
        float width, height;
        float x, y;
    };
    // The expected factors come from a design of 768 x 1024 upright and 1024 x 768 on its side:
    // 384 x 2048 gives 384/768 = 0.5 and 2048/1024 = 2. The 512 square divides by 1024 and 768.
    const Case cases[] = {
        {768, 1024, 1, 1},
        {384, 2048, 0.5f, 2},
        // Landscape, and a square counts as landscape too.
        {1024, 768, 1, 1},
        {2048, 384, 2, 0.5f},
        {512, 512, 0.5f, 512.0f / 768},
        {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        screenSize = {c.width, c.height};
        EXPECT_FLOAT_EQ(designScaleX(), c.x);
        EXPECT_FLOAT_EQ(designScaleY(), c.y);
        EXPECT_FLOAT_EQ(designScaleAvg(), (c.x + c.y) / 2);
    }
}

TEST_F(RestoresScreenSize, ProcessStateStartsAtItsInitialValues) {
    // Pointers to members let one list both set the fields and check them.
    int32_t Look::*const indices[] = {&Look::Blush_count,   &Look::Earing_count,   &Look::Eyeshdow_count,
                                      &Look::Eyeball_count, &Look::EyeLash_Count,  &Look::Hair_Count,
                                      &Look::Lip_Count,     &Look::Necklace_Count, &Look::Dress_count,
                                      &Look::Shoes_count,   &Look::Purse_count};
    int32_t chosen = 2;
    // The eleven fields get 2 to 12, none of them the initial 1, so a field the reset forgets
    // shows up.
    for (int32_t Look::*index : indices) look.*index = chosen++;
    screenSize = {768, 1024};
    isMusicOn = false;
    viewScaleRatio = 0.5f;
    isShareRunning = true;

    resetProcessState();
    for (int32_t Look::*index : indices) EXPECT_EQ(look.*index, 1);
    EXPECT_EQ(screenSize.width, 0.0f);
    EXPECT_EQ(screenSize.height, 0.0f);
    EXPECT_TRUE(isMusicOn);
    EXPECT_EQ(viewScaleRatio, 1.0f);
    EXPECT_FALSE(isShareRunning);
    EXPECT_STREQ(AppActivityClassName, ZEN_APP_ACTIVITY_CLASS);
}

}  // namespace
