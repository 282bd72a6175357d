#pragma once
// Which renderer draws into an SDL window: our own on OpenGL, or SDL's renderer
// where no usable GL is found. The environment variable ZE_RENDERER=sdl picks
// SDL's renderer on purpose (to compare the two).
#include <SDL.h>

#include <functional>
#include <memory>

#include "engine/sdl/gl/gl_context.h"
#include "engine/sdl/window_renderer.h"

namespace ze::sdl {

struct WindowRendererOptions {
    bool presents = false;  // false: off-screen, frames are kept for read-back
    bool vsync = false;
    std::function<void()> afterDestroy;  // frees what the renderer drew into, once it is gone
    bool redrawWhole = false;            // ours draws every frame whole (SDL's always does)
};

// window must have been created with SDL_WINDOW_OPENGL. Falling back to SDL's
// renderer prints one notice; nullptr when no renderer at all can be made (SDL's
// error says why), and afterDestroy then does not run.
[[nodiscard]] std::unique_ptr<WindowRenderer> makeWindowRenderer(SDL_Window* window, WindowRendererOptions options);
// SDL's renderer alone (GPU, else software), as the fallback above makes it.
[[nodiscard]] std::unique_ptr<WindowRenderer> makeSdlWindowRenderer(SDL_Window* window,
                                                                    WindowRendererOptions options);
// Whether ZE_RENDERER=sdl asks for SDL's renderer.
[[nodiscard]] bool sdlRendererAsked();
// Whether ZE_REDRAW=whole asks our renderer to draw every frame whole, keeping
// nothing between frames (to tell a fault of the kept picture from others). Another
// value is said once and ignored.
[[nodiscard]] bool redrawWholeAsked();
// Whether ZE_REDRAW=partial asks our renderer to keep its picture and draw again only
// what changed on any driver (by itself it does so on a software rasteriser only).
[[nodiscard]] bool redrawPartialAsked();
// Whether ZE_GL=es2 asks for an OpenGL ES 2 context instead of desktop OpenGL (the
// context phones and tablets give). Another value is said once and ignored. The
// window is opened for it too (requestGlContext before SDL_CreateWindow).
[[nodiscard]] gl::ContextRequest glContextAsked();
void requestGlContext();

}  // namespace ze::sdl
