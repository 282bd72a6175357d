#pragma once
// The desktop window: its default size, opening it with a renderer, full screen.
#include <SDL.h>

#include <memory>
#include <optional>

#include "engine/core/app/application.h"
#include "engine/core/math/geometry.h"
#include "engine/sdl/window_renderer.h"

namespace ze::sdl {

// 3:4 portrait, about 90 % of the usable height of the display, narrower
// displays limit it by their width instead.
[[nodiscard]] Size defaultWindowSize(Size usableDisplay);

struct DesktopWindow {
    SDL_Window* window = nullptr;
    std::unique_ptr<WindowRenderer> renderer;  // nullptr: no renderer, frames are not drawn
    Size windowedSize;                         // to come back to from full screen
};

// Opens a resizable, high-DPI aware window of the given size (or the default one),
// ready for GL; the renderer comes later (attachRenderer), so the slow part of
// start-up can overlap the game's own set-up.
[[nodiscard]] std::optional<DesktopWindow> openWindow(const char* title, std::optional<Size> size,
                                                      const ContextAttributes& attrs);
// Gives the window our GL renderer (vsync where offered; every frame drawn whole when
// redrawWhole), else SDL's renderer; without either, one notice and frames are not drawn.
void attachRenderer(DesktopWindow& w, bool redrawWhole);
// Full screen on or off. Coming back, the window gets its earlier size again, also
// where no window manager is there to restore it.
void toggleFullscreen(DesktopWindow& w);
// Window size in SDL's window coordinates and the drawing output in pixels.
[[nodiscard]] Size windowSize(SDL_Window* window);
[[nodiscard]] Size outputSize(const DesktopWindow& w);

}  // namespace ze::sdl
