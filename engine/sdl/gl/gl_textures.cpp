/*
 * Gives an engine texture its GL texture on first bind and frees it with the backend object.
 * bind() looks in the texture's backend slot, calls upload() when nothing there is live in this
 * context, and ends in bindRaw(), which also sets the sampling. Live uploads and refused ids are
 * kept in the shared State. Binding expects this context to be current.
 */
#include "engine/sdl/gl/gl_textures.h"

#include "engine/core/base/log.h"
#include "engine/core/render/texture.h"

namespace ze::gl {

struct Textures::Uploaded {
    std::weak_ptr<State> owner;
    GLuint name = 0;
    Filter filter = Filter::Linear;

    ~Uploaded() {
        // Once Textures is gone the lock fails and no GL call is made, as the context may be gone
        // too.
        auto state = owner.lock();
        if (!state) return;
        state->live.erase(this);
        // Another renderer's context may be current (its upload of the same texture
        // replaced this one): the name is freed in its own context, and the other
        // context made current again.
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        SDL_GLContext current = SDL_GL_GetCurrentContext();
        if (current != state->context) SDL_GL_MakeCurrent(state->window, state->context);
        state->api->DeleteTextures(1, &name);
        if (current != state->context) SDL_GL_MakeCurrent(window, current);
    }
};

Textures::Textures(const Api& api, SDL_Window* window, SDL_GLContext context)
    : state_(std::make_shared<State>(State{&api, window, context, {}, {}})) {}

Textures::~Textures() = default;

namespace {

void setFilter(const Api& gl, Filter f) {
    const GLint mode = f == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
}

}  // namespace

void Textures::bindRaw(GLuint name, Filter filter, Filter& current) {
    const Api& gl = *state_->api;
    gl.BindTexture(GL_TEXTURE_2D, name);
    // Sampling is stored in the GL texture itself, so current must be the record kept for this
    // very name.
    if (filter != current) {
        setFilter(gl, filter);
        current = filter;
    }
}

bool Textures::bind(const Texture& t, Filter filter) {
    auto* up = static_cast<Uploaded*>(t.backend.get());
    // The slot may hold another renderer's backend, so the pointer is only compared, not read,
    // until live is known to contain it.
    if (!up || !state_->live.count(up)) {
        if (state_->refused.count(t.id())) return false;
        up = upload(t);
        if (!up) return false;
    }
    bindRaw(up->name, filter, up->filter);
    return true;
}

Textures::Uploaded* Textures::upload(const Texture& t) {
    const Api& gl = *state_->api;
    const Image& img = t.pixels();
    GLuint name = 0;
    if (!img.empty()) {
        // Drains errors left by earlier calls, which the check after the upload would otherwise
        // blame on this texture.
        while (gl.GetError() != GL_NO_ERROR) {
        }
        gl.GenTextures(1, &name);
        gl.BindTexture(GL_TEXTURE_2D, name);
        gl.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
        gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                      img.pixels.data());
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Matches the Linear an Uploaded starts with; GL's default minifying filter needs mipmaps,
        // and none are made here.
        setFilter(gl, Filter::Linear);
        if (gl.GetError() != GL_NO_ERROR) {
            gl.DeleteTextures(1, &name);
            name = 0;
        }
    }
    if (!name) {
        notice("texture \"%s\" (%dx%d) not drawn: the GL driver refused it; smaller images may help",
               t.name().c_str(), img.width, img.height);
        state_->refused.insert(t.id());
        return nullptr;
    }
    auto uploaded = std::make_shared<Uploaded>();
    uploaded->owner = state_;
    uploaded->name = name;
    state_->live.insert(uploaded.get());
    Uploaded* raw = uploaded.get();
    // Textures are shared immutable objects; the backend slot is a cache the renderer fills.
    const_cast<Texture&>(t).backend = std::move(uploaded);
    return raw;
}

}  // namespace ze::gl
