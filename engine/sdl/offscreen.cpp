/*
 * Builds renderers that draw into memory, going from the GPU behind a hidden window down to plain
 * software on a surface. The frame size is rounded to whole pixels before SDL is touched, and an
 * empty one yields nullptr. What a renderer draws into is handed to it as a cleanup callback, to
 * run once the SDL renderer is gone; when no renderer can be made, the code here releases it
 * directly.
 */
#include "engine/sdl/offscreen.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/base/log.h"
#include "engine/sdl/renderer_choice.h"
#include "engine/sdl/sdl_renderer.h"

namespace ze {
namespace {

struct PixelSize {
    int w, h;
};

// Tests the rounded values, not the given ones: 0.4 becomes 0 and gives nullopt, while 0.5 becomes
// 1 and passes.
std::optional<PixelSize> pixelSize(Size s) {
    const int w = int(std::lround(s.width)), h = int(std::lround(s.height));
    if (w <= 0 || h <= 0) return std::nullopt;
    return PixelSize{w, h};
}

// A hidden window of SDL's "offscreen" video driver (EGL) to draw into.
SDL_Window* hiddenWindow(PixelSize size) {
    // The environment variable still wins, so a display can be chosen on purpose.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // SDL counts these starts, so a success is paired with one SDL_QuitSubSystem: below when the
    // window fails, otherwise wherever the window is destroyed.
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // a desktop window opened later picks its own driver
    if (!started) return nullptr;
    // GL attributes only affect windows created after they are set.
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    sdl::requestGlContext();
    SDL_Window* window = SDL_CreateWindow("Zenthora", 0, 0, size.w, size.h, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!window) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return window;
}

using WindowRendererMaker = std::unique_ptr<sdl::WindowRenderer> (*)(SDL_Window*, sdl::WindowRendererOptions);

std::unique_ptr<Renderer> makeHiddenWindowRenderer(PixelSize size, WindowRendererMaker make) {
    SDL_Window* window = hiddenWindow(size);
    if (!window) return nullptr;
    sdl::WindowRendererOptions options;
    options.afterDestroy = [window] {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    };
    // options is copied here, not moved, so its callback can still be called on the next line.
    auto r = make(window, options);
    if (!r) options.afterDestroy();
    return r;
}

}  // namespace

std::unique_ptr<Renderer> makeSoftwareRenderer(Size framePixels) {
    const auto size = pixelSize(framePixels);
    if (!size) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size->w, size->h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!r) {
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<sdl::SdlRenderer>(r, false, [surface] { SDL_FreeSurface(surface); });
}

std::unique_ptr<Renderer> makeSdlOffscreenRenderer(Size framePixels) {
    const auto size = pixelSize(framePixels);
    return size ? makeHiddenWindowRenderer(*size, sdl::makeSdlWindowRenderer) : nullptr;
}

std::unique_ptr<Renderer> makeOffscreenRenderer(Size framePixels) {
    const auto size = pixelSize(framePixels);
    if (!size) {
        notice("no renderer: frames are not drawn (frame size %gx%g is empty; give --window WxH)",
               framePixels.width, framePixels.height);
        return nullptr;
    }
    if (auto gpu = makeHiddenWindowRenderer(*size, sdl::makeWindowRenderer)) return gpu;
    // Copied now, because trying the software renderer can overwrite SDL's error.
    const std::string why = SDL_GetError();
    if (auto software = makeSoftwareRenderer(framePixels)) return software;
    notice("no renderer: frames are not drawn (SDL says %s)", why.empty() ? SDL_GetError() : why.c_str());
    return nullptr;
}

}  // namespace ze
