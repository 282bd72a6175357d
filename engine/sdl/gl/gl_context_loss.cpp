// A GL context lost and made again. Android destroys a paused app's EGL context
// (SDL's Android backend then makes a new one on the window and says so with
// SDL_RENDER_DEVICE_RESET); every name the renderer held is gone with it. Nothing
// is uploaded from a copy of its own: the engine keeps each texture's decoded
// pixels for as long as the texture lives, and those are uploaded again when next
// drawn, as at first use. The shader, the quads' index buffer and the white texel
// are made as at the start; the canvas, the fading layer and the backgrounds drawn
// alone are made when next drawn into, and the kept picture is dropped as for any
// other change of the output, so the next frame is drawn whole.
#include "engine/core/base/log.h"
#include "engine/sdl/gl/gl_renderer.h"

namespace ze::gl {

void GlRenderer::contextLost() {
    if (!context_) return;
    forgetGpuObjects();
    // The handle is still ours to release; whatever it held is already gone.
    SDL_GLContext lost = context_;
    context_ = nullptr;
    SDL_GL_DeleteContext(lost);
}

// Textures made in the lost context stop freeing their names (they would free the
// new context's objects of the same numbers) and are uploaded anew on first use.
void GlRenderer::forgetGpuObjects() {
    textures_.reset();
    program_ = vertexBuffer_ = indexBuffer_ = white_ = 0;
    transform_ = -1;
    whiteFilter_ = Filter::Nearest;
    bufferBytes_ = 0;
    fading_ = {};
    canvas_ = {};
    for (Underlay& u : underlays_) u = {};
    dropKeptPictures();
    surroundings_ = {};
    composite_ = {};
    shown_ = 0;
}

bool GlRenderer::contextRestored() {
    if (context_) return true;
    std::string why;
    SDL_GLContext current = SDL_GL_GetCurrentWindow() == window_ ? SDL_GL_GetCurrentContext() : nullptr;
    SDL_GLContext context = current ? current : makeContext(window_, options_.context, &why);
    if (context && SDL_GL_MakeCurrent(window_, context) != 0) why = SDL_GetError();
    std::optional<Api> api = why.empty() ? loadApi(&why) : std::nullopt;
    if (api) {
        context_ = context;
        api_ = *api;
        saidNotCurrent_ = false;
        if (setUp(&why)) {
            SDL_GL_SetSwapInterval(options_.vsync ? 1 : 0);
            primeOutput();
            debugLog("GL context made again: textures, shader and buffers are uploaded anew");
            return true;
        }
        forgetGpuObjects();  // what setUp made stays with the context it is freed with
        context_ = nullptr;
    }
    notice("frames not drawn: the GL context could not be made again (%s)", why.c_str());
    if (context) SDL_GL_DeleteContext(context);
    return false;
}

}  // namespace ze::gl
