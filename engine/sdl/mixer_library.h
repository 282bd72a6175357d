#pragma once
// SDL_mixer, loaded when the sound starts rather than with the program: the
// mixer and its decoders' libraries (a few dozen files) would otherwise be
// mapped and relocated before main, on the way to the first frame of every
// run, headless ones included. The audio device's worker thread loads them.
#include <SDL_mixer.h>

#include <optional>
#include <string>

namespace ze::sdl {

// The mixer's functions the game calls, taken from the loaded library.
struct MixerLibrary {
    decltype(&Mix_Init) init;
    decltype(&Mix_Quit) quit;
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_LoadMUS_RW) loadMusic;
    decltype(&Mix_FreeMusic) freeMusic;
    decltype(&Mix_PlayMusic) playMusic;
    decltype(&Mix_HaltMusic) haltMusic;
    decltype(&Mix_PauseMusic) pauseMusic;
    decltype(&Mix_ResumeMusic) resumeMusic;
    decltype(&Mix_VolumeMusic) volumeMusic;
    decltype(&Mix_LoadWAV_RW) loadWav;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_PlayChannelTimed) playChannelTimed;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_Volume) volume;
    decltype(&Mix_SetPanning) setPanning;
};

// The mixer in the shared library `file`, kept loaded for the rest of the process.
// nullopt when the file cannot be loaded or lacks one of the functions; *error then
// says which and how to fix it.
[[nodiscard]] std::optional<MixerLibrary> openMixerLibrary(const std::string& file, std::string* error);

// The system's SDL_mixer, loaded by the first call (from any thread; a second caller
// waits for it). Every call gives the same library, or nullptr and the same *error.
[[nodiscard]] const MixerLibrary* mixerLibrary(std::string* error);

}  // namespace ze::sdl
