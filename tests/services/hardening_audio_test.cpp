// Effects held in the background: those playing pause and resume on the backend, and
// those asked for while paused wait for the resume, also when the device opens between.
#include <gtest/gtest.h>

#include <sstream>

#include "capture.h"
#include "engine/core/services/audio.h"
#include "engine/core/services/files.h"

namespace {

// Writes each call as one word or phrase into a list the test supplies, so the order of calls
// across two backends can be compared as plain strings.
class RecordingBackend final : public ze::AudioBackend {
public:
    explicit RecordingBackend(std::vector<std::string>& calls) : calls_(calls) {}
    void playMusic(const ze::Asset& sound, bool) override { calls_.push_back("music " + sound.name); }
    void pauseMusic() override { calls_.push_back("music-pause"); }
    void resumeMusic() override { calls_.push_back("music-resume"); }
    void setMusicVolume(float) override { calls_.push_back("music-volume"); }
    // The fixed 3 is non-zero, so a playEffect answer of 3 shows the effect reached a backend at
    // once, and 0 shows it did not.
    unsigned playEffect(const ze::Asset& sound, bool loop, float, float, float) override {
        calls_.push_back("effect " + sound.name + (loop ? " loop" : ""));
        return 3;
    }
    void stopAllEffects() override { calls_.push_back("stop"); }
    void setEffectsVolume(float) override { calls_.push_back("effect-volume"); }
    void pauseAllEffects() override { calls_.push_back("effects-pause"); }
    void resumeAllEffects() override { calls_.push_back("effects-resume"); }

private:
    std::vector<std::string>& calls_;
};

// Steps, one a word: hold (the device is opening), device (it opens), pause, resume,
// tap (an effect), shower (a looping one), stop, music.
TEST(HardeningAudio, EffectsAskedForWhilePausedWaitForTheResume) {
    // One script and its two outcomes: the calls that got through and the numbers handed to the
    // caller.
    struct Case {
        const char* steps;
        std::vector<std::string> reaching;  // what reaches the backend the device gives
        std::vector<unsigned> returned;     // playEffect's answers, in order
    };
    // In the second case both effects are asked for after the pause, so each answers 0 and they
    // follow effects-resume in the order asked. In the third, stop discards the waiting shower,
    // and the later tap plays at once and answers 3. In the fourth, nothing is heard before
    // device: the volumes come first, then the music, and both effects wait for the resume.
    const std::vector<Case> cases = {
        {"tap pause resume", {"effect tap.wav", "effects-pause", "effects-resume"}, {3}},
        {"pause shower tap resume", {"effects-pause", "effects-resume", "effect shower.wav loop", "effect tap.wav"},
         {0, 0}},
        {"pause shower stop resume tap", {"effects-pause", "stop", "effects-resume", "effect tap.wav"}, {0, 3}},
        {"hold music shower pause tap device resume",
         {"music-volume", "effect-volume", "music bg.wav", "effects-resume", "effect shower.wav loop", "effect tap.wav"},
         {0, 0}},
        {"hold shower pause stop device resume", {"music-volume", "effect-volume", "effects-resume"}, {0}},
    };
    zetest::ScratchDir dir;
    for (const char* f : {"tap.wav", "shower.wav", "bg.wav"}) dir.write(f, "x");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        ze::FileLocator files;
        files.addAssetDirectory(dir.path());
        ze::Audio audio(files);
        std::vector<std::string> calls;
        // Every case starts with a working backend; only the scripts with hold take the audio back
        // to waiting for one.
        audio.setBackend(std::make_unique<RecordingBackend>(calls));
        // Drops whatever installing the first backend sent, such as the volumes, so the list holds
        // the script's calls alone.
        calls.clear();
        std::vector<unsigned> returned;
        std::istringstream steps(c.steps);
        // Words are split on spaces and run in order; a misspelt word would match no branch and be
        // skipped silently.
        for (std::string step; steps >> step;) {
            if (step == "hold") audio.holdUntilBackend();
            // The new backend appends to the same list, so calls made before and after the device
            // opens stay in one sequence.
            if (step == "device") audio.setBackend(std::make_unique<RecordingBackend>(calls));
            if (step == "pause") audio.pauseAllEffects();
            if (step == "resume") audio.resumeAllEffects();
            if (step == "tap") returned.push_back(audio.playEffect("tap.wav"));
            if (step == "shower") returned.push_back(audio.playEffect("shower.wav", true));
            if (step == "stop") audio.stopAllEffects();
            if (step == "music") audio.playMusic("bg.wav", true);
        }
        EXPECT_EQ(calls, c.reaching);
        EXPECT_EQ(returned, c.returned);
    }
}

}  // namespace
