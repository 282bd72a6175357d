#pragma once
// Uploads engine textures to one GL context on first use. What it keeps of a
// texture (the GL name, the facts partial drawing needs) is the texture's renderer
// data, so it is freed together with the texture.
#include <SDL.h>

#include <memory>
#include <unordered_set>

#include "engine/sdl/gl/gl_api.h"
#include "engine/sdl/gl/partial/facts.h"

namespace ze {
class Texture;
}

namespace ze::gl {

// The sampling a texture is bound with; switched per batch.
enum class Filter : uint8_t { Linear, Nearest };

class Textures final : public FactsSource {
public:
    // Names are freed in the context they were made in: window and context are those.
    Textures(const Api& api, SDL_Window* window, SDL_GLContext context);
    ~Textures() override;
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

    // Binds t's GL texture with the given filter, uploading it first if needed.
    // False when the driver refuses it (reported once per texture).
    [[nodiscard]] bool bind(const Texture& t, Filter filter);
    // Binds a GL texture of our own (the white texel, a layer target).
    void bindRaw(GLuint name, Filter filter, Filter& current);
    // What partial drawing knows of t's pixels, found on first use.
    [[nodiscard]] const ImageFacts& of(const Texture& t) override;
    [[nodiscard]] std::weak_ptr<const ImageFacts> hold(const Texture& t) override;

private:
    struct State {
        const Api* api;
        SDL_Window* window;
        SDL_GLContext context;
        uint64_t id;  // the owner of its textures' renderer data
        std::unordered_set<uint64_t> refused;
    };
    struct Uploaded;
    // What this context keeps of t, made now (without uploading) if it keeps nothing yet.
    [[nodiscard]] Uploaded& kept(const Texture& t);
    [[nodiscard]] bool upload(const Texture& t, Uploaded& up);

    // Shared with every uploaded texture, which frees its GL name only while the
    // context lives; destroying the context frees them all at once.
    std::shared_ptr<State> state_;
};

}  // namespace ze::gl
