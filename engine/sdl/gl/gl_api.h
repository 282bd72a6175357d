/*
 * Builds a table of GL function pointers from one list of type and name pairs, so that calls go
 * through the table and not through linked GL symbols. Each pointer starts as null, and loadApi
 * hands back a table by value or nothing at all. It needs a current context first, and the
 * addresses count as valid for that context only: some platforms give different ones for another
 * context, so contextRestored loads a new table after a loss. The shader code takes the table by
 * const reference and calls through it without testing pointers.
 */
#pragma once
// The OpenGL entry points the renderer uses, looked up through SDL for the
// current context. Only calls that exist in OpenGL ES 2.0 as well as in desktop
// OpenGL 2.1 are listed, so the same renderer runs on both; a copy between
// framebuffers is used where the driver has it.
#include <SDL.h>
#include <SDL_opengl.h>

#include <optional>
#include <string>

namespace ze::gl {

// Each entry is X(pointer type, name without the gl prefix), and whoever expands the list passes a
// macro as X that decides what an entry turns into. The decltype form takes the type from a
// prototype the GL header declares, calling convention included; it is never evaluated, so it
// creates no link dependency on the GL library. The PFN names are the header's own typedefs for
// functions added to GL later. Every line but the last must end in a backslash, and a // comment
// inside the list would swallow the entries after it, because lines are joined before comments are
// removed.
#define ZE_GL_FUNCTIONS(X)                                                                                  \
    X(decltype(&::glGetString), GetString)                                                                    \
    X(decltype(&::glGetError), GetError)                                                                      \
    X(decltype(&::glGetIntegerv), GetIntegerv)                                                                \
    X(decltype(&::glViewport), Viewport)                                                                      \
    X(decltype(&::glClearColor), ClearColor)                                                                  \
    X(decltype(&::glClear), Clear)                                                                            \
    X(decltype(&::glEnable), Enable)                                                                          \
    X(decltype(&::glDisable), Disable)                                                                        \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)                                                    \
    X(decltype(&::glScissor), Scissor)                                                                        \
    X(decltype(&::glGenTextures), GenTextures)                                                                \
    X(decltype(&::glDeleteTextures), DeleteTextures)                                                          \
    X(decltype(&::glBindTexture), BindTexture)                                                                \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                                                            \
    X(decltype(&::glTexImage2D), TexImage2D)                                                                  \
    X(decltype(&::glTexParameteri), TexParameteri)                                                            \
    X(decltype(&::glPixelStorei), PixelStorei)                                                                \
    X(decltype(&::glReadPixels), ReadPixels)                                                                  \
    X(decltype(&::glFlush), Flush)                                                                            \
    X(decltype(&::glTexSubImage2D), TexSubImage2D)                                                            \
    X(PFNGLCREATESHADERPROC, CreateShader)                                                              \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                                                              \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                                                            \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                                                                \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                                                      \
    X(PFNGLDELETESHADERPROC, DeleteShader)                                                              \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                                                            \
    X(PFNGLATTACHSHADERPROC, AttachShader)                                                              \
    X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)                                                  \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                                                                \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                                              \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                                                    \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                                                                  \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                                                            \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                                                  \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                                                                    \
    X(PFNGLUNIFORM4FPROC, Uniform4f)                                                                    \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                                                                  \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                                                            \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                                                                  \
    X(PFNGLBUFFERDATAPROC, BufferData)                                                                  \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                                                            \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)                                        \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                                                \
    X(decltype(&::glDrawElements), DrawElements)                                                              \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                                                        \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)                                                  \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                                                        \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)                                              \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)

// Holds addresses only and owns no GL object, so copying it is cheap and destroying it frees
// nothing on the GPU. A default-constructed Api has null in each member, and calling through it
// would crash. BlitFramebuffer is declared by hand, outside the list, because it may stay null in
// a usable table: test it before each call.
struct Api {
// The semicolon belongs in this macro because the list puts nothing between its entries.
// UseProgram, for example, becomes "PFNGLUSEPROGRAMPROC UseProgram = nullptr;".
#define ZE_GL_MEMBER(type, name) type name = nullptr;
    // Members follow the order of the list, so a new entry there adds a member here without
    // further edits. The helper macro is undefined straight after, which keeps it out of the files
    // that include this header.
    ZE_GL_FUNCTIONS(ZE_GL_MEMBER)
#undef ZE_GL_MEMBER
    // Copies a box of pixels between framebuffers (OpenGL 3, ES 3, or an extension);
    // nullptr where the driver has none, and the renderer draws instead.
    PFNGLBLITFRAMEBUFFERPROC BlitFramebuffer = nullptr;
};

// Looks every entry point up for the context current on this thread; on failure
// the text names the first one missing.
[[nodiscard]] std::optional<Api> loadApi(std::string* missing);

}  // namespace ze::gl
