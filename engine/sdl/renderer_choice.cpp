/*
 * Reads the environment variables that steer drawing and turns them, with the caller's options,
 * into a renderer for a window. Our GL renderer is tried first unless SDL's is asked for; a
 * failure is reported and falls through to SDL's, first accelerated and then software. The GL
 * context kind is read twice, before the window is created and again for the renderer, and both
 * must agree.
 */
#include "engine/sdl/renderer_choice.h"

#include <cstring>
#include <string>

#include "engine/core/base/log.h"
#include "engine/sdl/gl/gl_renderer.h"
#include "engine/sdl/sdl_renderer.h"

namespace ze::sdl {

bool sdlRendererAsked() {
    const char* choice = SDL_getenv("ZE_RENDERER");
    return choice && std::strcmp(choice, "sdl") == 0;
}

bool redrawWholeAsked() {
    const char* redraw = SDL_getenv("ZE_REDRAW");
    // An empty variable counts as unset and gives no notice.
    if (!redraw || !redraw[0]) return false;
    if (std::strcmp(redraw, "whole") == 0) return true;
    if (std::strcmp(redraw, "partial") != 0)
        notice("ZE_REDRAW=%s ignored: only ZE_REDRAW=whole and ZE_REDRAW=partial are known", redraw);
    return false;
}

bool redrawPartialAsked() {
    const char* redraw = SDL_getenv("ZE_REDRAW");
    return redraw && std::strcmp(redraw, "partial") == 0;
}

gl::ContextRequest glContextAsked() {
    const char* kind = SDL_getenv("ZE_GL");
    if (!kind || !kind[0]) return gl::ContextRequest::Desktop;
    if (std::strcmp(kind, "es2") == 0) return gl::ContextRequest::Es2;
    // This runs more than once per window, from requestGlContext and from makeWindowRenderer, so
    // the flag keeps a bad value from being reported again.
    static bool said = false;
    if (!said) notice("ZE_GL=%s ignored: only ZE_GL=es2 (OpenGL ES 2) is known", kind);
    said = true;
    return gl::ContextRequest::Desktop;
}

void requestGlContext() { gl::requestContext(glContextAsked()); }

std::unique_ptr<WindowRenderer> makeSdlWindowRenderer(SDL_Window* window, WindowRendererOptions options) {
    const Uint32 gpu = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                       (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, gpu);
    // The software attempt leaves out the vsync flag but still asks for render targets, which
    // fading layers are drawn into.
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!r) return nullptr;
    return std::make_unique<SdlRenderer>(r, options.presents, std::move(options.afterDestroy));
}

std::unique_ptr<WindowRenderer> makeWindowRenderer(SDL_Window* window, WindowRendererOptions options) {
    if (sdlRendererAsked()) return makeSdlWindowRenderer(window, std::move(options));
    std::string why;
    // afterDestroy is copied rather than moved, because the fallback at the end still needs it if
    // GL fails.
    gl::GlRenderer::Options gl{options.presents, options.vsync, options.afterDestroy};
    gl.redrawWhole = options.redrawWhole;
    gl.redrawPartial = redrawPartialAsked();
    gl.context = glContextAsked();
    if (auto r = gl::GlRenderer::create(window, std::move(gl), &why)) return r;
    notice("drawing with SDL's renderer: %s", why.c_str());
    return makeSdlWindowRenderer(window, std::move(options));
}

}  // namespace ze::sdl
