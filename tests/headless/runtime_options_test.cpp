// Command-line options: what each flag sets, and the one line a bad one gets.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/app/frame_stats.h"
#include "engine/core/app/runtime_options.h"

namespace ze {
namespace {

// Builds an argv as main would get it, with a program name in slot 0. The insert has to come
// before the pointers are collected, since it moves the strings. There is no closing null pointer,
// so the parser must go by argc. The strings die on return, so the options must hold their own
// copies.
std::optional<RuntimeOptions> parseArgs(std::vector<std::string> args, std::string* error) {
    args.insert(args.begin(), "zenthora");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return parseRuntimeOptions(int(argv.size()), argv.data(), error);
}

TEST(RuntimeOptions, ReadsEveryFlag) {
    std::string error;
    auto o = parseArgs({"--headless", "--script", "a.zs", "--data", "/tmp/d", "--assets", "p1", "--assets", "Pack.ZIP",
                        "--assets", "p2", "--seed", "7", "--demo", "--frame-report", "--window", "384x512"},
                       &error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless && o->demo && o->frameReport);
    EXPECT_FALSE(o->help);
    EXPECT_EQ(o->scriptFile, "a.zs");
    EXPECT_EQ(o->dataDir, "/tmp/d");
    // --assets may be repeated: directories are kept in the order given, while "Pack.ZIP", given
    // between them, goes to assetArchive. Its capitals show that the ending is matched regardless
    // of case.
    EXPECT_EQ(o->assetDirs, (std::vector<std::string>{"p1", "p2"}));
    EXPECT_EQ(o->assetArchive, "Pack.ZIP");
    EXPECT_EQ(o->seed, 7u);
    EXPECT_EQ(o->window, Size(384, 512));
    // Stays unset because --frames cannot be combined with --script.
    EXPECT_FALSE(o->frames);
}

TEST(RuntimeOptions, DefaultsLeaveEverythingToTheCaller) {
    std::string error;
    auto o = parseArgs({}, &error);
    ASSERT_TRUE(o) << error;
    // Unset options are empty, not filled with a default value, so a caller can tell "not given"
    // from a given 0.
    EXPECT_FALSE(o->headless || o->scriptFile || o->dataDir || o->seed || o->window || o->frames);
    EXPECT_TRUE(o->assetDirs.empty());
    EXPECT_FALSE(o->assetArchive);
    // --frames alone is enough for --headless to have something to run.
    auto f = parseArgs({"--headless", "--frames", "600"}, &error);
    ASSERT_TRUE(f) << error;
    EXPECT_EQ(f->frames, 600u);
}

TEST(RuntimeOptions, RefusesUnknownFlagsAndBadValuesInOneLine) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // The messages are compared whole, so any change of wording has to be made here too. "12abc"
    // shows that a number with trailing text is refused, and "0x600" that a well-formed size with
    // a zero side is. The last three cases hold only valid flags and fail on how they are
    // combined.
    const Case cases[] = {
        {{"--fast"}, "unknown option '--fast' (see --help)"},
        {{"--assets", "a.zip", "--assets", "b.zip"},
         "bad value 'b.zip' for --assets: expected one archive (--assets a.zip was given already)"},
        {{"--headless", "--script"}, "--script needs a value: --script FILE"},
        {{"--seed", "-3"}, "bad value '-3' for --seed: expected a whole number of 0 or more, e.g. --seed 1"},
        {{"--seed", "12abc"}, "bad value '12abc' for --seed: expected a whole number of 0 or more, e.g. --seed 1"},
        {{"--window", "800"}, "bad value '800' for --window: expected width x height in pixels, e.g. --window 768x1024"},
        {{"--window", "0x600"}, "bad value '0x600' for --window: expected width x height in pixels, e.g. --window 768x1024"},
        {{"--headless", "--frames", "x"}, "bad value 'x' for --frames: expected a whole number of frames, e.g. --frames 600"},
        {{"--script", "a.zs"}, "--script plays in the headless runtime: add --headless"},
        {{"--headless"}, "--headless needs something to run: add --script FILE or --frames N"},
        {{"--headless", "--script", "a", "--frames", "3"}, "give either --script FILE or --frames N, not both"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        std::string error;
        EXPECT_FALSE(parseArgs(c.args, &error));
        EXPECT_EQ(error, c.message);
    }
}

TEST(RuntimeOptions, HelpWinsOverMissingPieces) {
    std::string error;
    // Without --help, this --headless would be refused for having nothing to run.
    auto o = parseArgs({"--headless", "--help"}, &error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->help);
}

// The nearest-rank percentile takes the sample at rank ceil(0.99 * n) in sorted order: rank 3 of
// {1, 3, 5} is 5, and rank 990 of 1000 is 990. An even count takes the mean of the two middle
// samples as its median, so {3, 1} gives 2. No samples give 0 for both.
TEST(FrameStats, MedianAndNearestRankPercentile) {
    struct Case {
        std::vector<double> samples;
        double median, p99;
    };
    std::vector<double> hundred, thousand;
    for (int i = 100; i >= 1; --i) hundred.push_back(i);  // unsorted on purpose
    for (int i = 1; i <= 1000; ++i) thousand.push_back(i);
    const Case cases[] = {
        {{}, 0, 0}, {{4}, 4, 4}, {{3, 1}, 2, 3}, {{5, 1, 3}, 3, 5}, {hundred, 50.5, 99}, {thousand, 500.5, 990},
    };
    // Copied for each round, so the table stays as written whatever is done to the samples.
    for (Case c : cases) {
        SCOPED_TRACE(c.samples.size());
        const TimeSummary s = summarize(c.samples);
        EXPECT_DOUBLE_EQ(s.median, c.median);
        EXPECT_DOUBLE_EQ(s.p99, c.p99);
    }
}

TEST(FrameStats, KeepsTheLatestFramesOnceFull) {
    FrameStats stats(3);
    // With room for three frames, 100 and 200 are pushed out and 1, 2, 3 remain. Drawing times are
    // ten times the logic times, so a median of 20 shows that the two series are kept apart.
    for (double v : {100.0, 200.0, 1.0, 2.0, 3.0}) stats.add(v, v * 10);
    EXPECT_EQ(stats.count(), 3u);
    EXPECT_DOUBLE_EQ(stats.logic().median, 2.0);
    EXPECT_DOUBLE_EQ(stats.logic().p99, 3.0);
    EXPECT_DOUBLE_EQ(stats.drawing().median, 20.0);
    EXPECT_GT(FrameStats::peakMemoryKiB(), 0);
    // A script's `measure` line: what came before is left out, what follows counts.
    stats.clear();
    EXPECT_EQ(stats.count(), 0u);
    stats.add(7, 70);
    EXPECT_EQ(stats.count(), 1u);
    // Had the old 2 and 3 survived the clear, the median would be 3.
    EXPECT_DOUBLE_EQ(stats.logic().median, 7.0);
}

}  // namespace
}  // namespace ze
