#include "engine/core/render/trim.h"

#include <algorithm>
#include <cmath>

#include "engine/core/render/texture.h"

namespace ze {
namespace {

// Bands are worth their draw calls when they leave out more than this share.
constexpr double kWorthLeaving = 0.15;
// Texels a bilinear sample may reach beyond the one its point falls in, and some
// more for the float error of the corners.
constexpr double kReach = 2;

bool uprightAlongEdges(const Quad& q) {
    return q.v[0].pos.y == q.v[1].pos.y && q.v[2].pos.y == q.v[3].pos.y && q.v[0].pos.x == q.v[2].pos.x &&
           q.v[1].pos.x == q.v[3].pos.x && q.v[0].u == q.v[2].u && q.v[1].u == q.v[3].u && q.v[0].v == q.v[1].v &&
           q.v[2].v == q.v[3].v && q.v[0].pos.x != q.v[1].pos.x && q.v[0].pos.y != q.v[2].pos.y &&
           q.v[0].u != q.v[1].u && q.v[0].v != q.v[2].v;
}

// One axis of the quad: output pixel p <-> texel coordinate t, both ways.
struct Axis {
    double p0, p1, t0, t1;  // the quad's edges in pixels and in texels
    [[nodiscard]] double texel(double p) const { return t0 + (p - p0) / (p1 - p0) * (t1 - t0); }
    [[nodiscard]] double pixel(double t) const { return p0 + (t - t0) / (t1 - t0) * (p1 - p0); }
};

}  // namespace

bool visibleBands(const DrawCommand& cmd, const PixelMapping& map, VisibleBands& out) {
    out.count = 0;
    if (!cmd.texture || cmd.texture->visibleRows().empty() || !uprightAlongEdges(cmd.quad)) return false;
    const PixelBox whole = pixelBoxOf(cmd, map);
    if (whole.area() < kLeastTrimmedPixels) return false;
    const Texture& t = *cmd.texture;
    const std::vector<RowSpan>& rows = t.visibleRows();
    const Quad& q = cmd.quad;
    const Axis across{double(q.v[0].pos.x) * map.scaleX + map.offsetX, double(q.v[1].pos.x) * map.scaleX + map.offsetX,
                      double(q.v[0].u) * t.width(), double(q.v[1].u) * t.width()};
    const Axis up{double(q.v[0].pos.y) * map.scaleY + map.offsetY, double(q.v[2].pos.y) * map.scaleY + map.offsetY,
                  double(q.v[0].v) * t.height(), double(q.v[2].v) * t.height()};
    const int height = whole.y1 - whole.y0;
    const size_t bands = std::clamp<size_t>(size_t(height / 48), 1, VisibleBands::kMost);
    int64_t kept = 0;
    for (size_t b = 0; b < bands; ++b) {
        const int y0 = whole.y0 + int(int64_t(height) * int64_t(b) / int64_t(bands));
        const int y1 = whole.y0 + int(int64_t(height) * int64_t(b + 1) / int64_t(bands));
        // The rows the band's pixel centres sample, and the columns seen in them.
        const double ta = up.texel(y0 + 0.5), tb = up.texel(y1 - 0.5);
        const double lo = std::min(ta, tb), hi = std::max(ta, tb);
        const int r0 = std::clamp(int(std::floor(lo - kReach)), 0, t.height() - 1);
        const int r1 = std::clamp(int(std::floor(hi + kReach)), 0, t.height() - 1);
        RowSpan seen;
        for (int r = r0; r <= r1; ++r) {
            const RowSpan& row = rows[size_t(r)];
            if (row.empty()) continue;
            seen.first = seen.empty() ? row.first : std::min(seen.first, row.first);
            seen.last = seen.empty() ? row.last : std::max(seen.last, row.last);
        }
        if (seen.empty()) continue;
        // Columns at the image's edges reach on (clamped sampling repeats them).
        const double c0 = seen.first == 0 ? -1e9 : seen.first - kReach;
        const double c1 = seen.last == t.width() - 1 ? 1e9 : seen.last + 1 + kReach;
        const double xa = across.pixel(std::max(c0, std::min(across.t0, across.t1)));
        const double xb = across.pixel(std::min(c1, std::max(across.t0, across.t1)));
        const double x0 = std::min(xa, xb), x1 = std::max(xa, xb);
        const PixelBox box = PixelBox{int(std::floor(x0)) - 1, y0, int(std::ceil(x1)) + 1, y1}.intersected(whole);
        if (box.empty()) continue;
        out.box[out.count++] = box;
        kept += box.area();
    }
    return double(kept) <= (1 - kWorthLeaving) * double(whole.area());
}

}  // namespace ze
