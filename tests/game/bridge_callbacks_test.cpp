// The host's callbacks: the view scale squashing the running scene from its top
// edge, the share-done report, and both running only on the main thread.
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "bridge/comman_bridge.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "engine/headless/script_runner.h"
#include "hosts/script/script_callbacks.h"
#include "state/settings.h"
#include "state/state.h"

namespace {

using Strings = std::vector<std::string>;

// The tests share one path: a post function is called from the test, frames are run so that the
// main thread takes up the work, and then the globals, the scene, the stored settings and the
// trace are read.
class HostCallbacks : public AppTest {};

TEST_F(HostCallbacks, ViewScaleSquashesTheRunningSceneInOneSecondKeepingItsTopEdge) {
    for (float ratio : {0.9f, 1.0f}) {
        SCOPED_TRACE(testing::Message() << "ratio " << ratio);
        // Each ratio needs a fresh start: the check right after the report expects viewScaleRatio
        // to be 1 still, which the pass before has changed.
        restart();
        ze::Scene* scene = runPlainScene();
        const ze::Rect before = scene->boundingBox();

        postResetViewScale(ratio);
        EXPECT_EQ(viewScaleRatio, 1.0f) << "the steps wait for the main thread's next frame";
        EXPECT_TRUE(traced("log").empty());
        // The first frame takes up the posted report, and the next 30 are half a second of the
        // squash. For ratio 0.9 the scale should then be near (1 + 0.9) / 2 = 0.95.
        frames(1 + 30);
        EXPECT_NEAR(scene->scaleY(), (1.0f + ratio) / 2, 0.01f) << "half way after half a second";
        // That makes 62 frames in all, just past the full second, so the end values can be
        // compared without the wide tolerance used half way.
        frames(31);

        EXPECT_FLOAT_EQ(scene->scaleY(), ratio);
        EXPECT_FLOAT_EQ(scene->scaleX(), 1.0f);
        const ze::Rect after = scene->boundingBox();
        // Shrinking about any other line than the top edge would move maxY. With the top held and
        // the height multiplied by the ratio, the freed strip lies wholly at the bottom.
        EXPECT_FLOAT_EQ(after.maxY(), before.maxY());
        EXPECT_FLOAT_EQ(after.size.height, before.size.height * ratio);
        EXPECT_EQ(viewScaleRatio, ratio);
        // The fallback of -1 is no legal ratio, so a missing entry cannot pass for a stored one.
        EXPECT_EQ(storeOnDisk().getFloat(settings::kAdScaleRatio, -1), ratio);
        char line[64];
        std::snprintf(line, sizeof line, "SCALE AD = %f", static_cast<double>(ratio));
        EXPECT_EQ(traced("log"), Strings{line});
    }
}

TEST_F(HostCallbacks, TwoReportsWithinASecondEndAtTheLaterRatio) {
    // The second report comes 0.3 seconds into the first one's squash. Both orders are tried, so
    // neither the smaller nor the larger ratio can win merely by its size; the later one must.
    const float orders[][2] = {{0.8f, 0.5f}, {0.5f, 0.8f}};
    for (const auto& order : orders) {
        SCOPED_TRACE(testing::Message() << order[0] << " then " << order[1]);
        restart();
        ze::Scene* scene = runPlainScene();
        postResetViewScale(order[0]);
        seconds(0.3);
        postResetViewScale(order[1]);
        seconds(1.5);
        EXPECT_FLOAT_EQ(scene->scaleY(), order[1]);
        EXPECT_EQ(storeOnDisk().getFloat(settings::kAdScaleRatio, -1), order[1]);
    }
}

// The ratio only frees a strip at the bottom; anything outside (0, 1] would break
// the screen for good, so it is refused: one line, nothing stored, nothing scaled.
TEST_F(HostCallbacks, RatiosOutsideZeroToOneAreRefusedAndASaneOneStillWorksAfter) {
    // NAN fails every ordered comparison, so a check that only looks for "too small" or "too
    // large" lets it through. 1e39 is beyond the float range and strtof turns it into infinity,
    // and 1.0001 lies just above the upper limit.
    const float hostile[] = {NAN, INFINITY, -INFINITY, std::strtof("1e39", nullptr), 0.0f, -0.0f, -0.5f,
                             1.0001f, 1e9f};
    for (float ratio : hostile) {
        SCOPED_TRACE(testing::Message() << "ratio " << ratio);
        restart();
        ze::Scene* scene = runPlainScene();
        // A good ratio is applied first and given time to settle. The refused one then has
        // something to spoil: 0.8 differs from the initial 1, so falling back to the default would
        // be noticed as well.
        postResetViewScale(0.8f);
        seconds(1.2);
        // The good report has left its own store and log lines, which must not be counted against
        // the refused one.
        clearTrace();
        Strings lines;
        // The writer refers to `lines`, which lives only for this pass, so it is replaced again
        // before the pass ends.
        ze::setLogWriter([&](std::string_view line) { lines.emplace_back(line); });
        postResetViewScale(ratio);
        seconds(1.2);
        ze::setLogWriter({});
        EXPECT_EQ(lines.size(), 1u);
        EXPECT_TRUE(traced("store").empty());
        EXPECT_TRUE(traced("log").empty());
        EXPECT_EQ(viewScaleRatio, 0.8f);
        EXPECT_EQ(scene->scaleY(), 0.8f);
        EXPECT_EQ(storeOnDisk().getFloat(settings::kAdScaleRatio, -1), 0.8f);

        // The refused value must not block later reports, nor leave the scene at a scale from
        // which 0.9 cannot be reached.
        postResetViewScale(0.9f);
        seconds(1.2);
        EXPECT_EQ(scene->scaleY(), 0.9f);
        EXPECT_EQ(scene->scaleX(), 1.0f);
    }
}

TEST_F(HostCallbacks, OnlyTheSceneRunningAtTheReportIsScaled) {
    runPlainScene();
    postResetViewScale(0.7f);
    seconds(1.2);
    ze::Scene* later = ze::Scene::create();
    ze::Engine::get().director().replaceScene(later);
    frames(2);
    ASSERT_EQ(ze::Engine::get().director().runningScene(), later);
    // The new scene stands at full height although the ratio in force is 0.7: the report acts on
    // one scene and is not carried over to the next.
    EXPECT_EQ(later->scaleY(), 1.0f);
}

TEST_F(HostCallbacks, ViewScaleWithoutARunningSceneIsStillStoredAndLogged) {
    // No scene has been run in this test, so there is nothing to squash and a single frame is
    // enough for the rest.
    postResetViewScale(0.6f);
    frames(1);
    EXPECT_EQ(viewScaleRatio, 0.6f);
    EXPECT_EQ(storeOnDisk().getFloat(settings::kAdScaleRatio, -1), 0.6f);
    EXPECT_EQ(traced("log"), Strings{"SCALE AD = 0.600000"});
}

TEST_F(HostCallbacks, ShareDoneClearsTheFlagAndAlwaysLogs) {
    // The second pass reports with the flag already clear: it must stay clear, and the line is
    // still logged.
    for (bool running : {true, false}) {
        SCOPED_TRACE(running ? "while a share runs" : "with no share running");
        clearTrace();
        isShareRunning = running;
        postSaveShareCallback();
        EXPECT_EQ(isShareRunning, running) << "the steps wait for the main thread's next frame";
        frames(1);
        EXPECT_FALSE(isShareRunning);
        EXPECT_EQ(traced("log"), Strings{"Share Done"});
    }
}

TEST_F(HostCallbacks, ScriptsFireBothCallbacksAndBadArgumentsAreRefusedBeforeAnythingPlays) {
    runPlainScene();
    std::ostringstream trace, errors;
    {
        ze::ScriptRunner runner(trace, errors);
        // The argument checks are handed over apart from the callbacks, so the runner can refuse a
        // script without firing anything.
        runner.setHostCallbacks(bridge_script::callbacks(), bridge_script::argumentChecks());
        for (const char* bad : {"host resetViewScale abc\n", "host resetViewScale\n", "host saveShareCallback 1\n"}) {
            SCOPED_TRACE(bad);
            // The text of the script before is emptied out; otherwise its ":2:" would satisfy the
            // check for this one.
            errors.str("");
            EXPECT_FALSE(runner.runText(std::string("wait 0.1\n") + bad));
            EXPECT_NE(errors.str().find(":2:"), std::string::npos) << errors.str();
        }
        EXPECT_EQ(runner.frame(), 0u) << "a refused script plays nothing";

        isShareRunning = true;
        // The wait of 1.2 seconds keeps frames running until the one-second squash has ended.
        ASSERT_TRUE(runner.runText("host resetViewScale 0.75\nhost saveShareCallback\nwait 1.2\n"));
    }
    EXPECT_EQ(viewScaleRatio, 0.75f);
    EXPECT_FALSE(isShareRunning);
    EXPECT_FLOAT_EQ(ze::Engine::get().director().runningScene()->scaleY(), 0.75f);
    const std::string out = trace.str();
    EXPECT_NE(out.find("log SCALE AD = 0.750000"), std::string::npos) << out;
    EXPECT_NE(out.find("log Share Done"), std::string::npos) << out;
}

}  // namespace
