/*
 * Works out which output pixels a draw command can touch, and joins or cuts such boxes. pixelBoxOf
 * rounds the quad outwards, holds each edge inside the mapping's bounds, then cuts the result by
 * the clip. Both it and intersected return the all-zero box when nothing is left, so their empty
 * results compare equal.
 */
#include "engine/sdl/gl/partial/pixel_box.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/gl/partial/fill.h"

namespace ze::gl {

PixelBox PixelBox::united(const PixelBox& o) const {
    // An empty box still has coordinates, and they must not stretch the union: {0,0,0,0} joined
    // with {5,5,9,9} has to stay {5,5,9,9}.
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelBox PixelBox::intersected(const PixelBox& o) const {
    const PixelBox r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    return r.empty() ? PixelBox{} : r;
}

namespace {

// A coordinate in pixels, held inside [lo, hi] so that no float turns into an out-of-range int.
int pixel(double p, int lo, int hi) {
    if (!(p >= lo)) return lo;  // NaN too
    return p >= hi ? hi : int(p);
}

}  // namespace

PixelBox pixelBoxOf(const DrawCommand& cmd, const PixelMapping& map) {
    if (drawsNothing(cmd)) return {};
    const PixelBox& b = map.bounds;
    float minX = cmd.quad.v[0].pos.x, maxX = minX, minY = cmd.quad.v[0].pos.y, maxY = minY;
    for (const Vertex& v : cmd.quad.v) {
        if (std::isnan(v.pos.x) || std::isnan(v.pos.y)) return b;  // no telling where it lands
        minX = std::min(minX, v.pos.x), maxX = std::max(maxX, v.pos.x);
        minY = std::min(minY, v.pos.y), maxY = std::max(maxY, v.pos.y);
    }
    const auto toX = [&](float x) { return double(x * map.scaleX) + map.offsetX; };
    const auto toY = [&](float y) { return double(y * map.scaleY) + map.offsetY; };
    // At scale 1 and offset 0, x from 10.2 to 12.5 covers pixels 10 up to 13. A quad wholly past
    // one side has both edges held to the same bound, which leaves the box empty.
    PixelBox box{pixel(std::floor(toX(minX)), b.x0, b.x1), pixel(std::floor(toY(minY)), b.y0, b.y1),
                 pixel(std::ceil(toX(maxX)), b.x0, b.x1), pixel(std::ceil(toY(maxY)), b.y0, b.y1)};
    if (cmd.clipped) {
        // Rounded as the renderer rounds its scissor box: the nearest pixel, halves away from zero.
        const Rect& c = cmd.clip;
        const auto edge = [](float design, float scale, int offset, int lo, int hi) {
            // The offset is added after rounding, which matters for halves: -2.5 with offset 3
            // gives 0, while rounding their sum would give 1.
            return pixel(std::round(double(design * scale)) + offset, lo, hi);
        };
        const PixelBox clip{edge(c.minX(), map.scaleX, map.offsetX, b.x0, b.x1),
                            edge(c.minY(), map.scaleY, map.offsetY, b.y0, b.y1),
                            edge(c.maxX(), map.scaleX, map.offsetX, b.x0, b.x1),
                            edge(c.maxY(), map.scaleY, map.offsetY, b.y0, b.y1)};
        box = box.intersected(clip);
    }
    return box.empty() ? PixelBox{} : box;
}

}  // namespace ze::gl
