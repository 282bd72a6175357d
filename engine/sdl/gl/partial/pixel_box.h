#pragma once
// Output pixels: the boxes the renderer draws within, and where a command lands.
#include <cstdint>

#include "engine/core/render/draw_list.h"

namespace ze::gl {

// Output pixels, half-open: x0 <= x < x1, y0 <= y < y1 (rows counted from the bottom, as GL does).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    [[nodiscard]] bool empty() const { return x1 <= x0 || y1 <= y0; }
    [[nodiscard]] int64_t area() const { return empty() ? 0 : int64_t(x1 - x0) * (y1 - y0); }
    [[nodiscard]] bool overlaps(const PixelBox& o) const {
        return !empty() && !o.empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    [[nodiscard]] PixelBox united(const PixelBox& o) const;
    [[nodiscard]] PixelBox intersected(const PixelBox& o) const;
    bool operator==(const PixelBox&) const = default;
};

// Design space to output pixels: pixel = design * scale + offset, inside `bounds`
// (the viewport: nothing is drawn outside it).
struct PixelMapping {
    float scaleX = 1, scaleY = 1;
    int offsetX = 0, offsetY = 0;
    PixelBox bounds;
    bool operator==(const PixelMapping&) const = default;
};

// The pixels a command can touch: its quad's bounds, rounded outwards, within its
// clip (rounded as a scissor box is) and the mapping's bounds; none when it draws nothing.
[[nodiscard]] PixelBox pixelBoxOf(const DrawCommand& cmd, const PixelMapping& map);

}  // namespace ze::gl
