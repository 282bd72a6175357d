#pragma once
// Uploads engine textures to one GL context on first use and keeps the GL name
// in Texture::backend, so it is freed together with the texture.
#include <SDL.h>

#include <memory>
#include <unordered_set>

#include "engine/sdl/gl/gl_api.h"

namespace ze {
class Texture;
}

namespace ze::gl {

// The sampling a texture is bound with; switched per batch.
enum class Filter : uint8_t { Linear, Nearest };

class Textures {
public:
    // Names are freed in the context they were made in: window and context are those.
    Textures(const Api& api, SDL_Window* window, SDL_GLContext context);
    ~Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

    // Binds t's GL texture with the given filter, uploading it first if needed.
    // False when the driver refuses it (reported once per texture).
    [[nodiscard]] bool bind(const Texture& t, Filter filter);
    // Binds a GL texture of our own (the white texel, a layer target).
    void bindRaw(GLuint name, Filter filter, Filter& current);

private:
    struct State {
        const Api* api;
        SDL_Window* window;
        SDL_GLContext context;
        std::unordered_set<const void*> live;  // backends made by this context and still alive
        std::unordered_set<uint64_t> refused;
    };
    struct Uploaded;
    [[nodiscard]] Uploaded* upload(const Texture& t);

    // Shared with every uploaded texture, which frees its GL name only while the
    // context lives; destroying the context frees them all at once.
    std::shared_ptr<State> state_;
};

}  // namespace ze::gl
