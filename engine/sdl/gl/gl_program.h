#pragma once
// The renderer's one shader program, written for the kind of context it runs in:
// GLSL 1.10 on desktop OpenGL, GLSL ES 1.00 (which OpenGL ES 3 contexts run too) on
// OpenGL ES.
#include <optional>
#include <string>

#include "engine/sdl/gl/gl_api.h"

namespace ze::gl {

enum class ContextKind : uint8_t { Desktop, Es };

// Where the vertex attributes are bound (the layout of engine Vertex).
enum Attribute : GLuint { kPosition = 0, kTexCoord = 1, kColour = 2 };

// The kind of the context current on this thread, from its GL_VERSION.
[[nodiscard]] ContextKind currentContextKind(const Api& gl);

// The shader sources as compiled for a context of that kind (version line first).
[[nodiscard]] std::string vertexShaderSource(ContextKind kind);
[[nodiscard]] std::string fragmentShaderSource(ContextKind kind);

struct Program {
    GLuint name = 0;
    GLint transform = -1;  // u_transform: design space to clip space
};

// Compiles and links the program in the current context, its sampler on unit 0 and
// in use; nullopt with the driver's log in why.
[[nodiscard]] std::optional<Program> makeProgram(const Api& gl, ContextKind kind, std::string* why);

}  // namespace ze::gl
