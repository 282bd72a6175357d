#pragma once
// Draw commands made by hand for the tests of partial drawing's rules: an upright
// quad with the whole image on it, as a sprite at rest draws, and the facts of
// images kept as a renderer keeps them (with the texture, gone with it).
#include <memory>

#include "engine/core/render/draw_list.h"
#include "engine/core/render/texture.h"
#include "engine/sdl/gl/partial/facts.h"

namespace ze::fixture {

// From (x, y), w x h design units, tinted with `alpha` (premultiplied white).
inline DrawCommand uprightQuad(const Texture* t, float x, float y, float w, float h, uint8_t alpha = 255) {
    DrawCommand cmd;
    cmd.texture = t;
    const Vec2 corners[4] = {{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}};
    for (int i = 0; i < 4; ++i) {
        Vertex& v = cmd.quad.v[i];
        v.pos = corners[i];
        v.u = float(i % 2);
        v.v = i < 2 ? 1.f : 0.f;
        v.r = v.g = v.b = v.a = alpha;
    }
    return cmd;
}

class Images final : public gl::FactsSource {
public:
    const gl::ImageFacts& of(const Texture& t) override { return *kept(t); }
    std::weak_ptr<const gl::ImageFacts> hold(const Texture& t) override { return kept(t); }

private:
    static constexpr uint64_t kOwner = ~uint64_t(0);  // no renderer has this id
    struct Kept final : RendererData {
        explicit Kept(const Texture& t) : RendererData(kOwner), facts(std::make_shared<gl::ImageFacts>(gl::scanImage(t))) {}
        [[nodiscard]] bool stale() const override { return false; }
        std::shared_ptr<const gl::ImageFacts> facts;
    };
    static const std::shared_ptr<const gl::ImageFacts>& kept(const Texture& t) {
        if (auto* k = static_cast<Kept*>(t.rendererData(kOwner))) return k->facts;
        auto made = std::make_unique<Kept>(t);
        const auto& facts = made->facts;
        t.keepRendererData(std::move(made));
        return facts;
    }
};

inline gl::FactsSource& images() {
    static Images images;
    return images;
}
// The facts of a command's image; nullptr for a flat quad.
inline const gl::ImageFacts* factsOf(const DrawCommand& cmd) {
    return cmd.texture ? &images().of(*cmd.texture) : nullptr;
}

}  // namespace ze::fixture
