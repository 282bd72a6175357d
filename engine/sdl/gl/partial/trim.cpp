/*
 * Cuts a large upright quad into horizontal bands, each narrowed to the columns that can show
 * something. For each band, visibleBands finds the texel rows it samples, joins their visible
 * spans and maps that span back to pixels. Its result then weighs the kept area against the whole;
 * after false, out may still hold boxes, which do not count.
 */
#include "engine/sdl/gl/partial/trim.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/gl/partial/texel_axes.h"

namespace ze::gl {
namespace {

// Bands are worth their draw calls when they leave out more than this share.
constexpr double kWorthLeaving = 0.15;

}  // namespace

using namespace texel_axes;

bool visibleBands(const DrawCommand& cmd, const ImageFacts* image, const PixelMapping& map, VisibleBands& out) {
    out.count = 0;
    if (!cmd.texture || !image || image->visibleRows.empty() || !uprightAlongEdges(cmd.quad)) return false;
    const PixelBox whole = pixelBoxOf(cmd, map);
    if (whole.area() < kLeastTrimmedPixels) return false;
    const ImageFacts& t = *image;
    const std::vector<RowSpan>& rows = t.visibleRows;
    const Quad& q = cmd.quad;
    const Axis across = texel_axes::across(q, map, t);
    // Bands are at least 48 rows high: 100 rows make two, 384 or more make eight.
    const int bands = bandCount(whole, int(VisibleBands::kMost), 48);
    int64_t kept = 0;
    for (int b = 0; b < bands; ++b) {
        const int y0 = bandEdge(whole, b, bands), y1 = bandEdge(whole, b + 1, bands);
        // The rows the band's pixel centres sample, and the columns seen in them.
        const RowRange sampled = sampledRows(up(q, map, t), y0, y1, t.height);
        RowSpan seen;
        for (int r = sampled.first; r <= sampled.last; ++r) {
            const RowSpan& row = rows[size_t(r)];
            if (row.empty()) continue;
            seen.first = seen.empty() ? row.first : std::min(seen.first, row.first);
            seen.last = seen.empty() ? row.last : std::max(seen.last, row.last);
        }
        if (seen.empty()) continue;
        // Columns at the image's edges reach on (clamped sampling repeats them).
        const double c0 = seen.first == 0 ? -1e9 : seen.first - kReach;
        // The last column is inclusive, so its far edge is one further: last 9 reaches to 12.
        const double c1 = seen.last == t.width - 1 ? 1e9 : seen.last + 1 + kReach;
        // Held to the texels the quad shows, which also turns the 1e9 limits into its own edges; a
        // mirrored quad has t0 above t1.
        const double xa = across.pixel(std::max(c0, std::min(across.t0, across.t1)));
        const double xb = across.pixel(std::min(c1, std::max(across.t0, across.t1)));
        const double x0 = std::min(xa, xb), x1 = std::max(xa, xb);
        const PixelBox box = PixelBox{int(std::floor(x0)) - 1, y0, int(std::ceil(x1)) + 1, y1}.intersected(whole);
        if (box.empty()) continue;
        out.box[out.count++] = box;
        kept += box.area();
    }
    // Of 10000 pixels, at most 8500 may be kept. With no band visible, kept is 0 and the answer is
    // true with no boxes.
    return double(kept) <= (1 - kWorthLeaving) * double(whole.area());
}

}  // namespace ze::gl
