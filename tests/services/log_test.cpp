/*
 * Checks the text of trace values, where log lines end up, and the replay of seeded random
 * numbers. The recorders install themselves when built and uninstall when destroyed, so the block
 * a recorder lives in decides which lines it sees. Debug lines go to the trace sink while there is
 * one and otherwise to the writer; notices go to the writer either way. Debug visibility and the
 * random seed are process-wide, so the tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <thread>

#include "capture.h"
#include "engine/core/base/log.h"
#include "engine/core/base/random.h"

namespace {

// Six significant digits are kept: 1234567 becomes 1.23457e+06, and 0.9f, slightly off once
// widened to double, still prints as 0.9. Negative zero keeps its sign.
TEST(TraceFormat, NumbersUsePercentG) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{1.0, "1"}, {0.0, "0"}, {0.5, "0.5"}, {-0.0, "-0"}, {0.016666668, "0.0166667"},
                 {1234567.0, "1.23457e+06"}, {0.9f, "0.9"}, {100.0, "100"}};
    for (const auto& c : cases) EXPECT_EQ(ze::trace::num(c.value), c.text) << c.value;
}

TEST(TraceFormat, BooleansAndQuotedNames) {
    EXPECT_EQ(ze::trace::boolean(true), "true");
    EXPECT_EQ(ze::trace::boolean(false), "false");
    EXPECT_EQ(ze::trace::quoted("tap button.mp3"), "\"tap button.mp3\"");
    EXPECT_EQ(ze::trace::quoted(""), "\"\"");
    // An inner quote must not end the name early for whoever reads the trace.
    EXPECT_EQ(ze::trace::quoted("a\"b\\c"), "\"a\\\"b\\\\c\"");
}

TEST(DebugLog, GoesToTraceWhenTracingElseToWriter) {
    zetest::LogRecorder log;
    {
        zetest::TraceRecorder trace;
        // A width of 3 pads 12 with one space, hence the gap after x= in the expected line.
        ze::debugLog("x=%3.0f,y=%3.0f", 12.4, 500.0);
        // The text's own leading space survives next to the one the recorder puts after the
        // channel, which makes two.
        ze::debugLog(" screen shot%s", "/tmp/Saved_Image.png");
        ASSERT_EQ(trace.lines.size(), 2u);
        EXPECT_EQ(trace.lines[0], "log x= 12,y=500");
        EXPECT_EQ(trace.lines[1], "log  screen shot/tmp/Saved_Image.png");
        EXPECT_TRUE(log.lines.empty());
    }
    // The inner block has ended and its recorder has cleared the sink, so the next lines go to the
    // writer.
    EXPECT_FALSE(ze::trace::enabled());
    ze::debugLog("Touch=%d", 3);
    // The inner line break becomes a space and the final one is dropped, keeping one call to one
    // line.
    ze::debugLog("two\nlines\n");
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0], "Touch=3");
    EXPECT_EQ(log.lines[1], "two lines");
}

TEST(DebugLog, NoticesAndPlatformLinesReachTheWriterEvenWhileTracing) {
    zetest::LogRecorder log;
    zetest::TraceRecorder trace;
    ze::notice("no audio device: sound is off");
    ze::platformLog("debug", "main", "native init %d", 1);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[0], "no audio device: sound is off");
    // Only parts of the platform line are matched, leaving the rest of its layout free.
    EXPECT_NE(log.lines[1].find("main: native init 1"), std::string::npos);
    EXPECT_NE(log.lines[1].find("debug"), std::string::npos);
    EXPECT_TRUE(trace.lines.empty());
}

// A window's quiet terminal: with debug lines off, the writer keeps the notices and the
// platform's other lines, and a trace sink still sees every debug line.
TEST(DebugLog, HiddenDebugLinesLeaveNoticesAndTheTraceAlone) {
    zetest::LogRecorder log;
    ze::showDebugLines(false);
    ze::debugLog("x=%3.0f,y=%3.0f", 12.4, 500.0);
    // Hidden too, being of debug level; the error below is kept, so three lines remain in the end.
    ze::platformLog("debug", "main", "native init %d", 1);
    ze::platformLog("error", "host", "class %s not found", "X");
    ze::notice("your picture is saved as %s", "a.png");
    {
        zetest::TraceRecorder trace;
        ze::debugLog("Touch=%d", 3);
        EXPECT_EQ(trace.lines, std::vector<std::string>{"log Touch=3"});
    }
    // Restored for the tests that follow, and the line after it proves that output is back.
    ze::showDebugLines(true);
    ze::debugLog("Touch=%d", 4);
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_NE(log.lines[0].find("host: class X not found"), std::string::npos);
    EXPECT_EQ(log.lines[1], "your picture is saved as a.png");
    EXPECT_EQ(log.lines[2], "Touch=4");
}

// The recorder appends without a lock of its own, so getting exactly 4 x 200 lines depends on the
// log calling its writer from one thread at a time.
TEST(DebugLog, LinesFromManyThreadsStayWhole) {
    zetest::LogRecorder log;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i) ze::debugLog("thread %d line %d", t, i);
        });
    }
    // All threads must finish before the lines are read here and before the recorder goes away.
    for (auto& th : threads) th.join();
    ASSERT_EQ(log.lines.size(), 800u);
    for (const auto& line : log.lines) EXPECT_EQ(line.rfind("thread ", 0), 0u) << line;
}

TEST(Random, SeededSequenceReplaysAndUnseededVaries) {
    ze::seedRandom(42);
    std::vector<uint32_t> first;
    for (int i = 0; i < 8; ++i) first.push_back(ze::random32());
    ze::seedRandom(42);
    // Each draw is matched by position, so the generator must restart at the beginning and not
    // merely give the same set of values.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(ze::random32(), first[i]);
    ze::seedRandom(43);
    EXPECT_NE(ze::random32(), first[0]);
    ze::unseedRandom();
    // Two unseeded draws of 8 values agreeing would mean the seed stuck.
    std::vector<uint32_t> a, b;
    for (int i = 0; i < 8; ++i) a.push_back(ze::random32());
    for (int i = 0; i < 8; ++i) b.push_back(ze::random32());
    EXPECT_NE(a, b);
}

}  // namespace
