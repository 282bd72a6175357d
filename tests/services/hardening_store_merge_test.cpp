// Two copies of the game on one settings file: each save keeps what the other saved.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <future>
#include <string>

#include "capture.h"
#include "engine/core/base/durable_file.h"
#include "engine/core/services/store.h"

namespace {

class StoreMerge : public ::testing::Test {
protected:
    std::string path() const { return dir.file("settings.store"); }
    ze::KeyValueStore onDisk() const {
        ze::KeyValueStore store;
        store.open(path());
        return store;
    }
    zetest::ScratchDir dir;
};

// B was started before A turned the sound off; B's later saves must not turn it on again.
TEST_F(StoreMerge, ACopySavesOnlyTheKeysItSetOverWhatTheFileHoldsNow) {
    {
        ze::KeyValueStore first;
        first.open(path());
        first.setBool("isMusicOn", true);
        first.setFloat("AdScaleRatio", 1);
        ASSERT_TRUE(first.flush());
    }
    ze::KeyValueStore b;
    b.open(path());
    ze::KeyValueStore a;
    a.open(path());
    a.setBool("isMusicOn", false);
    ASSERT_TRUE(a.flush());

    b.setFloat("AdScaleRatio", 0.9f);
    ASSERT_TRUE(b.flush());
    EXPECT_FALSE(onDisk().getBool("isMusicOn", true)) << "B wrote back the sound it had read";
    EXPECT_EQ(onDisk().getFloat("AdScaleRatio"), 0.9f);

    // The same key set by both: the later save wins, whatever the saver had read.
    a.setFloat("AdScaleRatio", 0.75f);
    ASSERT_TRUE(a.flush());
    b.setBool("isMusicOn", true);
    ASSERT_TRUE(b.flush());
    EXPECT_TRUE(onDisk().getBool("isMusicOn"));
    EXPECT_EQ(onDisk().getFloat("AdScaleRatio"), 0.75f);
}

// Read, merge and write happen under the lock: saves racing each other lose no key.
TEST_F(StoreMerge, CopiesSavingAtTheSameTimeLoseNoneOfEachOthersKeys) {
    constexpr int kSaves = 150;
    auto copy = [&](const std::string& key) {
        ze::KeyValueStore store;
        store.open(path());
        int failed = 0;
        for (int i = 1; i <= kSaves; ++i) {
            store.setFloat(key, float(i));
            failed += !store.flush();
        }
        return failed;
    };
    auto other = std::async(std::launch::async, copy, "b");
    EXPECT_EQ(copy("a"), 0);
    EXPECT_EQ(other.get(), 0);
    EXPECT_EQ(onDisk().getFloat("a"), float(kSaves));
    EXPECT_EQ(onDisk().getFloat("b"), float(kSaves));
}

TEST_F(StoreMerge, ACopyHoldingTheLockDelaysTheSaveAndOneKilledHoldingItDoesNot) {
    const std::string lockPath = path() + ".lock";
    zetest::LogRecorder log;
    ze::KeyValueStore store;
    store.open(path());
    store.setBool("isMusicOn", false);
    {
        ze::ExclusiveFileLock stuck;
        ASSERT_TRUE(stuck.acquire(lockPath, 0));
        EXPECT_FALSE(store.flush()) << "saved while another copy held the lock";
        EXPECT_FALSE(dir.exists("settings.store"));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(lockPath), std::string::npos) << log.lines[0];
    }
    EXPECT_TRUE(store.flush()) << "the keys are saved once the lock is free";
    EXPECT_FALSE(onDisk().getBool("isMusicOn", true));

    // A copy killed while it holds the lock leaves the lock file, and its lock dies with it.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ze::ExclusiveFileLock held;
        if (held.acquire(lockPath, 0)) ::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(dir.exists("settings.store.lock"));
    store.setBool("isMusicOn", true);
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(onDisk().getBool("isMusicOn"));
    EXPECT_FALSE(dir.exists("settings.store.lock"));
}

}  // namespace
