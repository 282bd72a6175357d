/*
 * Turns an image into one textured quad per draw call. Creation by name or by texture ends in the
 * texture overload of setTexture, which sets the image, its name and the content size together.
 * Drawing then builds the quad from that content size, so resizing the node stretches the image.
 */
#include "engine/core/scene/sprite.h"

#include "engine/core/app/engine.h"
#include "engine/core/render/draw_list.h"
#include "engine/core/render/texture.h"

namespace ze {

Sprite* Sprite::create(const std::string& file) { return createAutoreleased<Sprite>(file); }

Sprite* Sprite::createWithTexture(std::shared_ptr<Texture> texture) {
    return createAutoreleased<Sprite>(std::move(texture));
}

bool Sprite::init(const std::string& file) {
    if (!Node::init()) return false;
    setTexture(file);
    return true;
}

bool Sprite::init(std::shared_ptr<Texture> texture) {
    if (!Node::init()) return false;
    setTexture(std::move(texture));
    return true;
}

void Sprite::setTexture(const std::string& file) {
    TextureCache& cache = Engine::get().textures();
    std::shared_ptr<Texture> texture = cache.get(file);  // reports a missing file itself
    // This overload overwrites file_ with the texture's own name, so the requested name must be
    // stored after it.
    setTexture(texture ? std::move(texture) : cache.placeholder());
    // The dump and the game see the name that was asked for, also behind a placeholder.
    file_ = file;
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    // A null texture leaves an empty name and a zero size, and draw then adds nothing.
    if (texture_) {
        file_ = texture_->name();
        setContentSize({float(texture_->width()), float(texture_->height())});
    } else {
        file_.clear();
        setContentSize({});
    }
}

void Sprite::draw(DrawList& out, const Affine& world, uint8_t displayedOpacity) {
    if (!texture_) return;
    const Size size = contentSize();
    // Flipping swaps only the texture coordinates: u runs 1 to 0 from left to right, while the
    // corners stay put.
    const float u0 = flippedX_ ? 1.0f : 0.0f, u1 = 1.0f - u0;
    DrawCommand cmd;
    cmd.texture = texture_.get();
    cmd.blend = BlendMode::Normal;
    cmd.globalZ = globalZOrder();
    // Corner i pairs with us[i] and vs[i], so the three arrays must keep the same order.
    const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
    const float us[4] = {u0, u1, u0, u1};
    const float vs[4] = {1, 1, 0, 0};  // v = 0 is the image's top row
    for (int i = 0; i < 4; ++i) {
        Vertex& v = cmd.quad.v[i];
        v.pos = world.apply(corners[i]);
        v.u = us[i];
        v.v = vs[i];
        v.r = v.g = v.b = v.a = displayedOpacity;  // white, premultiplied by the opacity
    }
    out.add(cmd);
}

}  // namespace ze
