#include "engine/sdl/mixer_library.h"

#include <SDL.h>

#include <type_traits>

namespace ze::sdl {
namespace {

// Fills every slot from the library; the name of the first function it lacks, if any.
std::string bind(void* object, MixerLibrary& m) {
    std::string missing;
    const auto take = [&](auto& slot, const char* name) {
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(SDL_LoadFunction(object, name));
        if (!slot && missing.empty()) missing = name;
    };
    take(m.init, "Mix_Init");
    take(m.quit, "Mix_Quit");
    take(m.openAudio, "Mix_OpenAudio");
    take(m.closeAudio, "Mix_CloseAudio");
    take(m.allocateChannels, "Mix_AllocateChannels");
    take(m.loadMusic, "Mix_LoadMUS_RW");
    take(m.freeMusic, "Mix_FreeMusic");
    take(m.playMusic, "Mix_PlayMusic");
    take(m.haltMusic, "Mix_HaltMusic");
    take(m.pauseMusic, "Mix_PauseMusic");
    take(m.resumeMusic, "Mix_ResumeMusic");
    take(m.volumeMusic, "Mix_VolumeMusic");
    take(m.loadWav, "Mix_LoadWAV_RW");
    take(m.freeChunk, "Mix_FreeChunk");
    take(m.playChannelTimed, "Mix_PlayChannelTimed");
    take(m.haltChannel, "Mix_HaltChannel");
    take(m.volume, "Mix_Volume");
    take(m.setPanning, "Mix_SetPanning");
    return missing;
}

struct Loaded {
    std::optional<MixerLibrary> library;
    std::string error;
};

}  // namespace

std::optional<MixerLibrary> openMixerLibrary(const std::string& file, std::string* error) {
    void* object = SDL_LoadObject(file.c_str());
    if (!object) {
        *error = std::string(SDL_GetError()) + "; install SDL2_mixer (libsdl2-mixer-2.0-0)";  // SDL names the file
        return std::nullopt;
    }
    MixerLibrary library{};
    if (const std::string missing = bind(object, library); !missing.empty()) {
        SDL_UnloadObject(object);
        *error = file + " has no " + missing + ", so it is not SDL_mixer 2; install SDL2_mixer (libsdl2-mixer-2.0-0)";
        return std::nullopt;
    }
    return library;  // the object stays loaded: chunks and music live in it until exit
}

const MixerLibrary* mixerLibrary(std::string* error) {
    // Never destroyed: a backend closing the device during the exit still finds it.
    static const Loaded& loaded = *[] {
        auto* l = new Loaded;
        l->library = openMixerLibrary(ZEN_MIXER_LIBRARY, &l->error);
        return l;
    }();
    if (!loaded.library) {
        if (error) *error = loaded.error;
        return nullptr;
    }
    return &*loaded.library;
}

}  // namespace ze::sdl
