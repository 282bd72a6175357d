#include "engine/sdl/mixer_audio.h"

#include <SDL.h>

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/base/log.h"
#include "engine/core/services/pack_check.h"

namespace ze::sdl {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkFrames = 1024;  // about 23 ms of latency
constexpr int kChannels = 32;

// The system's sound library prints a screenful of its own lines when there is no
// sound card; we say it once, in one line, instead. Its printer is replaced rather
// than the standard error muted: the device opens beside the game's own start-up,
// whose lines must not be lost.
void sayNothing(const char*, int, const char*, int, const char*, ...) {}

void silenceTheSoundLibrary() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Left loaded: SDL's own opening of the library gets this same copy.
    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!library) return;  // not there: nothing that could print
    if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler"))) set(sayNothing);
}

std::string noDevice(const char* sdlSays) { return std::string("no audio device: sound is off (SDL says ") + sdlSays + ")"; }

// Loads the mixer, starts SDL's audio and opens the device; the notice line
// saying why there is no sound when any of it fails.
std::optional<std::string> openDevice() {
    std::string error;
    const MixerLibrary* mix = mixerLibrary(&error);
    if (!mix) return "no sound library: sound is off (" + error + ")";
    silenceTheSoundLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return noDevice(SDL_GetError());
    mix->init(MIX_INIT_MP3);
    if (mix->openAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkFrames) != 0) {
        std::string why = noDevice(Mix_GetError());
        mix->quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return why;
    }
    return std::nullopt;
}

// The device's mixer, once openDevice() has succeeded.
const MixerLibrary& openedMixer() { return *mixerLibrary(nullptr); }

// The same on a thread SDL did not start: SDL keeps its error text per thread and frees
// it only for its own threads, so this one hands its copy back before it ends.
std::optional<std::string> openDeviceOnWorker() {
    std::optional<std::string> error = openDevice();
    SDL_TLSCleanup();
    return error;
}

// The mixer's channel pause, looked up in the library the device opened with (loaded
// already, so this finds the same copy and loads nothing).
struct ChannelPause {
    decltype(&Mix_Pause) pause = nullptr;
    decltype(&Mix_Resume) resume = nullptr;
};

ChannelPause channelPause() {
    static const ChannelPause found = [] {
        ChannelPause p;
        void* object = SDL_LoadObject(ZEN_MIXER_LIBRARY);
        if (!object) return p;
        p.pause = reinterpret_cast<decltype(&Mix_Pause)>(SDL_LoadFunction(object, "Mix_Pause"));
        p.resume = reinterpret_cast<decltype(&Mix_Resume)>(SDL_LoadFunction(object, "Mix_Resume"));
        return p;
    }();
    return found;
}

}  // namespace

int mixerVolume(float level) { return int(std::lround(std::clamp(level, 0.f, 1.f) * MIX_MAX_VOLUME)); }

std::pair<uint8_t, uint8_t> panLevels(float pan) {
    const float p = std::clamp(pan, -1.f, 1.f);
    const auto level = [](float f) { return uint8_t(std::lround(std::clamp(f, 0.f, 1.f) * 255)); };
    return {level(1 - p), level(1 + p)};
}

std::unique_ptr<MixerAudio> MixerAudio::open() { return afterOpening(openDevice()); }

std::unique_ptr<MixerAudio> MixerAudio::afterOpening(const std::optional<std::string>& whyNot) {
    if (whyNot) {
        notice("%s", whyNot->c_str());
        return nullptr;
    }
    std::unique_ptr<MixerAudio> audio(new MixerAudio(openedMixer()));
    audio->gains_.assign(size_t(audio->mix_.allocateChannels(kChannels)), 1.f);
    const ChannelPause pause = channelPause();
    audio->pauseChannel_ = pause.pause;
    audio->resumeChannel_ = pause.resume;
    return audio;
}

DeviceOpening::DeviceOpening() : error_(std::async(std::launch::async, openDeviceOnWorker)) {}

