/*
 * Uploads textures to one GL context at their first bind and keeps what it knows of each on the
 * texture itself, as renderer data found by the state's id. kept() makes that record, scanning the
 * pixels for facts, and bind() has upload() add the GL name when there is none yet. Records hold
 * only a weak pointer to the shared state, so once the Textures object is gone they count as stale
 * and free nothing. Refused textures are remembered by id in the state and not tried again.
 */
#include "engine/sdl/gl/gl_textures.h"

#include <atomic>

#include "engine/core/base/log.h"
#include "engine/core/render/texture.h"

namespace ze::gl {

struct Textures::Uploaded final : RendererData {
    Uploaded(const std::shared_ptr<State>& state, const Texture& t)
        : RendererData(state->id), owner(state), facts(std::make_shared<const ImageFacts>(scanImage(t))) {}
    std::weak_ptr<State> owner;
    std::shared_ptr<const ImageFacts> facts;
    GLuint name = 0;  // 0: not uploaded yet
    Filter filter = Filter::Linear;

    [[nodiscard]] bool stale() const override { return owner.expired(); }
    ~Uploaded() override {
        auto state = owner.lock();
        // With the state gone there is no context left to free the name in, and a name of 0 was
        // never uploaded.
        if (!state || !name) return;
        // Another renderer's context may be current: the name is freed in its own
        // context, and the other context made current again.
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        SDL_GLContext current = SDL_GL_GetCurrentContext();
        if (current != state->context) SDL_GL_MakeCurrent(state->window, state->context);
        state->api->DeleteTextures(1, &name);
        if (current != state->context) SDL_GL_MakeCurrent(window, current);
    }
};

namespace {

uint64_t nextOwnerId() {
    // Starts at 1 and counts up atomically; relaxed order is enough because only uniqueness
    // matters.
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

void setFilter(const Api& gl, Filter f) {
    const GLint mode = f == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
}

}  // namespace

Textures::Textures(const Api& api, SDL_Window* window, SDL_GLContext context)
    : state_(std::make_shared<State>(State{&api, window, context, nextOwnerId(), {}})) {}

Textures::~Textures() = default;

void Textures::bindRaw(GLuint name, Filter filter, Filter& current) {
    const Api& gl = *state_->api;
    gl.BindTexture(GL_TEXTURE_2D, name);
    // Sampling is stored in the texture object and outlasts the binding, so `current` must be the
    // value kept for this very name, or a needed switch would be skipped.
    if (filter != current) {
        setFilter(gl, filter);
        current = filter;
    }
}

Textures::Uploaded& Textures::kept(const Texture& t) {
    if (RendererData* data = t.rendererData(state_->id)) return static_cast<Uploaded&>(*data);
    auto made = std::make_unique<Uploaded>(state_, t);
    // The reference is taken before the pointer is moved; handing over ownership leaves the object
    // at the same address.
    Uploaded& up = *made;
    t.keepRendererData(std::move(made));
    return up;
}

const ImageFacts& Textures::of(const Texture& t) { return *kept(t).facts; }

// The record owns the facts, so the weak pointer expires with it unless a caller has locked it.
std::weak_ptr<const ImageFacts> Textures::hold(const Texture& t) { return kept(t).facts; }

bool Textures::bind(const Texture& t, Filter filter) {
    Uploaded& up = kept(t);
    if (!up.name && (state_->refused.count(t.id()) || !upload(t, up))) return false;
    bindRaw(up.name, filter, up.filter);
    return true;
}

bool Textures::upload(const Texture& t, Uploaded& up) {
    const Api& gl = *state_->api;
    const Image& img = t.pixels();
    GLuint name = 0;
    if (!img.empty()) {
        // Errors left by earlier calls are drained first, so the check after the upload reports
        // only this texture's.
        while (gl.GetError() != GL_NO_ERROR) {
        }
        gl.GenTextures(1, &name);
        gl.BindTexture(GL_TEXTURE_2D, name);
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                      img.pixels.data());
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        setFilter(gl, Filter::Linear);
        if (gl.GetError() != GL_NO_ERROR) {
            gl.DeleteTextures(1, &name);
            name = 0;
        }
    }
    // An empty image also ends here, since no name was generated for it.
    if (!name) {
        notice("texture \"%s\" (%dx%d) not drawn: the GL driver refused it; smaller images may help",
               t.name().c_str(), img.width, img.height);
        state_->refused.insert(t.id());
        return false;
    }
    up.name = name;
    // Must match the filter upload set above, as bindRaw compares against it.
    up.filter = Filter::Linear;
    return true;
}

}  // namespace ze::gl
