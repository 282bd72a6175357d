#include <gtest/gtest.h>

#include <cmath>

#include "capture.h"
#include "engine/core/services/store.h"

namespace {

class StoreTest : public ::testing::Test {
protected:
    std::string path() const { return dir.file("settings.txt"); }
    // A store that went through one complete flush with known values.
    void writeKnownStore() {
        ze::KeyValueStore store;
        store.open(path());
        store.setBool("isMusicOn", false);
        store.setBool("isGameLaunchFirstTime", true);
        store.setFloat("AdScaleRatio", 0.9f);
        ASSERT_TRUE(store.flush());
    }
    void expectKnownValues(const ze::KeyValueStore& store) {
        EXPECT_TRUE(store.contains("isMusicOn"));
        EXPECT_FALSE(store.getBool("isMusicOn", true));
        EXPECT_TRUE(store.getBool("isGameLaunchFirstTime"));
        EXPECT_EQ(store.getFloat("AdScaleRatio"), 0.9f);
    }
    zetest::ScratchDir dir;
};

TEST_F(StoreTest, RoundTripKeepsExactValuesAndMissingBoolReadsFalse) {
    ze::KeyValueStore store;
    store.open(path());
    EXPECT_FALSE(store.getBool("isGameLaunchFirstTime"));
    store.setBool("flag", true);
    const float awkward[] = {0.1f, 1.0f / 3, -0.0f, 1e-30f, 3.4e38f, 0.016666668f};
    for (size_t i = 0; i < std::size(awkward); ++i) store.setFloat("f" + std::to_string(i), awkward[i]);
    ASSERT_TRUE(store.flush());

    ze::KeyValueStore again;
    again.open(path());
    EXPECT_TRUE(again.getBool("flag"));
    EXPECT_FALSE(again.getBool("absent"));
    EXPECT_EQ(again.getFloat("absent", 7), 7);
    for (size_t i = 0; i < std::size(awkward); ++i) {
        EXPECT_EQ(again.getFloat("f" + std::to_string(i)), awkward[i]) << i;
    }
    EXPECT_TRUE(std::signbit(again.getFloat("f2")));
    // A key read as the other type gives the fallback rather than a converted value.
    EXPECT_EQ(again.getFloat("flag", 5), 5);
}

TEST_F(StoreTest, WritesStayInMemoryUntilFlush) {
    writeKnownStore();
    {
        ze::KeyValueStore store;
        store.open(path());
        store.setBool("isMusicOn", true);
        EXPECT_TRUE(store.getBool("isMusicOn"));
    }
    ze::KeyValueStore reread;
    reread.open(path());
    expectKnownValues(reread);
}

TEST_F(StoreTest, EverySetIsTraced) {
    zetest::TraceRecorder trace;
    ze::KeyValueStore store;
    store.open(path());
    store.setBool("isMusicOn", false);
    store.setFloat("AdScaleRatio", 1);
    store.setFloat("AdScaleRatio", 0.75f);
    const std::vector<std::string> expected = {"store isMusicOn false", "store AdScaleRatio 1",
                                               "store AdScaleRatio 0.75"};
    EXPECT_EQ(trace.lines, expected);
}

// A crash can leave a temporary file of any shape beside the store; the last
// completed flush must still be what loads, and the leftover must go.
TEST_F(StoreTest, CrashDuringFlushKeepsTheLastCompletedFlush) {
    const struct {
        const char* name;
        std::string leftover;
    } cases[] = {
        {"empty temporary", ""},
        {"temporary cut mid-line", "zenthora-store 1\nisMusicOn bool tr"},
        {"temporary cut at a line end", "zenthora-store 1\nisMusicOn bool true\n"},
        {"complete but never renamed", "zenthora-store 1\nisMusicOn bool true\nend\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeKnownStore();
        dir.write("settings.txt.tmp", c.leftover);
        ze::KeyValueStore store;
        store.open(path());
        expectKnownValues(store);
        EXPECT_FALSE(dir.exists("settings.txt.tmp"));
        EXPECT_FALSE(dir.exists("settings.txt.broken"));
    }
}

TEST_F(StoreTest, CrashBeforeTheFirstFlushStartsEmpty) {
    dir.write("settings.txt.tmp", "zenthora-store 1\nisMusicOn bool true\n");
    ze::KeyValueStore store;
    store.open(path());
    EXPECT_FALSE(store.contains("isMusicOn"));
    EXPECT_FALSE(dir.exists("settings.txt.tmp"));
}

TEST_F(StoreTest, DamagedFileIsKeptAsideWithOneLineAndDefaultsLoad) {
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"empty file", ""},
        {"foreign header", "<?xml version=\"1.0\"?>\n<map/>\n"},
        {"cut before the end mark", "zenthora-store 1\nisMusicOn bool true\n"},
        {"cut mid-line", "zenthora-store 1\nisMusicOn bool tr"},
        {"bad bool", "zenthora-store 1\nisMusicOn bool yes\nend\n"},
        {"bad float", "zenthora-store 1\nAdScaleRatio float 1.0x\nend\n"},
        {"infinite float", "zenthora-store 1\nAdScaleRatio float inf\nend\n"},
        {"unknown type", "zenthora-store 1\nname string Zoe\nend\n"},
        {"extra word", "zenthora-store 1\nisMusicOn bool true false\nend\n"},
        {"duplicate key", "zenthora-store 1\nisMusicOn bool true\nisMusicOn bool false\nend\n"},
        {"text after the end", "zenthora-store 1\nend\nisMusicOn bool true\n"},
        {"binary noise", std::string("\x89PNG\r\n\x1a\n\0\0", 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(dir.file("settings.txt.broken"));
        dir.write("settings.txt", c.content);
        zetest::LogRecorder log;
        ze::KeyValueStore store;
        store.open(path());
        EXPECT_FALSE(store.contains("isMusicOn"));
        EXPECT_FALSE(store.getBool("isMusicOn"));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("settings.txt.broken"), std::string::npos) << log.lines[0];
        EXPECT_EQ(dir.read("settings.txt.broken"), c.content);
        EXPECT_FALSE(dir.exists("settings.txt"));

        // The game goes on: the next flush writes a good file again.
        store.setBool("isMusicOn", true);
        ASSERT_TRUE(store.flush());
        ze::KeyValueStore reread;
        reread.open(path());
        EXPECT_TRUE(reread.getBool("isMusicOn"));
    }
}

TEST_F(StoreTest, FlushIntoAnUnwritablePlaceFailsWithOneLine) {
    zetest::LogRecorder log;
    ze::KeyValueStore store;
    store.open(dir.file("no-such-dir/settings.txt"));
    store.setBool("isMusicOn", true);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(store.getBool("isMusicOn"));
}

TEST_F(StoreTest, KeysWithBlanksAreRefusedSoTheFileStaysParsable) {
    zetest::LogRecorder log;
    ze::KeyValueStore store;
    store.open(path());
    store.setBool("two words", true);
    store.setBool("line\nbreak", true);
    store.setBool("good", true);
    EXPECT_EQ(log.lines.size(), 2u);
    ASSERT_TRUE(store.flush());
    ze::KeyValueStore reread;
    reread.open(path());
    EXPECT_TRUE(reread.getBool("good"));
    EXPECT_FALSE(reread.contains("two words"));
    EXPECT_FALSE(dir.exists("settings.txt.broken"));
}

}  // namespace
