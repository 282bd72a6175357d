#include "engine/sdl/gl/gl_api.h"

namespace ze::gl {

std::optional<Api> loadApi(std::string* missing) {
    Api api;
#define ZE_GL_LOAD(type, name)                                                          \
    api.name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));               \
    if (!api.name) {                                                                    \
        if (missing) *missing = "gl" #name;                                             \
        return std::nullopt;                                                            \
    }
    ZE_GL_FUNCTIONS(ZE_GL_LOAD)
#undef ZE_GL_LOAD
    return api;
}

}  // namespace ze::gl
