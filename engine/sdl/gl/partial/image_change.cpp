#include "engine/sdl/gl/partial/image_change.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/sdl/gl/partial/texel_axes.h"

namespace ze::gl {

PixelBox differingTexels(const Image& a, const Image& b) {
    const PixelBox all{0, 0, a.width, a.height};
    const size_t stride = size_t(std::max(a.width, 0)) * 4;
    if (a.width != b.width || a.height != b.height || a.pixels.size() != stride * size_t(std::max(a.height, 0)) ||
        b.pixels.size() != a.pixels.size())
        return all;
    PixelBox box{a.width, -1, 0, -1};
    for (int y = 0; y < a.height; ++y) {
        const uint8_t* p = a.pixels.data() + size_t(y) * stride;
        const uint8_t* q = b.pixels.data() + size_t(y) * stride;
        if (std::memcmp(p, q, stride) == 0) continue;
        int left = 0, right = a.width;
        while (std::memcmp(p + size_t(left) * 4, q + size_t(left) * 4, 4) == 0) ++left;
        while (std::memcmp(p + size_t(right - 1) * 4, q + size_t(right - 1) * 4, 4) == 0) --right;
        if (box.y0 < 0) box.y0 = y;
        box.y1 = y + 1;
        box.x0 = std::min(box.x0, left), box.x1 = std::max(box.x1, right);
    }
    return box.y0 < 0 ? PixelBox{} : box;
}

PixelBox pixelsSampling(const DrawCommand& cmd, int imageWidth, int imageHeight, const PixelBox& texels,
                        const PixelMapping& map) {
    const PixelBox whole = pixelBoxOf(cmd, map);
    if (texels.empty() || whole.empty()) return {};
    const Vertex &o = cmd.quad.v[0], &alongU = cmd.quad.v[1], &alongV = cmd.quad.v[2], &across = cmd.quad.v[3];
    // u must run from v[0] to v[1], v from v[0] to v[2], and the quad be a parallelogram:
    // then a texel's place on the quad is an affine function of its coordinates.
    const double du = double(alongU.u) - o.u, dv = double(alongV.v) - o.v;
    if (alongU.v != o.v || alongV.u != o.u || across.u != alongU.u || across.v != alongV.v || du == 0 || dv == 0)
        return whole;
    const double ux = double(alongU.pos.x) - o.pos.x, uy = double(alongU.pos.y) - o.pos.y;
    const double vx = double(alongV.pos.x) - o.pos.x, vy = double(alongV.pos.y) - o.pos.y;
    const double slack = 1e-3 * (std::abs(ux) + std::abs(uy) + std::abs(vx) + std::abs(vy)) + 1e-3;
    if (!(std::abs(o.pos.x + ux + vx - across.pos.x) <= slack && std::abs(o.pos.y + uy + vy - across.pos.y) <= slack))
        return whole;
    // A sample reads the texels around its point only (no mipmaps): kReach texels
    // around the ones that differ hold every point that may read them.
    const int reach = int(std::ceil(texel_axes::kReach));
    const double x0 = std::max(texels.x0 - reach, 0), x1 = std::min(texels.x1 + reach, imageWidth);
    const double y0 = std::max(texels.y0 - reach, 0), y1 = std::min(texels.y1 + reach, imageHeight);
    const auto at = [&](double tx, double ty) {
        const double s = (tx / imageWidth - o.u) / du, t = (ty / imageHeight - o.v) / dv;
        return Vec2{float(o.pos.x + s * ux + t * vx), float(o.pos.y + s * uy + t * vy)};
    };
    DrawCommand part = cmd;
    part.quad.v[0].pos = at(x0, y0), part.quad.v[1].pos = at(x1, y0);
    part.quad.v[2].pos = at(x0, y1), part.quad.v[3].pos = at(x1, y1);
    const PixelBox box = pixelBoxOf(part, map);
    if (box.empty()) return {};
    return PixelBox{box.x0 - 1, box.y0 - 1, box.x1 + 1, box.y1 + 1}.intersected(whole);  // a pixel for rounding
}

}  // namespace ze::gl
