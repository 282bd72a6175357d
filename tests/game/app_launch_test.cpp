// The launch sequence, the stored settings and the sound switch.
#include <sys/stat.h>

#include <cfloat>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "app_fixture.h"
#include "engine/core/app/engine.h"
#include "engine/core/services/audio.h"
#include "startup/game_app.h"
#include "state/settings.h"
#include "state/state.h"

namespace {

using Strings = std::vector<std::string>;

// Notes only pauses and resumes and swallows the rest, so a test can compare the whole list
// exactly. The list belongs to the test; this class just holds a pointer to it.
class RecordingAudio final : public ze::AudioBackend {
public:
    explicit RecordingAudio(Strings* calls) : calls_(calls) {}
    void playMusic(const ze::Asset&, bool) override {}
    void pauseMusic() override { calls_->push_back("pause"); }
    void resumeMusic() override { calls_->push_back("resume"); }
    void setMusicVolume(float) override {}
    unsigned playEffect(const ze::Asset&, bool, float, float, float) override { return 0; }
    void stopAllEffects() override {}
    void setEffectsVolume(float) override {}

private:
    Strings* calls_;
};

class Launch : public AppTest {
protected:
    void launch() {
        app_ = std::make_unique<GameApp>();
        ASSERT_TRUE(app_->onLaunch());
        // One frame lets the scene asked for at launch become the running one before a test looks
        // at it.
        frames(1);
    }
    void storeEarlierRun(std::optional<bool> launchedBefore, bool musicOn, float adScale) {
        ze::KeyValueStore& store = ze::Engine::get().store();
        // With no value the key is left out altogether, which is how a store looks before the
        // first launch.
        if (launchedBefore) store.setBool(settings::kLaunchedBefore, *launchedBefore);
        store.setBool(settings::kMusicOn, musicOn);
        store.setFloat(settings::kAdScaleRatio, adScale);
        ASSERT_TRUE(store.flush());
        store.open(store.path());  // read back as the next run will
        // Drops the lines of these preparing writes, so that the trace holds only what the launch
        // itself stores.
        clearTrace();
    }
    // The scenes end first, then the application goes, and the base class resets the engine last.
    // AppTest::restart calls TearDown virtually, so it comes through here as well and drops a
    // running application.
    void TearDown() override {
        ze::Engine::get().director().end();
        app_.reset();
        AppTest::TearDown();
    }
    std::unique_ptr<GameApp> app_;
};

TEST_F(Launch, FirstLaunchSetsUpTheViewAndStoresBothSwitchesOn) {
    launch();
    ze::Director& director = ze::Engine::get().director();
    ASSERT_NE(director.view(), nullptr);
    EXPECT_EQ(director.view()->title(), "Zenthora");
    EXPECT_EQ(director.view()->designResolution(), ze::Size(768, 1024));
    // The interval is a float widened to double. Comparing with 1.0 / 60 in double would fail, as
    // the two differ after the first seven or so digits.
    EXPECT_EQ(director.animationInterval(), static_cast<double>(0.016666668f));
    EXPECT_EQ(director.contentScaleFactor(), 1.0f);
    EXPECT_EQ(screenSize.width, 768.0f);
    EXPECT_EQ(screenSize.height, 1024.0f);

    // Every write is its own store line, in the order of the launch steps.
    EXPECT_EQ(traced("store"), (Strings{"AdScaleRatio 1", "isGameLaunchFirstTime true", "isMusicOn true",
                                        "isMusicOn true"}));
    const ze::KeyValueStore disk = storeOnDisk();
    EXPECT_TRUE(disk.getBool(settings::kLaunchedBefore));
    EXPECT_TRUE(disk.getBool(settings::kMusicOn));
    // The default of -1 tells a missing key from a stored 1.
    EXPECT_EQ(disk.getFloat(settings::kAdScaleRatio, -1), 1.0f);

    EXPECT_TRUE(isMusicOn);
    EXPECT_EQ(ze::Engine::get().audio().musicVolume(), 1.0f);
    EXPECT_EQ(ze::Engine::get().audio().effectsVolume(), 1.0f);
    ASSERT_NE(director.runningScene(), nullptr);
    EXPECT_EQ(director.runningScene()->screenName(), "Main_Screen");
}

TEST_F(Launch, LaterLaunchesFollowTheStoredSoundSwitchAndResetTheAdScale) {
    struct Case {
        std::optional<bool> launchedBefore;
        bool storedMusic;
        float storedAdScale;
        bool musicAfter;
    };
    // The ad scale must end at 1 in every case, so each one stores something else beforehand. In
    // the last case the launch key is missing, and the stored "off" gives way to "on".
    const Case cases[] = {
        {true, false, 0.7f, false},
        {true, true, 0.5f, true},
        // The smallest ratio a host can report is stored like any other, and reads back.
        {true, false, FLT_TRUE_MIN, false},
        // Never launched: the first launch turns the sound on whatever was stored.
        {std::nullopt, false, 0.9f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored music " << c.storedMusic << ", ad scale " << c.storedAdScale);
        // Gives each case its own empty data directory; without it the launch key written by one
        // case would turn the last one into a later launch.
        restart();
        storeEarlierRun(c.launchedBefore, c.storedMusic, c.storedAdScale);
        launch();
        const float volume = c.musicAfter ? 1.0f : 0.0f;
        EXPECT_EQ(isMusicOn, c.musicAfter);
        EXPECT_EQ(ze::Engine::get().audio().musicVolume(), volume);
        EXPECT_EQ(ze::Engine::get().audio().effectsVolume(), volume);
        const ze::KeyValueStore disk = storeOnDisk();
        EXPECT_EQ(disk.getFloat(settings::kAdScaleRatio, -1), 1.0f);
        EXPECT_TRUE(disk.getBool(settings::kLaunchedBefore));
        EXPECT_EQ(disk.getBool(settings::kMusicOn), c.musicAfter);
        // Ends this run in the same order as TearDown, so the next restart finds no application
        // left over.
        ze::Engine::get().director().end();
        app_.reset();
    }
}

// Storing what is already stored costs no disk write (each is two fsyncs).
TEST_F(Launch, ALaunchWithNothingNewWritesNothingToDisk) {
    // These are just the values a later launch writes with the sound off, so nothing in the store
    // changes.
    storeEarlierRun(true, false, 1.0f);
    struct stat before {}, after {};
    ASSERT_EQ(::stat(ze::Engine::get().store().path().c_str(), &before), 0);
    launch();
    ASSERT_EQ(::stat(ze::Engine::get().store().path().c_str(), &after), 0);
    // A save that puts a new file in place of the old one changes the inode, so the same number
    // before and after stands for no save.
    EXPECT_EQ(after.st_ino, before.st_ino) << "the settings file was rewritten";
    // Both writes are traced although neither reaches the disk: a store line tells of a write
    // asked for, not of a file written. A later launch also writes the sound switch once, where a
    // first launch does so twice.
    EXPECT_EQ(traced("store"), (Strings{"AdScaleRatio 1", "isMusicOn false"}));
}

TEST_F(Launch, SplashScreenComesFirstOnlyWhenAsked) {
    GameApp::startWithSplash(true);
    launch();
    // The choice is static and outlives this test, so it is put back before the first check that
    // could end the test early.
    GameApp::startWithSplash(false);
    ASSERT_NE(ze::Engine::get().director().runningScene(), nullptr);
    EXPECT_EQ(ze::Engine::get().director().runningScene()->screenName(), "SplashScreen");
}

TEST_F(Launch, BackgroundStopsTheFrameLoopAndPausesTheMusicUntilForeground) {
    Strings audioCalls;
    // Set before the launch, so the recorder is in place from the start. The exact list after
    // onBackground then also shows that launching neither pauses nor resumes.
    ze::Engine::get().audio().setBackend(std::make_unique<RecordingAudio>(&audioCalls));
    launch();
    ze::Director& director = ze::Engine::get().director();
    app_->onBackground();
    EXPECT_FALSE(director.isAnimating());
    EXPECT_EQ(audioCalls, Strings{"pause"});
    app_->onForeground();
    EXPECT_TRUE(director.isAnimating());
    EXPECT_EQ(audioCalls, (Strings{"pause", "resume"}));
}

TEST_F(Launch, SoundSwitchCountsEveryNonZeroValueAsOn) {
    struct Case {
        float argument;
        bool on;
    };
    // Negative zero compares equal to zero and so means off; a test of the sign or of the raw bits
    // would take it for on.
    const Case cases[] = {{0.5f, true}, {1.0f, true}, {0.0f, false}, {-0.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "argument " << c.argument << (std::signbit(c.argument) ? " (-0)" : ""));
        // Starting from the opposite state makes the second call a real change. Without it, a call
        // that did nothing could still pass the checks on the flag and the volumes.
        GameApp::setMusicStatus(c.on ? 0.0f : 1.0f);  // start from the other state
        clearTrace();
        GameApp::setMusicStatus(c.argument);
        const float volume = c.on ? 1.0f : 0.0f;
        EXPECT_EQ(isMusicOn, c.on);
        EXPECT_EQ(ze::Engine::get().audio().musicVolume(), volume);
        EXPECT_EQ(ze::Engine::get().audio().effectsVolume(), volume);
        EXPECT_EQ(traced("store"), Strings{std::string("isMusicOn ") + (c.on ? "true" : "false")});
        EXPECT_EQ(storeOnDisk().getBool(settings::kMusicOn), c.on);
    }
}

}  // namespace

namespace {

// The launch's own writes reach the disk together when it ends; outside it, and
// after it, every write reaches the disk at once.
TEST_F(Launch, WritesInsideAFlushOnceReachTheDiskTogetherAtItsEnd) {
    {
        // The object needs a name to live to the end of the block; an unnamed one would be
        // destroyed at the end of its own statement and hold nothing back.
        const settings::FlushOnce together;
        settings::writeBool(settings::kLaunchedBefore, true);
        settings::writeFloat(settings::kAdScaleRatio, 0.5f);
        // storeOnDisk reads the file through a store of its own, so it cannot see values that are
        // still only in the engine's store.
        EXPECT_FALSE(storeOnDisk().contains(settings::kLaunchedBefore)) << "written before the end";
        EXPECT_FALSE(storeOnDisk().contains(settings::kAdScaleRatio)) << "written before the end";
    }
    EXPECT_TRUE(storeOnDisk().getBool(settings::kLaunchedBefore));
    EXPECT_EQ(storeOnDisk().getFloat(settings::kAdScaleRatio), 0.5f);
    // The block has ended by now, so this write is on its own and must be in the file by the next
    // line, with no flush asked for.
    settings::writeBool(settings::kMusicOn, false);
    EXPECT_TRUE(storeOnDisk().contains(settings::kMusicOn)) << "a write after the launch waited";
    // Lines appear in the order of the calls, those made inside the block included: holding back
    // the disk write does not hold back the trace.
    EXPECT_EQ(traced("store"), (Strings{"isGameLaunchFirstTime true", "AdScaleRatio 0.5", "isMusicOn false"}));
}

}  // namespace
