#pragma once
// Music and sound effects. The game talks to Audio; a backend (SDL_mixer, or
// the silent one) makes the sound. Every call is traced.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/services/asset_reader.h"

namespace ze {

// The largest sound file played; a larger one is left out as a missing one, unread.
inline constexpr uint64_t kMaxSoundFileBytes = 32u << 20;

// A backend is handed sounds found and checked (FileLocator::findChecked) and reads
// their bytes through the asset's reader itself, when it plays them.

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void playMusic(const Asset& sound, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float v) = 0;
    virtual unsigned playEffect(const Asset& sound, bool loop, float pitch, float pan, float gain) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float v) = 0;
    // Every effect playing holds where it is, and goes on from there. Audio starts no
    // effect on the backend in between. A backend that cannot pause leaves them playing.
    virtual void pauseAllEffects() {}
    virtual void resumeAllEffects() {}
};

class NullAudioBackend final : public AudioBackend {
public:
    void playMusic(const Asset&, bool) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void setMusicVolume(float) override {}
    unsigned playEffect(const Asset&, bool, float, float, float) override { return 0; }
    void stopAllEffects() override {}
    void setEffectsVolume(float) override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
};

class FileLocator;
class HeldEffects;

class Audio {
public:
    explicit Audio(FileLocator& files);
    ~Audio();
    // Gives the sound to backend (nullptr: silence). Held requests go to it first.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    // While the device is still opening: keeps the music asked for (and whether it
    // is paused) and the effects started since, and plays them on the backend
    // setBackend gives next.
    void holdUntilBackend();
    // Takes the backend away (silence from now on), to be closed elsewhere.
    [[nodiscard]] std::unique_ptr<AudioBackend> takeBackend();
    [[nodiscard]] AudioBackend& backend() { return *backend_; }

    void playMusic(const std::string& file, bool loop);
    void pauseMusic();
    void resumeMusic();
    void setMusicVolume(float v);
    [[nodiscard]] float musicVolume() const { return musicVolume_; }
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0, float gain = 1);
    // Stops the effects playing and those waiting for resumeAllEffects().
    void stopAllEffects();
    void setEffectsVolume(float v);
    [[nodiscard]] float effectsVolume() const { return effectsVolume_; }
    // While the game is in the background: the effects playing hold, and an effect
    // asked for until resumeAllEffects() waits (returning 0) and starts with them.
    void pauseAllEffects();
    void resumeAllEffects();

private:
    // A sound found and checked, or nothing (a missing or damaged name is reported once).
    [[nodiscard]] std::optional<Asset> locate(const std::string& file);

    FileLocator& files_;
    std::unique_ptr<AudioBackend> backend_;
    float musicVolume_ = 1, effectsVolume_ = 1;
    bool effectsPaused_ = false;
    std::unique_ptr<HeldEffects> waiting_;  // asked for while the effects are paused
};

}  // namespace ze
