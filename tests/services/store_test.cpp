/*
 * Exercises ze::KeyValueStore against real files in a scratch directory: exact round trips,
 * interrupted flushes, damaged content, things that are no file, and folders that refuse writes.
 * Most tests put bytes in place, through writeKnownStore or as raw text, open a store on them, and
 * judge it by its getters, the recorded log lines and what then lies in the directory. What a
 * flush left on disk is read through a second store on the same path, because the first would
 * answer from memory. Recorders are declared just before the calls whose lines a test counts, so
 * moving one changes what is counted.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <thread>

#include "capture.h"
#include "engine/core/services/store.h"

namespace {

// GoogleTest builds a new fixture for each test, so no file passes from one test to another. Cases
// looped inside one test do share the directory and have to clean up after each other.
class StoreTest : public ::testing::Test {
protected:
    // Tests spell out the names the store derives from this one, such as settings.txt.broken and
    // settings.txt.tmp, so renaming it means changing those literals too.
    std::string path() const { return dir.file("settings.txt"); }
    // A store that went through one complete flush with known values.
    void writeKnownStore() {
        ze::KeyValueStore store;
        store.open(path());
        store.setBool("isMusicOn", false);
        store.setBool("isGameLaunchFirstTime", true);
        store.setFloat("AdScaleRatio", 0.9f);
        // A failed ASSERT returns from this helper only; the calling test carries on and fails
        // again in its own checks.
        ASSERT_TRUE(store.flush());
    }
    void expectKnownValues(const ze::KeyValueStore& store) {
        EXPECT_TRUE(store.contains("isMusicOn"));
        // The fallback is the opposite of the stored value, so a lost key cannot pass as a stored
        // false.
        EXPECT_FALSE(store.getBool("isMusicOn", true));
        EXPECT_TRUE(store.getBool("isGameLaunchFirstTime"));
        EXPECT_EQ(store.getFloat("AdScaleRatio"), 0.9f);
    }
    // Opens the store from a file of this content; the log lines that gave.
    std::vector<std::string> openFileHolding(const std::string& content, ze::KeyValueStore& store) {
        // Drops the copy kept by an earlier case, so that a later look at this name sees only what
        // this open put there. Removing a name that does not exist is no error.
        std::filesystem::remove(dir.file("settings.txt.broken"));
        dir.write("settings.txt", content);
        // Starts after the file is written and ends with this function, so the returned lines are
        // those of open() alone, not of later flushes.
        zetest::LogRecorder log;
        store.open(path());
        return log.lines;
    }
    zetest::ScratchDir dir;
};

TEST_F(StoreTest, RoundTripKeepsExactValuesAndMissingBoolReadsFalse) {
    ze::KeyValueStore store;
    store.open(path());
    // No file exists yet: opening a missing path gives an empty store, and getBool without a
    // fallback reads false.
    EXPECT_FALSE(store.getBool("isGameLaunchFirstTime"));
    store.setBool("flag", true);
    // Subnormals too: the host may report a ratio as small as the JVM's Float.MIN_VALUE.
    const float awkward[] = {0.1f,    1.0f / 3, -0.0f,         1e-30f,          3.4e38f,    0.016666668f,
                             FLT_MIN, FLT_MAX,  FLT_TRUE_MIN, -FLT_TRUE_MIN,    1e-40f,     std::nextafter(FLT_MIN, 0.0f)};
    // Covers the sets, the flush and the reopening below, all of which have to stay silent even
    // for subnormal values.
    zetest::LogRecorder log;
    // Gives each of the twelve values its own key, f0 to f11, so a failure points at one number.
    for (size_t i = 0; i < std::size(awkward); ++i) store.setFloat("f" + std::to_string(i), awkward[i]);
    ASSERT_TRUE(store.flush());

    ze::KeyValueStore again;
    again.open(path());
    EXPECT_TRUE(again.getBool("flag"));
    EXPECT_FALSE(again.getBool("absent"));
    EXPECT_EQ(again.getFloat("absent", 7), 7);
    for (size_t i = 0; i < std::size(awkward); ++i) {
        // Compares bits because -0.0f == 0.0f is true: with a plain comparison, f2 could lose its
        // sign on the way through the file unnoticed.
        EXPECT_EQ(std::bit_cast<uint32_t>(again.getFloat("f" + std::to_string(i))), std::bit_cast<uint32_t>(awkward[i]))
            << awkward[i];
    }
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    EXPECT_FALSE(dir.exists("settings.txt.broken"));
    // A key read as the other type gives the fallback rather than a converted value.
    EXPECT_EQ(again.getFloat("flag", 5), 5);
}

TEST_F(StoreTest, WritesStayInMemoryUntilFlush) {
    writeKnownStore();
    {
        // This store goes out of scope without a flush. Its destructor must not save either, or
        // the reread below would find isMusicOn true.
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
    // The whole list is compared, so order counts and open() may add nothing. Both ratio writes
    // appear, not just the last, and floats are printed without padding: 1, not 1.000000.
    const std::vector<std::string> expected = {"store isMusicOn false", "store AdScaleRatio 1",
                                               "store AdScaleRatio 0.75"};
    EXPECT_EQ(trace.lines, expected);
}

// A crash can leave a temporary file of any shape beside the store; the last
// completed flush must still be what loads, and the leftover must go.
TEST_F(StoreTest, CrashDuringFlushKeepsTheLastCompletedFlush) {
    // The non-empty leftovers say isMusicOn true while the flushed store says false, so a value
    // taken from one would show up in expectKnownValues. The last case would even parse: it is the
    // rename that completes a flush, not the end mark.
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
        for (const char* tmp : {"settings.txt.tmp", "settings.txt.tmp.4242.7.0badf00d"}) {
            SCOPED_TRACE(std::string(c.name) + " in " + tmp);
            // Flushes the known values again in each round, so every combination starts from a
            // complete settings.txt.
            writeKnownStore();
            dir.write(tmp, c.leftover);
            // Shares the prefix settings.txt.tmp but has no dot after it, so a cleanup that
            // matched on the bare prefix would delete a foreign file.
            dir.write("settings.txt.tmpl", "not ours");
            ze::KeyValueStore store;
            store.open(path());
            expectKnownValues(store);
            EXPECT_FALSE(dir.exists(tmp));
            EXPECT_TRUE(dir.exists("settings.txt.tmpl"));
            EXPECT_FALSE(dir.exists("settings.txt.broken"));
        }
    }
}

// With no settings.txt to fall back on, the temporary file is still not promoted: its value is
// ignored and the file removed.
TEST_F(StoreTest, CrashBeforeTheFirstFlushStartsEmpty) {
    dir.write("settings.txt.tmp", "zenthora-store 1\nisMusicOn bool true\n");
    ze::KeyValueStore store;
    store.open(path());
    EXPECT_FALSE(store.contains("isMusicOn"));
    EXPECT_FALSE(dir.exists("settings.txt.tmp"));
}

// Another instance on the same data folder may be writing its temporary file
// while this one starts: that file is not a leftover.
TEST_F(StoreTest, ATemporaryFileBeingWrittenIsLeftAlone) {
    const std::string busy = dir.file("settings.txt.tmp.99.0.12345678");
    dir.write("settings.txt.tmp.99.0.12345678", "zenthora-store 1\n");
    // An flock belongs to the open file description, not to the process. The store's own open of
    // this file therefore conflicts with the lock held here, and one process can play both
    // instances.
    const int fd = ::open(busy.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    ze::KeyValueStore store;
    store.open(path());
    EXPECT_TRUE(dir.exists("settings.txt.tmp.99.0.12345678"));
    ::close(fd);
    // Closing the only descriptor released the lock, so the same file now counts as a leftover and
    // opening again removes it.
    store.open(path());
    EXPECT_FALSE(dir.exists("settings.txt.tmp.99.0.12345678"));
}

TEST_F(StoreTest, TwoInstancesFlushingOneFileNeverFail) {
    constexpr int kFlushes = 300;
    auto writer = [&](bool music) {
        ze::KeyValueStore store;
        store.open(path());
        int failed = 0;
        for (int i = 0; i < kFlushes; ++i) {
            // The writer with music false gets a new ratio each turn, from 0.25 up to about 0.748
            // (i = 150 gives 0.5), so each of its flushes has a change to write.
            store.setFloat("AdScaleRatio", music ? 0.5f : 0.25f + float(i) / kFlushes / 2);
            store.setBool("isMusicOn", music);
            // Failures are counted rather than asserted, since ASSERT cannot be used in a lambda
            // that returns a value. The count reaches the test thread through the future.
            failed += !store.flush();
        }
        return failed;
    };
    // Without launch::async the call could be deferred until get(), after the first writer had
    // finished, and the two would not overlap.
    auto other = std::async(std::launch::async, writer, false);
    EXPECT_EQ(writer(true), 0);
    EXPECT_EQ(other.get(), 0);
    ze::KeyValueStore reread;
    reread.open(path());
    // Either writer may come last, so only the presence of the key can be checked, not its value.
    EXPECT_TRUE(reread.contains("isMusicOn"));
    EXPECT_FALSE(dir.exists("settings.txt.broken"));
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename(), "settings.txt") << "a temporary file was left behind";
    }
}

// A file the reader cannot make sense of at all: defaults, the file kept aside, one line.
TEST_F(StoreTest, UnreadableFileIsKeptAsideWithOneLineAndDefaultsLoad) {
    // The oversized case has a valid header, a good line and an end mark, so its size is what
    // rules it out. The binary case passes its length, 10, because the literal holds zero bytes
    // that would otherwise end the string.
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"empty file", ""},
        {"foreign header", "<?xml version=\"1.0\"?>\n<map/>\n"},
        {"newer format", "zenthora-store 2\nisMusicOn bool true\nend\n"},
        {"binary noise", std::string("\x89PNG\r\n\x1a\n\0\0", 10)},
        {"larger than 1 MiB",
         "zenthora-store 1\nisMusicOn bool true\n" + std::string(ze::KeyValueStore::kMaxFileBytes, '#') + "\nend\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ze::KeyValueStore store;
        const auto log = openFileHolding(c.content, store);
        EXPECT_FALSE(store.contains("isMusicOn"));
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find("settings.txt.broken"), std::string::npos) << log[0];
        EXPECT_NE(log[0].find("default settings"), std::string::npos) << log[0];
        EXPECT_EQ(dir.read("settings.txt.broken"), c.content);
        // The file is moved aside, not copied: its old name is free until the next flush.
        EXPECT_FALSE(dir.exists("settings.txt"));

        // The game goes on: the next flush writes a good file again.
        store.setBool("isMusicOn", true);
        ASSERT_TRUE(store.flush());
        ze::KeyValueStore reread;
        reread.open(path());
        EXPECT_TRUE(reread.getBool("isMusicOn"));
    }
}

// A bad line costs its own key: a child's "sound off" survives a damaged ratio.
TEST_F(StoreTest, ABadLineDropsOnlyItsKeyAndNamesIt) {
    const std::string good = "isGameLaunchFirstTime bool true\nisMusicOn bool false\n";
    const struct {
        const char* name;
        std::string content;
        const char* dropped;  // named in the log line; nullptr: nothing lost
    } cases[] = {
        {"bad bool", "zenthora-store 1\n" + good + "flag bool yes\nend\n", "flag"},
        {"bad float", "zenthora-store 1\nAdScaleRatio float 1.0x\n" + good + "end\n", "AdScaleRatio"},
        {"infinite float", "zenthora-store 1\n" + good + "AdScaleRatio float inf\nend\n", "AdScaleRatio"},
        {"overflowing float", "zenthora-store 1\n" + good + "AdScaleRatio float 1e39\nend\n", "AdScaleRatio"},
        {"unknown type", "zenthora-store 1\nname string Zoe\n" + good + "end\n", "name"},
        {"extra word", "zenthora-store 1\n" + good + "flag bool true false\nend\n", "flag"},
        {"no key at all", "zenthora-store 1\n" + good + "garbage\nend\n", "line 4"},
        {"duplicate key", "zenthora-store 1\n" + good + "flag bool true\nflag bool false\nend\n", "flag"},
        {"cut mid-line", "zenthora-store 1\n" + good + "flag bool tr", "flag"},
        {"cut before the end mark", "zenthora-store 1\n" + good, nullptr},
        {"text after the end", "zenthora-store 1\n" + good + "end\nflag bool true\n", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ze::KeyValueStore store;
        const auto log = openFileHolding(c.content, store);
        EXPECT_TRUE(store.getBool("isGameLaunchFirstTime"));
        EXPECT_TRUE(store.contains("isMusicOn"));
        EXPECT_FALSE(store.getBool("isMusicOn", true));
        EXPECT_FALSE(store.contains("flag"));
        EXPECT_FALSE(store.contains("AdScaleRatio"));
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find("settings.txt.broken"), std::string::npos) << log[0];
        // The two cases without a name lose no key, yet they still count as damaged: one log line
        // and a copy kept aside.
        if (c.dropped) {
            EXPECT_NE(log[0].find(std::string("dropped ") + c.dropped), std::string::npos) << log[0];
        }
        EXPECT_EQ(dir.read("settings.txt.broken"), c.content);

        // The kept values are written back even when nothing changes.
        ASSERT_TRUE(store.flush());
        ze::KeyValueStore reread;
        reread.open(path());
        EXPECT_FALSE(reread.getBool("isMusicOn", true));
        EXPECT_TRUE(reread.getBool("isGameLaunchFirstTime"));
    }
}

// Something in the file's place that is no file: the launch must neither hang on
// it (a FIFO) nor read without end (a link to /dev/zero).
TEST_F(StoreTest, WhatIsNotARegularFileLoadsDefaultsWithoutBlocking) {
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
    } cases[] = {
        {"FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"link to /dev/zero", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        {"directory", [](const std::string& p) { std::filesystem::create_directory(p); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all rather than remove, since what an earlier case left under this name may be a
        // directory.
        std::filesystem::remove_all(dir.file("settings.txt.broken"));
        c.make(path());
        zetest::LogRecorder log;
        ze::KeyValueStore store;
        // Opens on another thread so that a blocked open can be timed out here.
        auto opened = std::async(std::launch::async, [&] { store.open(path()); });
        // The future from std::async waits in its destructor, so leaving this scope with the
        // reader still blocked would hang the test.
        if (opened.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            // Free the blocked reader so the test can report instead of hanging.
            const int fd = ::open(path().c_str(), O_WRONLY | O_NONBLOCK);
            // A non-blocking open for writing fails at once when no reader waits, hence the check.
            // Closing then gives the reader end of file.
            if (fd >= 0) ::close(fd);
            opened.wait();
            ADD_FAILURE() << "opening the store blocked";
            continue;
        }
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("not a regular file"), std::string::npos) << log.lines[0];
        EXPECT_FALSE(store.contains("isMusicOn"));
        store.setBool("isMusicOn", false);
        EXPECT_TRUE(store.flush());
        ze::KeyValueStore reread;
        reread.open(path());
        EXPECT_TRUE(reread.contains("isMusicOn"));
        // Clears the name for the next case, as mkfifo and create_symlink fail on an existing
        // path. A symlink is removed itself, not its target.
        std::filesystem::remove_all(path());
    }
}

// A read-only or full data folder: one line when saving starts to fail, one when
// it works again, however many flushes there are in between.
TEST_F(StoreTest, RefusedFlushesSayItOnceAndRecoveryOnce) {
    // The folder does not exist yet, which makes flushes fail even for root, whom permission bits
    // would not stop.
    const std::string folder = dir.file("data");
    zetest::LogRecorder log;
    ze::KeyValueStore store;
    store.open(folder + "/settings.txt");
    int taps = 0;
    auto flushes = [&](int n, bool expected) {
        for (int i = 0; i < n; ++i) {
            // A new value each time, because a flush with nothing changed would not touch the disk
            // and could not fail.
            store.setFloat("taps", float(++taps));
            EXPECT_EQ(store.flush(), expected);
        }
    };
    flushes(5, false);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].rfind("settings not saved", 0), 0u) << log.lines[0];
    std::filesystem::create_directory(folder);
    flushes(3, true);
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[1].find("saved again"), std::string::npos) << log.lines[1];
    std::filesystem::remove_all(folder);
    flushes(4, false);
    // The third line shows that "once" means once per run of failures: a success in between arms
    // the message again. The last value is 5 + 3 + 4 = 12.
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_EQ(store.getFloat("taps"), 12.0f);
}

// A launch stores values that are mostly already there; only a change reaches the disk.
TEST_F(StoreTest, FlushWritesOnlyWhenAValueChanged) {
    writeKnownStore();
    // A flush renames a new file over the old one, so a different inode number means a write and
    // the same number means none. Writing in place would defeat this check.
    auto inode = [&] {
        struct stat info {};
        EXPECT_EQ(::stat(path().c_str(), &info), 0);
        return info.st_ino;
    };
    const auto first = inode();
    zetest::TraceRecorder trace;
    ze::KeyValueStore store;
    store.open(path());
    store.setBool("isMusicOn", false);
    store.setFloat("AdScaleRatio", 0.9f);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(inode(), first) << "same values were written again";
    EXPECT_EQ(trace.lines.size(), 2u) << "every store call is still traced";

    // The changes build on one another in the same store. "cleared" has to stay last: the final
    // reread expects the emptied store on disk.
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"other bool", [&] { store.setBool("isMusicOn", true); }},
        {"zero to negative zero", [&] { store.setFloat("z", 0.0f), store.setFloat("z", -0.0f); }},
        {"new key", [&] { store.setBool("new", false); }},
        {"cleared", [&] { store.clear(); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        const auto before = inode();
        c.change();
        ASSERT_TRUE(store.flush());
        EXPECT_NE(inode(), before);
    }
    ze::KeyValueStore reread;
    reread.open(path());
    EXPECT_FALSE(reread.contains("isMusicOn"));
}

TEST_F(StoreTest, FlushIntoAnUnwritablePlaceFailsWithOneLine) {
    zetest::LogRecorder log;
    ze::KeyValueStore store;
    // The missing directory is not created by the flush, which fails; the value stays readable in
    // memory.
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
    // A line holds key, type and value separated by blanks, so a space in a key would shift the
    // fields and a newline would start another line. Each refusal logs one line and leaves the
    // other keys alone.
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
