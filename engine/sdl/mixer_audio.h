#pragma once
// Music and sound effects through SDL_mixer (loaded when the device opens).
#include <SDL_mixer.h>

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/services/audio.h"
#include "engine/sdl/mixer_library.h"

namespace ze::sdl {

class DeviceOpening;

class MixerAudio final : public AudioBackend {
public:
    // Opens the audio device; nullptr (and one notice line) when there is none,
    // so the silent backend stays and the game plays on without sound.
    [[nodiscard]] static std::unique_ptr<MixerAudio> open();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void playMusic(const Asset& sound, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float v) override;
    // Returns the channel + 1, or 0 when the sound could not be played.
    unsigned playEffect(const Asset& sound, bool loop, float pitch, float pan, float gain) override;
    void stopAllEffects() override;
    void setEffectsVolume(float v) override;
    // Every channel holds where it is and goes on from there (Mix_Pause / Mix_Resume).
    void pauseAllEffects() override;
    void resumeAllEffects() override;

private:
    friend class DeviceOpening;
    explicit MixerAudio(const MixerLibrary& mix) : mix_(mix) {}
    // The backend of an opened device, or nullptr and the notice of why there is none.
    [[nodiscard]] static std::unique_ptr<MixerAudio> afterOpening(const std::optional<std::string>& whyNot);
    [[nodiscard]] Mix_Chunk* chunk(const Asset& sound);
    // Stops the music and frees it, then the stream and the bytes it was read from.
    void releaseMusic();
    void applyChannelVolume(int channel);

    const MixerLibrary& mix_;
    // Taken from the same library as mix_; nullptr where it lacks them.
    decltype(&Mix_Pause) pauseChannel_ = nullptr;
    decltype(&Mix_Resume) resumeChannel_ = nullptr;
    // The mixer decodes music as it plays, from a stream over these bytes: both live
    // as long as music_.
    Mix_Music* music_ = nullptr;
    SDL_RWops* musicStream_ = nullptr;
    std::string musicBytes_;
    float musicVolume_ = 1, effectsVolume_ = 1;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // by location; nullptr: could not be loaded
    std::vector<float> gains_;                            // per channel
};

// Opens the audio device on a worker thread, so the window and the first frame
// need not wait for the sound system (a tenth of a second without a sound card).
class DeviceOpening {
public:
    DeviceOpening();
    // A device opened and never taken is closed without a word.
    ~DeviceOpening();
    DeviceOpening(DeviceOpening&&) = default;
    DeviceOpening& operator=(DeviceOpening&&) = default;
    [[nodiscard]] bool ready() const;
    // Waits for the device; what MixerAudio::open() would have given.
    [[nodiscard]] std::unique_ptr<MixerAudio> finish();

private:
    std::future<std::optional<std::string>> error_;
};

// Mixer volume (0..MIX_MAX_VOLUME) of a 0..1 level.
[[nodiscard]] int mixerVolume(float level);
// Left and right levels (0..255) of a pan from -1 (left) to 1 (right).
[[nodiscard]] std::pair<uint8_t, uint8_t> panLevels(float pan);

}  // namespace ze::sdl
