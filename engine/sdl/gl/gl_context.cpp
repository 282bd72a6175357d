/*
 * Turns a context request into SDL attributes, then creates the context from them, reporting
 * failure as text.
 */
#include "engine/sdl/gl/gl_context.h"

namespace ze::gl {

void requestContext(ContextRequest request) {
    const bool es = request == ContextRequest::Es2;
    // SDL keeps attributes between calls, so 0 clears an earlier ES request.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, es ? SDL_GL_CONTEXT_PROFILE_ES : 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 1);
}

SDL_GLContext makeContext(SDL_Window* window, ContextRequest request, std::string* why) {
    requestContext(request);
    // A null window takes the same failure path as a refused context.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context && why) {
        *why = std::string(request == ContextRequest::Es2 ? "no OpenGL ES 2 context" : "no GL context") +
               " (SDL says " + SDL_GetError() + ")";
    }
    return context;
}

}  // namespace ze::gl
