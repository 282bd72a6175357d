#include "engine/sdl/gl/partial/cover.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/gl/partial/texel_axes.h"

namespace ze::gl {

using namespace texel_axes;

namespace {

// The pixels whose centres lie inside [lo, hi] with a pixel to spare for the float
// error of the corners (half-open: first <= p < end).
struct PixelRun {
    int first, end;
};
PixelRun centresWithin(double lo, double hi) {
    if (lo > hi) std::swap(lo, hi);
    const double first = std::ceil(lo - 0.5) + 1, end = std::floor(hi - 0.5);
    if (!(first < end)) return {0, 0};
    return {int(std::max(first, -1e9)), int(std::min(end, 1e9))};
}

}  // namespace

void opaqueCover(const DrawCommand& cmd, const ImageFacts* image, const PixelMapping& map, CoverBands& out) {
    out.count = 0;
    if (cmd.blend != BlendMode::Normal || !upright(cmd.quad)) return;
    for (const Vertex& v : cmd.quad.v)
        if (v.a != 255) return;
    const Quad& q = cmd.quad;
    const PixelRun cols = centresWithin(double(q.v[0].pos.x) * map.scaleX + map.offsetX,
                                        double(q.v[1].pos.x) * map.scaleX + map.offsetX);
    const PixelRun rows = centresWithin(double(q.v[0].pos.y) * map.scaleY + map.offsetY,
                                        double(q.v[2].pos.y) * map.scaleY + map.offsetY);
    const PixelBox inside = PixelBox{cols.first, rows.first, cols.end, rows.end}.intersected(pixelBoxOf(cmd, map));
    if (inside.empty()) return;
    if (cmd.texture && !image) return;
    if (!cmd.texture || image->opaque) {
        out.box[out.count++] = inside;
        return;
    }
    const ImageFacts& t = *image;
    const std::vector<RowSpan>& opaqueRows = t.opaqueRows;
    if (opaqueRows.empty() || !uprightAlongEdges(q)) return;
    const Axis across = texel_axes::across(q, map, t);
    const int bands = bandCount(inside, int(CoverBands::kMost), 16);
    for (int b = 0; b < bands; ++b) {
        const int y0 = bandEdge(inside, b, bands), y1 = bandEdge(inside, b + 1, bands);
        // The columns opaque in every row the band's pixel centres sample.
        const RowRange sampled = sampledRows(up(q, map, t), y0, y1, t.height);
        RowSpan all{0, t.width - 1};
        for (int r = sampled.first; r <= sampled.last && !all.empty(); ++r) {
            const RowSpan& row = opaqueRows[size_t(r)];
            all = {std::max(all.first, row.first), std::min(all.last, row.last)};
        }
        if (all.empty()) continue;
        // A sample reaches a few texels to either side, except past the image's
        // edges, where clamped sampling repeats the edge texel.
        const double c0 = all.first == 0 ? -1e9 : all.first + kReach;
        const double c1 = all.last == t.width - 1 ? 1e9 : all.last + 1 - kReach;
        if (!(c0 < c1)) continue;
        const double lo = std::max(c0, std::min(across.t0, across.t1));
        const double hi = std::min(c1, std::max(across.t0, across.t1));
        if (!(lo < hi)) continue;
        const PixelRun x = centresWithin(across.pixel(lo), across.pixel(hi));
        const PixelBox box = PixelBox{x.first, y0, x.end, y1}.intersected(inside);
        if (!box.empty()) out.box[out.count++] = box;
    }
}

}  // namespace ze::gl