DeviceOpening::~DeviceOpening() {
    if (!error_.valid() || error_.get()) return;
    const MixerLibrary& mix = openedMixer();
    mix.closeAudio();
    mix.quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool DeviceOpening::ready() const { return error_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

std::unique_ptr<MixerAudio> DeviceOpening::finish() { return MixerAudio::afterOpening(error_.get()); }

MixerAudio::~MixerAudio() {
    mix_.haltChannel(-1);
    releaseMusic();
    for (auto& [path, c] : chunks_) {
        if (c) mix_.freeChunk(c);
    }
    mix_.closeAudio();
    mix_.quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::releaseMusic() {
    mix_.haltMusic();
    if (music_) mix_.freeMusic(music_);
    if (musicStream_) SDL_RWclose(musicStream_);
    music_ = nullptr;
    musicStream_ = nullptr;
    musicBytes_.clear();
}

void MixerAudio::playMusic(const Asset& sound, bool loop) {
    releaseMusic();
    const std::string where = sound.location();
    PackFile file = readPackFile(sound, kMaxSoundFileBytes);
    if (file.status != PackFile::Status::Read) {
        notice("music \"%s\" not played: %s", where.c_str(), file.problem.c_str());
        return;
    }
    musicBytes_ = std::move(file.bytes);
    // Kept open by us (freesrc 0) and closed after the music is freed: the mixer reads it while it plays.
    musicStream_ = SDL_RWFromConstMem(musicBytes_.data(), int(musicBytes_.size()));
    music_ = musicStream_ ? mix_.loadMusic(musicStream_, 0) : nullptr;
    if (!music_) {
        notice("music \"%s\" not played: %s", where.c_str(), Mix_GetError());
        releaseMusic();
        return;
    }
    mix_.volumeMusic(mixerVolume(musicVolume_));
    if (mix_.playMusic(music_, loop ? -1 : 1) != 0) notice("music \"%s\" not played: %s", where.c_str(), Mix_GetError());
}

void MixerAudio::pauseMusic() { mix_.pauseMusic(); }
void MixerAudio::resumeMusic() { mix_.resumeMusic(); }

void MixerAudio::setMusicVolume(float v) {
    musicVolume_ = std::clamp(v, 0.f, 1.f);
    mix_.volumeMusic(mixerVolume(musicVolume_));
}

Mix_Chunk* MixerAudio::chunk(const Asset& sound) {
    const std::string where = sound.location();
    const auto it = chunks_.find(where);
    if (it != chunks_.end()) return it->second;
    const PackFile file = readPackFile(sound, kMaxSoundFileBytes);
    if (file.status != PackFile::Status::Read) {
        notice("sound \"%s\" not played: %s", where.c_str(), file.problem.c_str());
        chunks_.emplace(where, nullptr);
        return nullptr;
    }
    // The chunk is decoded whole now, so the bytes may go. The stream is closed here:
    // asked to close it, the sound library leaves the stream of a sound it cannot decode unfreed.
    SDL_RWops* stream = SDL_RWFromConstMem(file.bytes.data(), int(file.bytes.size()));
    Mix_Chunk* c = stream ? mix_.loadWav(stream, 0) : nullptr;
    if (stream) SDL_RWclose(stream);
    if (!c) notice("sound \"%s\" not played: %s", where.c_str(), Mix_GetError());
    chunks_.emplace(where, c);
    return c;
}

// Only pitch 1 is asked for; other pitches play at 1.
unsigned MixerAudio::playEffect(const Asset& sound, bool loop, float /*pitch*/, float pan, float gain) {
    Mix_Chunk* c = chunk(sound);
    if (!c) return 0;
    const int channel = mix_.playChannelTimed(-1, c, loop ? -1 : 0, -1);
    if (channel < 0) return 0;  // every channel busy: this sound is dropped
    if (size_t(channel) >= gains_.size()) gains_.resize(size_t(channel) + 1, 1.f);
    gains_[size_t(channel)] = std::clamp(gain, 0.f, 1.f);
    applyChannelVolume(channel);
    // Channels are reused, so the pan is set every time (centre included).
    const auto [left, right] = panLevels(pan);
    mix_.setPanning(channel, left, right);
    return unsigned(channel) + 1;
}

void MixerAudio::applyChannelVolume(int channel) {
    mix_.volume(channel, mixerVolume(effectsVolume_ * gains_[size_t(channel)]));
}

void MixerAudio::stopAllEffects() { mix_.haltChannel(-1); }

void MixerAudio::pauseAllEffects() {
    if (!pauseChannel_) return;
    // The mixer marks a channel paused with the time of the pause, and a time of 0
    // marks nothing: in SDL's first millisecond (and each time its clock wraps) the
    // pause would not take.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    pauseChannel_(-1);
}

void MixerAudio::resumeAllEffects() {
    if (resumeChannel_) resumeChannel_(-1);
}

void MixerAudio::setEffectsVolume(float v) {
    effectsVolume_ = std::clamp(v, 0.f, 1.f);
    for (size_t i = 0; i < gains_.size(); ++i) applyChannelVolume(int(i));
}

}  // namespace ze::sdl
