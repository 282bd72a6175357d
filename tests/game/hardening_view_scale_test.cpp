// The host's view scale: only a ratio a banner can cause is taken, and a storm of
// reports costs at most one store write a frame and two log lines for its refusals.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "bridge/comman_bridge.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "state/settings.h"
#include "state/state.h"

namespace {

using Strings = std::vector<std::string>;

class ViewScaleHardening : public AppTest {
protected:
    void TearDown() override {
        ze::setLogWriter({});
        AppTest::TearDown();
    }
    void recordLog() {
        lines.clear();
        ze::setLogWriter([this](std::string_view line) { lines.emplace_back(line); });
    }
    [[nodiscard]] uint64_t storeWrites() const { return ze::Engine::get().store().fileWrites(); }
    Strings lines;
};

// A tiny ratio squashed the scene to nothing and touches came out as NaN; a ratio
// a float's rounding above 1 is the whole screen.
TEST_F(ViewScaleHardening, OnlyABannersRangeIsTakenAndTheLastGoodRatioStays) {
    constexpr float kRefused = -1;
    const struct {
        float ratio;
        const char* given;  // as the refusal names it
        float taken;
    } cases[] = {
        {FLT_TRUE_MIN, "1e-45", kRefused},
        {1e-38f, "1e-38", kRefused},
        {1e-7f, "1e-07", kRefused},
        {0.123f, "0.123", kRefused},
        {std::nextafter(kSmallestViewScale, 0.0f), "0.49999997", kRefused},
        {kSmallestViewScale, "", kSmallestViewScale},
        {1.0000001f, "", 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio);
        restart();
        ze::Scene* scene = runPlainScene();
        postResetViewScale(0.8f);
        seconds(1.2);
        recordLog();
        postResetViewScale(c.ratio);
        seconds(1.2);
        const float expected = c.taken == kRefused ? 0.8f : c.taken;
        EXPECT_EQ(viewScaleRatio, expected);
        EXPECT_EQ(scene->scaleY(), expected);
        EXPECT_EQ(storeOnDisk().getFloat(settings::kAdScaleRatio, -1), expected);
        if (c.taken == kRefused) {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_NE(lines[0].find(std::string("view scale ") + c.given + " from the host ignored"),
                      std::string::npos)
                << lines[0];
        } else {
            EXPECT_EQ(lines, Strings{});
        }
    }
}

// 1000 reports within one frame, then 100 in each of ten frames, half of them refused.
TEST_F(ViewScaleHardening, AStormIsSavedOnceAFrameAndItsRefusalsAreLoggedOnceWithACount) {
    const struct {
        const char* name;
        std::function<void(float)> report;
        uint64_t writesForTheFirstFrame;  // a call on the main thread saves at once, the rest next frame
    } ways[] = {
        {"posted from the host", postResetViewScale, 1},
        {"called on the main thread", onResetViewScale, 2},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        restart();
        ze::Scene* scene = runPlainScene();
        recordLog();
        float newest = 1;
        auto storm = [&](int reports) {
            for (int i = 0; i < reports; ++i) {
                if (i % 2 == 0) {
                    newest = 0.6f + 0.0001f * static_cast<float>(i);
                    way.report(newest);
                } else {
                    way.report(FLT_TRUE_MIN);
                }
            }
        };
        uint64_t before = storeWrites();
        storm(1000);
        frames(1);
        EXPECT_EQ(storeWrites() - before, way.writesForTheFirstFrame);
        EXPECT_EQ(lines.size(), 1u) << "the first refusal is told at once";
        for (int frame = 0; frame < 10; ++frame) {
            before = storeWrites();
            storm(100);
            frames(1);
            EXPECT_LE(storeWrites() - before, 1u) << "frame " << frame;
        }
        seconds(1.2);
        EXPECT_EQ(viewScaleRatio, newest);
        EXPECT_EQ(scene->scaleY(), newest);
        EXPECT_EQ(storeOnDisk().getFloat(settings::kAdScaleRatio, -1), newest);
        ASSERT_EQ(lines.size(), 2u) << "the rest are counted in one line after a quiet second";
        EXPECT_NE(lines[1].find("ignored 999 more times"), std::string::npos) << lines[1];
        EXPECT_NE(lines[1].find("the last 1e-45"), std::string::npos) << lines[1];
    }
}

}  // namespace
