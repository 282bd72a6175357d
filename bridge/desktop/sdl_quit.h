#pragma once
// How the desktop host's exit pop-up ends a windowed run: a quit event, which the
// desktop runtime answers like a closed window (settings flushed, scenes ended).
// Header-only: the game library itself does not link SDL.
#include <SDL.h>

namespace desktop {

inline void askDesktopToQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

}  // namespace desktop
