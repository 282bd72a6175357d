#pragma once
// Which GL context the renderer asks SDL for: desktop OpenGL 2.1 (the default) or
// OpenGL ES 2.0, as phones and tablets have it (ZE_GL=es2).
#include <SDL.h>

#include <cstdint>
#include <string>

namespace ze::gl {

enum class ContextRequest : uint8_t { Desktop, Es2 };

// Sets SDL's attributes for the next window and context. Before the window too: on
// EGL the window's surface is chosen for the kind of context it will carry.
void requestContext(ContextRequest request);
// A context of that kind on window, current; nullptr with SDL's reason in why.
[[nodiscard]] SDL_GLContext makeContext(SDL_Window* window, ContextRequest request, std::string* why);

}  // namespace ze::gl
