/*
 * Forwards the game's music and effect requests to the current backend, tracing each one and
 * turning file names into full paths on the way. backend_ starts as the silent backend, and
 * setBackend, holdUntilBackend and takeBackend put another object in its place, so the forwarding
 * methods call it without a null check. While a device is opening, HeldAudio stands there and
 * records requests, which setBackend replays on the real one. Volumes live in Audio itself and are
 * pushed to the backend that setBackend installs.
 */
#include "engine/core/services/audio.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/base/log.h"
#include "engine/core/services/files.h"

namespace ze {
namespace {

void traceAudio(const std::string& text) { trace::emit("audio", text); }

float clampVolume(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Stands in for a device that is still opening and replays onto it what was asked.
class HeldAudio final : public AudioBackend {
public:
    // A new request replaces the one before and starts unpaused, so only the last music asked for
    // is replayed.
    void playMusic(const std::string& path, bool loop) override { music_ = Music{path, loop, false}; }
    void pauseMusic() override {
        if (music_) music_->paused = true;
    }
    void resumeMusic() override {
        if (music_) music_->paused = false;
    }
    // Nothing to record: Audio keeps the volumes, and setBackend applies them before the replay.
    void setMusicVolume(float) override {}
    unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override {
        // Requests past kMostEffects are dropped. The caller gets 0 either way, whatever the
        // effect returns when it is replayed later.
        if (effects_.size() < kMostEffects) effects_.push_back({path, loop, pitch, pan, gain});
        return 0;
    }
    void stopAllEffects() override { effects_.clear(); }
    void setEffectsVolume(float) override {}

    // Music is started before it is paused, since the pause is meant for that music.
    void replayOn(AudioBackend& to) const {
        if (music_) {
            to.playMusic(music_->path, music_->loop);
            if (music_->paused) to.pauseMusic();
        }
        for (const Effect& e : effects_) (void)to.playEffect(e.path, e.loop, e.pitch, e.pan, e.gain);
    }

private:
    static constexpr size_t kMostEffects = 32;  // the mixer's channels
    struct Music {
        std::string path;
        bool loop, paused;
    };
    struct Effect {
        std::string path;
        bool loop;
        float pitch, pan, gain;
    };
    std::optional<Music> music_;
    std::vector<Effect> effects_;
};

}  // namespace

Audio::Audio(FileLocator& files) : files_(files), backend_(std::make_unique<NullAudioBackend>()) {}

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    // Keeps the old backend alive until the function ends, because a HeldAudio is still read after
    // backend_ has been replaced.
    const std::unique_ptr<AudioBackend> held = std::move(backend_);
    // Noted before the move below empties backend.
    const bool silent = !backend;
    backend_ = silent ? std::make_unique<NullAudioBackend>() : std::move(backend);
    backend_->setMusicVolume(musicVolume_);
    backend_->setEffectsVolume(effectsVolume_);
    // Runs after the volumes are set, so replayed sounds start at the right level. Changing to
    // silence discards what was held.
    if (const auto* h = dynamic_cast<const HeldAudio*>(held.get()); h && !silent) h->replayOn(*backend_);
}

// The backend held so far is destroyed here; a second call starts with an empty record.
void Audio::holdUntilBackend() { backend_ = std::make_unique<HeldAudio>(); }

std::unique_ptr<AudioBackend> Audio::takeBackend() {
    return std::exchange(backend_, std::make_unique<NullAudioBackend>());
}

std::optional<std::string> Audio::locate(const std::string& file) {
    auto path = files_.find(file);
    // The search runs on every request, so a file that turns up later is still found; only the
    // report is limited to one.
    if (!path && files_.firstReportOf(file)) reportMissingAsset(file);
    return path;
}

void Audio::playMusic(const std::string& file, bool loop) {
    traceAudio("music-play " + trace::quoted(file) + (loop ? " loop" : " once"));
    if (auto path = locate(file)) backend_->playMusic(*path, loop);
}

void Audio::pauseMusic() {
    traceAudio("music-pause");
    backend_->pauseMusic();
}

void Audio::resumeMusic() {
    traceAudio("music-resume");
    backend_->resumeMusic();
}

void Audio::setMusicVolume(float v) {
    // Clamped before it is stored, so 1.5 is kept, traced and passed on as 1.
    musicVolume_ = clampVolume(v);
    traceAudio("music-volume " + trace::num(musicVolume_));
    backend_->setMusicVolume(musicVolume_);
}

unsigned Audio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    traceAudio("effect-play " + trace::quoted(file) + (loop ? " loop" : " once"));
    auto path = locate(file);
    // With no path the backend is not called and the result is 0.
    return path ? backend_->playEffect(*path, loop, pitch, pan, gain) : 0;
}

void Audio::stopAllEffects() {
    traceAudio("effects-stop");
    backend_->stopAllEffects();
}

void Audio::setEffectsVolume(float v) {
    effectsVolume_ = clampVolume(v);
    traceAudio("effect-volume " + trace::num(effectsVolume_));
    backend_->setEffectsVolume(effectsVolume_);
}

}  // namespace ze
