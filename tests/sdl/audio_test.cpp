// Sound through SDL_mixer on SDL's dummy audio driver: effects with gain,
// loop, stop, pause and resume, music with pause and volume, and no device at all.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/base/log.h"
#include "engine/core/services/asset_reader.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/mixer_library.h"

namespace sdltest {
namespace {

namespace fs = std::filesystem;

// A mono 16-bit 44.1 kHz sine tone.
void writeWav(const fs::path& path, double seconds) {
    // Two bytes a frame: 0.01 s gives 441 frames and 882 bytes.
    const uint32_t rate = 44100, frames = uint32_t(seconds * rate), bytes = frames * 2;
    std::ofstream f(path, std::ios::binary);
    // Numbers are written in the host's byte order, which is what WAV expects on a little-endian
    // machine.
    auto u32 = [&f](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&f](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size counts what follows it: 4 for WAVE, 24 for the format chunk and 8 for the data
    // header make 36, plus the samples.
    f.write("RIFF", 4), u32(36 + bytes), f.write("WAVEfmt ", 8);
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    f.write("data", 4), u32(bytes);
    // The cast goes through int16_t because converting a negative double straight to an unsigned
    // type is undefined.
    for (uint32_t i = 0; i < frames; ++i) u16(uint16_t(int16_t(8000 * std::sin(i * 0.06))));
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        dir_ = fs::temp_directory_path() / ("sdl-audio-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        writeWav(dir_ / "long.wav", 2.0);
        writeWav(dir_ / "blip.wav", 0.01);
        ze::setLogWriter([this](std::string_view line) { notices_.emplace_back(line); });
    }
    void TearDown() override {
        ze::setLogWriter(nullptr);
        fs::remove_all(dir_);
    }
    ze::Asset file(const char* name) const { return {std::make_shared<ze::DirectoryReader>(dir_.string()), name}; }

    fs::path dir_;
    std::vector<std::string> notices_;
};

TEST_F(AudioTest, EffectsPlayWithTheirGainLoopAndStop) {
    auto audio = ze::sdl::MixerAudio::open();
    ASSERT_NE(audio, nullptr) << (notices_.empty() ? "" : notices_.front());
    // The blip that ends is played last: played first, it could end before the
    // others start on a busy machine, and hand its channel on to one of them.
    const unsigned looped = audio->playEffect(file("blip.wav"), true, 1, -0.5f, 1);
    const unsigned quiet = audio->playEffect(file("long.wav"), false, 1, 0.5f, 0.5f);
    const unsigned once = audio->playEffect(file("blip.wav"), false, 1, 0, 1);
    // A handle of 0 means the sound did not start, so handles are the mixer's channel plus one and
    // the checks below subtract it.
    ASSERT_TRUE(once && looped && quiet);
    EXPECT_NE(once, looped);
    // Passing -1 as the volume only reads it. Full volume is 128, so a gain of 0.5 gives 64.
    EXPECT_EQ(Mix_Volume(int(quiet) - 1, -1), 64);

    audio->setEffectsVolume(0.5f);
    // Sounds already playing follow the change: 128 × 0.5 × 0.5 = 32 here, and 128 × 1 × 0.5 = 64
    // for the looped one.
    EXPECT_EQ(Mix_Volume(int(quiet) - 1, -1), 32) << "effects volume and the sound's gain multiply";
    EXPECT_EQ(Mix_Volume(int(looped) - 1, -1), 64);

    // The 10 ms blip ends (the dummy device plays in real time); its looping twin does not.
    for (int i = 0; i < 300 && Mix_Playing(int(once) - 1); ++i) SDL_Delay(10);
    // The wait gives up after 300 × 10 ms, so a blip that never ends fails here instead of hanging
    // the test.
    EXPECT_EQ(Mix_Playing(int(once) - 1), 0);
    EXPECT_EQ(Mix_Playing(int(looped) - 1), 1);

    audio->stopAllEffects();
    // With -1 the mixer counts the playing channels, so this covers the long sound and the loop
    // together.
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(notices_.empty());
}

// In the background every effect holds; a sound two seconds long cannot have ended
// before the pause, nor the looping blip, so both are paused and both play on after.
TEST_F(AudioTest, PausedEffectsHoldAndPlayOnWhenResumed) {
    auto audio = ze::sdl::MixerAudio::open();
    ASSERT_NE(audio, nullptr);
    const unsigned looped = audio->playEffect(file("blip.wav"), true, 1, 0, 1);
    const unsigned once = audio->playEffect(file("long.wav"), false, 1, 0, 1);
    ASSERT_TRUE(looped && once);
    audio->pauseAllEffects();
    EXPECT_EQ(Mix_Paused(-1), 2);
    EXPECT_EQ(Mix_Paused(int(looped) - 1), 1);
    EXPECT_EQ(Mix_Paused(int(once) - 1), 1);
    audio->resumeAllEffects();
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_EQ(Mix_Playing(int(looped) - 1), 1);
    EXPECT_EQ(Mix_Playing(int(once) - 1), 1);
    audio->stopAllEffects();
    EXPECT_TRUE(notices_.empty());
}

TEST_F(AudioTest, MusicLoopsPausesResumesAndFollowsItsVolume) {
    auto audio = ze::sdl::MixerAudio::open();
    ASSERT_NE(audio, nullptr);
    // Set before any music plays, the volume must still hold once it starts: 0.25 × 128 = 32.
    audio->setMusicVolume(0.25f);
    audio->playMusic(file("long.wav"), true);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_VolumeMusic(-1), 32);
    audio->pauseMusic();
    EXPECT_EQ(Mix_PausedMusic(), 1);
    audio->resumeMusic();
    EXPECT_EQ(Mix_PausedMusic(), 0);
    audio->setMusicVolume(0);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
}

TEST_F(AudioTest, UnreadableSoundIsReportedOnceAndNotPlayed) {
    auto audio = ze::sdl::MixerAudio::open();
    ASSERT_NE(audio, nullptr);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // sound is loaded.
    std::ofstream(dir_ / "broken.wav") << "not a sound";
    EXPECT_EQ(audio->playEffect(file("broken.wav"), false, 1, 0, 1), 0u);
    EXPECT_EQ(audio->playEffect(file("broken.wav"), false, 1, 0, 1), 0u);
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_NE(notices_[0].find("broken.wav"), std::string::npos) << notices_[0];
    EXPECT_NE(audio->playEffect(file("long.wav"), false, 1, 0, 1), 0u) << "other sounds still play";
}

TEST_F(AudioTest, NoDeviceLeavesTheGameSilentWithOneLine) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied because the setenv below may invalidate the pointer getenv returned.
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto audio = ze::sdl::MixerAudio::open();
    // The driver is restored before the checks, since a failed ASSERT returns at once and would
    // leave the bad name to later tests.
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    EXPECT_EQ(audio, nullptr);
    ASSERT_EQ(notices_.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the rest of the line is SDL's own wording.
    EXPECT_EQ(notices_[0].rfind("no audio device: sound is off (SDL says ", 0), 0u) << notices_[0];
}

TEST_F(AudioTest, TheGamesMp3SoundsDecode) {
    auto audio = ze::sdl::MixerAudio::open();
    ASSERT_NE(audio, nullptr);
    const auto pack = std::make_shared<ze::DirectoryReader>(ZEN_ASSET_DIR);
    audio->playMusic({pack, "bg_sound.mp3"}, true);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_NE(audio->playEffect({pack, "tap button.mp3"}, false, 1, 0, 1), 0u);
    EXPECT_TRUE(notices_.empty()) << notices_.front() << " (build the assets target first)";
}

// Sounds held in memory, as an archive's reader hands them out; gone with the last
// asset naming them.
class MemoryReader final : public ze::AssetReader {
public:
    explicit MemoryReader(std::string bytes) : bytes_(std::move(bytes)) {}
    [[nodiscard]] const std::string& origin() const override { return origin_; }
    [[nodiscard]] bool has(const std::string&) const override { return true; }
    [[nodiscard]] ze::AssetBytes read(const std::string&, uint64_t limit, uint64_t count) const override {
        ze::AssetBytes out;
        out.size = bytes_.size();
        out.status = out.size > limit ? ze::AssetBytes::Status::TooLarge : ze::AssetBytes::Status::Read;
        if (out.status == ze::AssetBytes::Status::Read) out.bytes = bytes_.substr(0, size_t(std::min(count, out.size)));
        return out;
    }

private:
    std::string origin_ = "memory:";
    std::string bytes_;
};

// The mixer decodes music as it plays: the backend keeps the bytes, so the music plays
// on after the reader that gave them is gone (under ASan a read of freed bytes fails here).
TEST_F(AudioTest, MusicPlaysOnFromItsOwnBytesOnceItsReaderIsGone) {
    auto audio = ze::sdl::MixerAudio::open();
    ASSERT_NE(audio, nullptr);
    {
        std::ifstream in(dir_ / "long.wav", std::ios::binary);
        auto reader = std::make_shared<MemoryReader>(std::string(std::istreambuf_iterator<char>(in), {}));
        audio->playMusic({reader, "long.wav"}, false);
        audio->playMusic({std::make_shared<MemoryReader>("not a sound"), "broken.wav"}, false);
        audio->playMusic({reader, "long.wav"}, true);
    }
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    SDL_Delay(200);  // the device's thread decodes meanwhile
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_EQ(notices_[0].rfind("music \"memory:broken.wav\" not played: ", 0), 0u) << notices_[0];
}

// What is loaded instead of SDL_mixer is refused in one sentence that says how to fix it.
TEST(MixerLibrary, AMissingOrWrongLibraryIsRefusedWithTheFix) {
    struct Case {
        const char* file;
        const char* says;
    };
    // The first name cannot be loaded at all; the second loads but lacks the mixer's functions, so
    // the error names the missing one.
    const Case cases[] = {{"libno-such-mixer.so.0", "libno-such-mixer.so.0"},
                          {"libSDL2-2.0.so.0", "libSDL2-2.0.so.0 has no Mix_Init"}};
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ze::sdl::openMixerLibrary(c.file, &error).has_value()) << c.file;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_NE(error.find("install SDL2_mixer"), std::string::npos) << error;
    }
    std::string error;
    const ze::sdl::MixerLibrary* mix = ze::sdl::mixerLibrary(&error);
    ASSERT_NE(mix, nullptr) << error;
    // Equal addresses mean both share one mixer, which is why the direct Mix_ calls in the tests
    // above see what MixerAudio does.
    EXPECT_EQ(mix->volume, &Mix_Volume) << "the system's mixer, the one this test links";
}

TEST(PanLevels, SpreadTheSoundBetweenLeftAndRight) {
    struct Case {
        float pan;
        uint8_t left, right;
    };
    // Panning only lowers the far side: at 0.5 the left is 255 × 0.5 = 127.5, rounded to 128, and
    // the right stays full. A pan of -3 acts as -1.
    const Case cases[] = {{0, 255, 255}, {-1, 255, 0}, {1, 0, 255}, {0.5f, 128, 255}, {-3, 255, 0}};
    for (const Case& c : cases) {
        const auto [l, r] = ze::sdl::panLevels(c.pan);
        EXPECT_EQ(int(l), c.left) << "pan " << c.pan;
        EXPECT_EQ(int(r), c.right) << "pan " << c.pan;
    }
}

}  // namespace
}  // namespace sdltest
