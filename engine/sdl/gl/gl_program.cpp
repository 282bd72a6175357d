/*
 * Builds the one shader program that draws textured, tinted quads. The context's version string
 * picks the GLSL dialect, the sources are put together for it, and makeProgram compiles, links and
 * prepares the result. Each step needs the context current. On failure whatever was made is
 * deleted and the driver's log goes to why.
 */
#include "engine/sdl/gl/gl_program.h"

#include <cstring>

namespace ze::gl {
namespace {

// Positions arrive in design space; u_transform maps them to clip space.
constexpr const char* kVertexBody = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_colour;
uniform vec4 u_transform;
varying vec2 v_texCoord;
varying vec4 v_colour;
void main() {
    v_texCoord = a_texCoord;
    v_colour = a_colour;
    gl_Position = vec4(a_position * u_transform.xy + u_transform.zw, 0.0, 1.0);
}
)";

// Textures hold premultiplied colour and the tint is premultiplied too.
constexpr const char* kFragmentBody = R"(
varying vec2 v_texCoord;
varying vec4 v_colour;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_colour;
}
)";

// GLSL ES gives a fragment shader no default float precision and samples at low
// precision unless told otherwise, which moves colours by a step or two; the
// sampler, the varyings and the arithmetic take the highest the context has.
constexpr const char* kEsFragmentPrecision = R"(#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
precision mediump sampler2D;
#endif
)";

// Returns 0 on failure, a name GL never gives to a shader. A log longer than 511 characters is cut
// short.
GLuint compile(const Api& gl, GLenum stage, const std::string& source, std::string* why) {
    const GLuint shader = gl.CreateShader(stage);
    const char* text = source.c_str();
    gl.ShaderSource(shader, 1, &text, nullptr);
    gl.CompileShader(shader);
    GLint ok = GL_FALSE;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char log[512] = "";
    gl.GetShaderInfoLog(shader, sizeof log, nullptr, log);
    if (why) *why = std::string("shader does not compile: ") + log;
    gl.DeleteShader(shader);
    return 0;
}

const char* versionLine(ContextKind kind) { return kind == ContextKind::Es ? "#version 100\n" : "#version 110\n"; }

}  // namespace

// A version string of "OpenGL ES 2.0" matches on its first 9 characters and gives Es; "2.1" gives
// Desktop, and so does a null string.
ContextKind currentContextKind(const Api& gl) {
    const auto* version = reinterpret_cast<const char*>(gl.GetString(GL_VERSION));
    return version && std::strncmp(version, "OpenGL ES", 9) == 0 ? ContextKind::Es : ContextKind::Desktop;
}

std::string vertexShaderSource(ContextKind kind) { return std::string(versionLine(kind)) + kVertexBody; }

std::string fragmentShaderSource(ContextKind kind) {
    std::string source = versionLine(kind);
    // Precision goes after the #version line, which must come first, and before the varyings that
    // depend on it.
    if (kind == ContextKind::Es) source += kEsFragmentPrecision;
    return source + kFragmentBody;
}

std::optional<Program> makeProgram(const Api& gl, ContextKind kind, std::string* why) {
    const GLuint vs = compile(gl, GL_VERTEX_SHADER, vertexShaderSource(kind), why);
    const GLuint fs = vs ? compile(gl, GL_FRAGMENT_SHADER, fragmentShaderSource(kind), why) : 0;
    if (!fs) {
        if (vs) gl.DeleteShader(vs);
        return std::nullopt;
    }
    const GLuint program = gl.CreateProgram();
    gl.AttachShader(program, vs);
    gl.AttachShader(program, fs);
    // Locations take effect only at linking, so they are bound before LinkProgram.
    gl.BindAttribLocation(program, kPosition, "a_position");
    gl.BindAttribLocation(program, kTexCoord, "a_texCoord");
    gl.BindAttribLocation(program, kColour, "a_colour");
    gl.LinkProgram(program);
    // Still attached, the shaders live on until the program is deleted.
    gl.DeleteShader(vs);
    gl.DeleteShader(fs);
    GLint ok = GL_FALSE;
    gl.GetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[512] = "";
        gl.GetProgramInfoLog(program, sizeof log, nullptr, log);
        if (why) *why = std::string("shader program does not link: ") + log;
        gl.DeleteProgram(program);
        return std::nullopt;
    }
    gl.UseProgram(program);
    // Uniform1i acts on the program in use, hence UseProgram first; the sampler reads texture unit
    // 0.
    gl.Uniform1i(gl.GetUniformLocation(program, "u_texture"), 0);
    // The program is left in use, but u_transform is still all zeros: until the caller sets it,
    // every vertex lands on one point.
    return Program{program, gl.GetUniformLocation(program, "u_transform")};
}

}  // namespace ze::gl
