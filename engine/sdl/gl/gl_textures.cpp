#include "engine/sdl/gl/gl_textures.h"

#include "engine/core/base/log.h"
#include "engine/core/render/texture.h"

namespace ze::gl {

struct Textures::Uploaded {
    std::weak_ptr<State> owner;
    GLuint name = 0;
    Filter filter = Filter::Linear;

    ~Uploaded() {
        if (auto state = owner.lock()) {
            state->live.erase(this);
            state->api->DeleteTextures(1, &name);
        }
    }
};

Textures::Textures(const Api& api) : state_(std::make_shared<State>(State{&api, {}, {}})) {}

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
    if (filter != current) {
        setFilter(gl, filter);
        current = filter;
    }
}

bool Textures::bind(const Texture& t, Filter filter) {
    auto* up = static_cast<Uploaded*>(t.backend.get());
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
