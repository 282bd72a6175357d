#include <gtest/gtest.h>

#include "capture.h"
#include "engine/core/services/audio.h"
#include "engine/core/services/files.h"
#include "engine/core/services/host.h"

namespace {

// Writes down what reaches the backend, with full paths.
class RecordingBackend final : public ze::AudioBackend {
public:
    // Keeps only a reference, so a test can read the list after giving the backend away to Audio.
    explicit RecordingBackend(std::vector<std::string>& calls) : calls_(calls) {}
    void playMusic(const ze::Asset& sound, bool loop) override { add("music " + sound.location() + (loop ? " loop" : "")); }
    void pauseMusic() override { add("pause"); }
    void resumeMusic() override { add("resume"); }
    void setMusicVolume(float v) override { add("music-volume " + ze::trace::num(v)); }
    unsigned playEffect(const ze::Asset& sound, bool loop, float pitch, float pan, float gain) override {
        // The loop word appears only when looping, then pitch, pan and gain: "effect PATH 1 0 1"
        // for a plain play, "effect PATH loop 1 -1 0.5" for a looping one with its own settings.
        add("effect " + sound.location() + (loop ? " loop " : " ") + ze::trace::num(pitch) + " " + ze::trace::num(pan) + " " +
            ze::trace::num(gain));
        // Any fixed non-zero channel will do: Audio answers 0 when nothing was played, so a 7 can
        // only have come from here.
        return 7;
    }
    void stopAllEffects() override { add("stop"); }
    void setEffectsVolume(float v) override { add("effect-volume " + ze::trace::num(v)); }

private:
    void add(std::string s) { calls_.push_back(std::move(s)); }
    std::vector<std::string>& calls_;
};

class AudioTest : public ::testing::Test {
protected:
    // Audio is built on the locator, so files must stay declared before audio.
    AudioTest() : audio(files) {
        dir.write("tap button.mp3", "x");
        dir.write("bg.mp3", "x");
        files.addAssetDirectory(dir.path());
        audio.setBackend(std::make_unique<RecordingBackend>(calls));
        // A new backend is told both volumes at once; dropping those two entries lets each test
        // start from an empty list.
        calls.clear();
    }
    zetest::ScratchDir dir;
    ze::FileLocator files;
    ze::Audio audio;
    std::vector<std::string> calls;
};

TEST_F(AudioTest, EveryCallIsTracedExactlyAndForwardedWithTheFullPath) {
    zetest::TraceRecorder trace;
    audio.playMusic("bg.mp3", true);
    audio.playMusic("bg.mp3", false);
    audio.pauseMusic();
    audio.resumeMusic();
    audio.setMusicVolume(0);
    audio.setMusicVolume(0.5f);
    // The channel number the backend chose comes back to the caller unchanged.
    EXPECT_EQ(audio.playEffect("tap button.mp3"), 7u);
    audio.playEffect("tap button.mp3", true);
    audio.stopAllEffects();
    audio.setEffectsVolume(1);
    const std::vector<std::string> expected = {
        "audio music-play \"bg.mp3\" loop", "audio music-play \"bg.mp3\" once",
        "audio music-pause",               "audio music-resume",
        "audio music-volume 0",            "audio music-volume 0.5",
        "audio effect-play \"tap button.mp3\" once", "audio effect-play \"tap button.mp3\" loop",
        "audio effects-stop",              "audio effect-volume 1",
    };
    EXPECT_EQ(trace.lines, expected);
    // A play without looping has no suffix here, though the trace spells it "once"; pitch 1, pan 0
    // and gain 1 are what a call without them sends.
    const std::vector<std::string> forwarded = {
        "music " + dir.file("bg.mp3") + " loop", "music " + dir.file("bg.mp3"), "pause", "resume",
        "music-volume 0", "music-volume 0.5", "effect " + dir.file("tap button.mp3") + " 1 0 1",
        "effect " + dir.file("tap button.mp3") + " loop 1 0 1", "stop", "effect-volume 1",
    };
    EXPECT_EQ(calls, forwarded);
    EXPECT_EQ(audio.musicVolume(), 0.5f);
    EXPECT_EQ(audio.effectsVolume(), 1.0f);
}

TEST_F(AudioTest, MissingSoundTracesThePlayAndReportsTheNameOnce) {
    zetest::TraceRecorder trace;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(audio.playEffect("bubble pop.mp3"), 0u);
        audio.playMusic("missing_music.mp3", true);
    }
    EXPECT_EQ(trace.count("audio effect-play \"bubble pop.mp3\" once"), 3u);
    EXPECT_EQ(trace.count("audio music-play \"missing_music.mp3\" loop"), 3u);
    EXPECT_EQ(trace.count("asset missing \"bubble pop.mp3\""), 1u);
    EXPECT_EQ(trace.count("asset missing \"missing_music.mp3\""), 1u);
    // Three effect plays, three music plays and one missing report for each of the two names: 3 +
    // 3 + 2 = 8, so nothing else was traced.
    EXPECT_EQ(trace.lines.size(), 8u);
    EXPECT_TRUE(calls.empty());
}

