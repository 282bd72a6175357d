/*
 * Applies the switch to the shared flag, the store and both volumes.
 */
#include "state/sound_switch.h"

#include "engine/core/app/engine.h"
#include "state/settings.h"
#include "state/state.h"

void setMusicStatus(float on) {
    isMusicOn = on != 0.0f;  // -0.0 compares equal to 0 and counts as off
    settings::writeBool(settings::kMusicOn, isMusicOn);
    // Off mutes the sound rather than stopping playback.
    const float volume = isMusicOn ? 1.0f : 0.0f;
    auto& audio = ze::Engine::get().audio();
    audio.setMusicVolume(volume);
    audio.setEffectsVolume(volume);
}
