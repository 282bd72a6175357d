#pragma once
// Draw commands made by hand for the renderer-rule tests: an upright quad with
// the whole image on it, as a sprite at rest draws.
#include "engine/core/render/draw_list.h"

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

}  // namespace ze::fixture