TEST_F(AudioTest, VolumesAreKeptInRangeAndCarriedToANewBackend) {
    audio.setMusicVolume(0);
    // Out of range on purpose: 2 is cut to 1, and the cut value is what the next backend hears.
    audio.setEffectsVolume(2);
    EXPECT_EQ(audio.effectsVolume(), 1.0f);
    std::vector<std::string> fresh;
    audio.setBackend(std::make_unique<RecordingBackend>(fresh));
    const std::vector<std::string> expected = {"music-volume 0", "effect-volume 1"};
    EXPECT_EQ(fresh, expected);
}

// The shutdown takes the backend to close its device beside the rest of the teardown.
TEST_F(AudioTest, ATakenBackendHearsNothingMoreWhileTheTraceGoesOn) {
    zetest::TraceRecorder trace;
    std::unique_ptr<ze::AudioBackend> taken = audio.takeBackend();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(audio.playEffect("tap button.mp3"), 0u);
    audio.playMusic("bg.mp3", true);
    EXPECT_TRUE(calls.empty());
    // One line for the effect and one for the music: tracing does not depend on having a backend.
    EXPECT_EQ(trace.lines.size(), 2u);
    // The taken backend still writes to calls, so the entry proves it is the fixture's own one.
    taken->stopAllEffects();
    EXPECT_EQ(calls, std::vector<std::string>{"stop"}) << "what was taken is the backend that was playing";
}

// What was asked while the device was opening plays once it is there: the last
// music in its paused state and the effects not stopped since, after the volumes.
TEST_F(AudioTest, WhatIsAskedWhileTheDeviceOpensPlaysWhenItComes) {
    struct Case {
        bool pause, stopEffects, deviceComes;
        std::vector<std::string> played;
    };
    const std::string bg = dir.file("bg.mp3"), tap = dir.file("tap button.mp3");
    // In the first case the missing music leaves no entry and both effects follow the music in the
    // order asked. In the second the music is still started and then paused, and the stop discards
    // both waiting effects. The effect volume of 1 is never set in this test; it is the starting
    // value.
    const std::vector<Case> cases = {
        {false, false, true, {"music-volume 0.5", "effect-volume 1", "music " + bg + " loop", "effect " + tap + " 1 0 1",
                              "effect " + tap + " loop 1 -1 0.5"}},
        {true, true, true, {"music-volume 0.5", "effect-volume 1", "music " + bg + " loop", "pause"}},
        {false, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pause " << c.pause << " stop " << c.stopEffects << " device " << c.deviceComes);
        audio.holdUntilBackend();
        calls.clear();
        audio.playMusic("missing_music.mp3", false);
        audio.playMusic("bg.mp3", true);
        audio.setMusicVolume(0.5f);
        EXPECT_EQ(audio.playEffect("tap button.mp3"), 0u) << "no channel before there is a device";
        audio.playEffect("tap button.mp3", true, 1, -1, 0.5f);
        if (c.pause) audio.pauseMusic();
        if (c.stopEffects) audio.stopAllEffects();
        std::vector<std::string> played;
        audio.setBackend(c.deviceComes ? std::make_unique<RecordingBackend>(played) : nullptr);
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(played, c.played);
    }
}

TEST(NativeHost, FindsByNameAndSignatureOnAnyClass) {
    ze::NativeHost host;
    std::vector<std::string> seen;
    host.add("showAd", "()V", [&](const std::string* arg) { seen.push_back(arg ? "arg " + *arg : "none"); });
    // Dereferences without a check, so this callback may only be called with an argument; the one
    // above gets null when called without.
    host.add("sharePhoto", "(Ljava/lang/String;)V", [&](const std::string* arg) { seen.push_back(*arg); });
    // The two lookups use unrelated class names, since only method name and signature decide the
    // match.
    auto ad = host.find("com/any/Activity", "showAd", "()V");
    ASSERT_TRUE(ad);
    ad->callVoid();
    auto share = host.find("other/Class", "sharePhoto", "(Ljava/lang/String;)V");
    ASSERT_TRUE(share);
    share->callVoid(std::string("/data/Saved_Image.png"));
    EXPECT_EQ(seen, (std::vector<std::string>{"none", "/data/Saved_Image.png"}));

    // Starts after the successful lookups, so the three lines counted below belong to the three
    // failures: wrong signature, unknown name, and a removed entry.
    zetest::LogRecorder log;
    EXPECT_FALSE(host.find("c", "showAd", "(I)V"));
    EXPECT_FALSE(host.find("c", "hideAd", "()V"));
    host.remove("showAd", "()V");
    EXPECT_FALSE(host.find("c", "showAd", "()V"));
    EXPECT_EQ(log.lines.size(), 3u);
}

}  // namespace
