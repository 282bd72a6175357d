/*
 * Turns the game's sound requests into backend calls and keeps those that cannot be played yet. A
 * file name is located and checked first, and only the resulting Asset reaches a backend. Requests
 * are held back in two places: HeldAudio stands as the backend while a device opens, and waiting_
 * collects effects asked for during a pause. setBackend moves the first onto the new backend or
 * into waiting_, and resumeAllEffects plays the second.
 */
#include "engine/core/services/audio.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/base/log.h"
#include "engine/core/services/files.h"

namespace ze {

// Effects asked for that no backend has been given yet, in the order asked.
class HeldEffects {
public:
    struct Effect {
        Asset sound;
        bool loop;
        float pitch, pan, gain;
    };
    void add(Effect e) {
        // A full list drops the new effect, so the first 32 asked for are the ones kept.
        if (effects_.size() < kMostEffects) effects_.push_back(std::move(e));
    }
    // Puts these before the effects held here (they were asked for earlier).
    void takeEarlier(HeldEffects& earlier) {
        std::vector<Effect> all = std::move(earlier.effects_);
        earlier.effects_.clear();
        for (Effect& e : effects_) all.push_back(std::move(e));
        // With 20 earlier effects and 20 held here the joined list has 40, and the cut to 32 loses
        // the 8 asked for last.
        if (all.size() > kMostEffects) all.resize(kMostEffects);
        effects_ = std::move(all);
    }
    void clear() { effects_.clear(); }
    // Starts them on the backend and holds nothing more.
    void playOn(AudioBackend& to) {
        for (const Effect& e : effects_) (void)to.playEffect(e.sound, e.loop, e.pitch, e.pan, e.gain);
        effects_.clear();
    }

private:
    static constexpr size_t kMostEffects = 32;  // the mixer's channels
    std::vector<Effect> effects_;
};

namespace {

void traceAudio(const std::string& text) { trace::emit("audio", text); }

float clampVolume(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Stands in for a device that is still opening and replays onto it what was asked.
class HeldAudio final : public AudioBackend {
public:
    // One piece of music is remembered: a new request replaces the last one and starts unpaused.
    void playMusic(const Asset& sound, bool loop) override { music_ = Music{sound, loop, false}; }
    void pauseMusic() override {
        if (music_) music_->paused = true;
    }
    void resumeMusic() override {
        if (music_) music_->paused = false;
    }
    // Volumes need no holding, as Audio keeps them and setBackend applies them before anything is
    // replayed.
    void setMusicVolume(float) override {}
    unsigned playEffect(const Asset& sound, bool loop, float pitch, float pan, float gain) override {
        effects_.add({sound, loop, pitch, pan, gain});
        return 0;
    }
    void stopAllEffects() override { effects_.clear(); }
    void setEffectsVolume(float) override {}

    void replayMusicOn(AudioBackend& to) const {
        if (!music_) return;
        to.playMusic(music_->sound, music_->loop);
        // Started first and then paused, so that a later resumeMusic has music to go on with.
        if (music_->paused) to.pauseMusic();
    }
    [[nodiscard]] HeldEffects& effects() { return effects_; }

private:
    struct Music {
        Asset sound;
        bool loop, paused;
    };
    std::optional<Music> music_;
    HeldEffects effects_;
};

}  // namespace

Audio::Audio(FileLocator& files)
    : files_(files), backend_(std::make_unique<NullAudioBackend>()), waiting_(std::make_unique<HeldEffects>()) {}

Audio::~Audio() = default;

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    // Keeps the old backend alive until the function returns, because the requests it held are
    // read from it below.
    const std::unique_ptr<AudioBackend> held = std::move(backend_);
    const bool silent = !backend;
    backend_ = silent ? std::make_unique<NullAudioBackend>() : std::move(backend);
    backend_->setMusicVolume(musicVolume_);
    backend_->setEffectsVolume(effectsVolume_);
    auto* h = dynamic_cast<HeldAudio*>(held.get());
    if (!h || silent) return;
    h->replayMusicOn(*backend_);
    // Effects asked for before a pause wait with those asked for since.
    if (effectsPaused_) {
        waiting_->takeEarlier(h->effects());
    } else {
        h->effects().playOn(*backend_);
    }
}

void Audio::holdUntilBackend() { backend_ = std::make_unique<HeldAudio>(); }

std::unique_ptr<AudioBackend> Audio::takeBackend() {
    // The silent backend takes its place at once, so later calls need no null check.
    return std::exchange(backend_, std::make_unique<NullAudioBackend>());
}

std::optional<Asset> Audio::locate(const std::string& file) {
    // Checked here, headless too, so no backend is handed a damaged or oversized file.
    return files_.findChecked(file, kMaxSoundFileBytes, "sound");
}

void Audio::playMusic(const std::string& file, bool loop) {
    traceAudio("music-play " + trace::quoted(file) + (loop ? " loop" : " once"));
    // When nothing is located the backend is not called, so music already playing is left alone.
    if (auto sound = locate(file)) backend_->playMusic(*sound, loop);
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
    musicVolume_ = clampVolume(v);
    traceAudio("music-volume " + trace::num(musicVolume_));
    backend_->setMusicVolume(musicVolume_);
}

unsigned Audio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    traceAudio("effect-play " + trace::quoted(file) + (loop ? " loop" : " once"));
    // Located even during a pause, so a bad name is reported now and waiting_ receives only
    // checked sounds.
    auto sound = locate(file);
    if (!sound) return 0;
    if (effectsPaused_) {
        waiting_->add({*sound, loop, pitch, pan, gain});
        return 0;
    }
    return backend_->playEffect(*sound, loop, pitch, pan, gain);
}

void Audio::stopAllEffects() {
    traceAudio("effects-stop");
    // Without this, effects stopped during a pause would still start at the next resume.
    waiting_->clear();
    backend_->stopAllEffects();
}

void Audio::pauseAllEffects() {
    traceAudio("effects-pause");
    effectsPaused_ = true;
    backend_->pauseAllEffects();
}

void Audio::resumeAllEffects() {
    traceAudio("effects-resume");
    effectsPaused_ = false;
    backend_->resumeAllEffects();
    // Runs after the paused effects go on. playOn also empties the list, so a second resume does
    // not start them again.
    waiting_->playOn(*backend_);
}

void Audio::setEffectsVolume(float v) {
    effectsVolume_ = clampVolume(v);
    traceAudio("effect-volume " + trace::num(effectsVolume_));
    backend_->setEffectsVolume(effectsVolume_);
}

}  // namespace ze
