#include "engine/core/services/audio.h"

#include <algorithm>

#include "engine/core/base/log.h"
#include "engine/core/services/files.h"

namespace ze {
namespace {

void traceAudio(const std::string& text) { trace::emit("audio", text); }

float clampVolume(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

Audio::Audio(FileLocator& files) : files_(files), backend_(std::make_unique<NullAudioBackend>()) {}

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    backend_->setMusicVolume(musicVolume_);
    backend_->setEffectsVolume(effectsVolume_);
}

std::optional<std::string> Audio::locate(const std::string& file) {
    auto path = files_.find(file);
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
    musicVolume_ = clampVolume(v);
    traceAudio("music-volume " + trace::num(musicVolume_));
    backend_->setMusicVolume(musicVolume_);
}

unsigned Audio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    traceAudio("effect-play " + trace::quoted(file) + (loop ? " loop" : " once"));
    auto path = locate(file);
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
