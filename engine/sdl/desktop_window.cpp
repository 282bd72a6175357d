#include "engine/sdl/desktop_window.h"

#include <SDL_syswm.h>

#include <cmath>

#include "engine/core/base/log.h"
#include "engine/sdl/renderer_choice.h"

#if ZEN_HAVE_X11
#include <X11/Xutil.h>
#endif

namespace ze::sdl {

Size defaultWindowSize(Size usable) {
    if (usable.width <= 0 || usable.height <= 0) return {576, 768};
    float h = std::round(usable.height * 0.9f);
    float w = std::round(h * 3 / 4);
    if (w > usable.width * 0.9f) {
        w = std::round(usable.width * 0.9f);
        h = std::round(w * 4 / 3);
    }
    return {w, h};
}

namespace {

Size usableBounds() {
    SDL_Rect r{};
    if (SDL_GetDisplayUsableBounds(0, &r) != 0) return {};
    return {float(r.w), float(r.h)};
}

// Asks the window manager to keep the window at 3:4 while it is resized. SDL has no
// call for it; on X11 the size hints carry it. Elsewhere the viewport alone keeps
// the picture's shape.
void hintPortraitShape(SDL_Window* window) {
#if ZEN_HAVE_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    XSizeHints* hints = XAllocSizeHints();
    if (!hints) return;
    long supplied = 0;
    XGetWMNormalHints(info.info.x11.display, info.info.x11.window, hints, &supplied);
    hints->flags |= PAspect;
    hints->min_aspect.x = hints->max_aspect.x = 3;
    hints->min_aspect.y = hints->max_aspect.y = 4;
    XSetWMNormalHints(info.info.x11.display, info.info.x11.window, hints);
    XFree(hints);
#else
    (void)window;
#endif
}

void setContextAttributes(const ContextAttributes& a) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil);
}

}  // namespace

std::optional<DesktopWindow> openWindow(const char* title, std::optional<Size> size, const ContextAttributes& attrs) {
    setContextAttributes(attrs);
    requestGlContext();
    const Size s = size ? *size : defaultWindowSize(usableBounds());
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL;
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          int(std::lround(s.width)), int(std::lround(s.height)), flags);
    if (!window) {
        // Depth and stencil are not needed by the 2D renderer; try without them.
        setContextAttributes({attrs.red, attrs.green, attrs.blue, attrs.alpha, 0, 0});
        window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  int(std::lround(s.width)), int(std::lround(s.height)), flags);
    }
    if (!window) {
        // No GL at all (a display without it, SDL's dummy driver): a plain window that
        // SDL's software renderer can draw into.
        window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(std::lround(s.width)),
                                  int(std::lround(s.height)), flags & ~Uint32(SDL_WINDOW_OPENGL));
    }
    if (!window) return std::nullopt;
    DesktopWindow out;
    out.window = window;
    return out;
}

void attachRenderer(DesktopWindow& w, bool redrawWhole) {
    w.renderer = makeWindowRenderer(w.window,
                                    {.presents = true, .vsync = true, .afterDestroy = {}, .redrawWhole = redrawWhole});
    if (!w.renderer) notice("no renderer: frames are not drawn (SDL says %s)", SDL_GetError());
    // A GPU renderer may rebuild the window, which hides and shows it once: that
    // is not the player minimising it.
    SDL_PumpEvents();
    SDL_FlushEvent(SDL_WINDOWEVENT);
    hintPortraitShape(w.window);  // after the renderer, which may have rebuilt the window and its hints
}

void toggleFullscreen(DesktopWindow& w) {
    const bool full = (SDL_GetWindowFlags(w.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (!full) w.windowedSize = windowSize(w.window);
    if (SDL_SetWindowFullscreen(w.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        notice("full screen not available: %s", SDL_GetError());
        return;
    }
    if (full && w.windowedSize.width > 0 && w.windowedSize.height > 0) {
        SDL_SetWindowSize(w.window, int(w.windowedSize.width), int(w.windowedSize.height));
        hintPortraitShape(w.window);
    }
}

Size windowSize(SDL_Window* window) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return {float(w), float(h)};
}

Size outputSize(const DesktopWindow& w) {
    if (w.renderer) return w.renderer->outputSize();
    int pw = 0, ph = 0;
    SDL_GetWindowSizeInPixels(w.window, &pw, &ph);
    return {float(pw), float(ph)};
}

}  // namespace ze::sdl
