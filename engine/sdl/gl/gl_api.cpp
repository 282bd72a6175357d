/*
 * Fills an Api table by asking SDL for each listed entry point, giving up at the first null. The
 * version text read through the new table then helps to choose the name, if any, under which
 * framebuffer blitting is looked up.
 */
#include "engine/sdl/gl/gl_api.h"

#include <charconv>
#include <string_view>

namespace ze::gl {
namespace {

// The major version of the current context: "4.5 (Compatibility Profile) Mesa ...",
// "OpenGL ES 3.2 ...".
int majorVersion(const Api& api) {
    const auto* text = reinterpret_cast<const char*>(api.GetString(GL_VERSION));
    if (!text) return 0;
    const std::string_view version(text), es = "OpenGL ES ";
    // The rfind at position 0 is a prefix test: "OpenGL ES 3.2" is cut to "3.2", while "4.5
    // (Compatibility" is kept whole. from_chars then stops at the dot, giving 3 or 4; without a
    // leading digit major stays 0.
    const std::string_view number = version.substr(version.rfind(es, 0) == 0 ? es.size() : 0);
    int major = 0;
    std::from_chars(number.data(), number.data() + number.size(), major);
    return major;
}

PFNGLBLITFRAMEBUFFERPROC loadBlit(const Api& api) {
    // A major version below 3, or 0 for unreadable text, leaves the choice to the extension
    // checks.
    const char* name = majorVersion(api) >= 3 || SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object")
                           ? "glBlitFramebuffer"
                       : SDL_GL_ExtensionSupported("GL_EXT_framebuffer_blit") ? "glBlitFramebufferEXT"
                                                                              : nullptr;
    return name ? reinterpret_cast<PFNGLBLITFRAMEBUFFERPROC>(SDL_GL_GetProcAddress(name)) : nullptr;
}

}  // namespace

std::optional<Api> loadApi(std::string* missing) {
    Api api;
#define ZE_GL_LOAD(type, name)                                                          \
    api.name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));               \
    if (!api.name) {                                                                    \
        if (missing) *missing = "gl" #name;                                             \
        return std::nullopt;                                                            \
    }
    // Has to come before loadBlit, which calls api.GetString.
    ZE_GL_FUNCTIONS(ZE_GL_LOAD)
#undef ZE_GL_LOAD
    api.BlitFramebuffer = loadBlit(api);
    return api;
}

}  // namespace ze::gl
