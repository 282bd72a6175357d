#pragma once
// The geometry shared by the rules that look at which texels a quad shows: an
// upright quad with its image laid along its edges maps each output pixel row to
// texel rows and each column to texel columns, both ways.
#include <cmath>
#include <cstdint>

#include "engine/sdl/gl/partial/pixel_box.h"
#include "engine/sdl/gl/partial/facts.h"

namespace ze::gl::texel_axes {

// Texels a bilinear sample may reach beyond the one its point falls in, and some
// more for the float error of the corners.
constexpr double kReach = 2;

[[nodiscard]] inline bool uprightAlongEdges(const Quad& q) {
    return upright(q) && q.v[0].u == q.v[2].u && q.v[1].u == q.v[3].u && q.v[0].v == q.v[1].v &&
           q.v[2].v == q.v[3].v && q.v[0].pos.x != q.v[1].pos.x && q.v[0].pos.y != q.v[2].pos.y &&
           q.v[0].u != q.v[1].u && q.v[0].v != q.v[2].v;
}

// One axis of the quad: output pixel p <-> texel coordinate t, both ways.
struct Axis {
    double p0, p1, t0, t1;  // the quad's edges in pixels and in texels
    [[nodiscard]] double texel(double p) const { return t0 + (p - p0) / (p1 - p0) * (t1 - t0); }
    [[nodiscard]] double pixel(double t) const { return p0 + (t - t0) / (t1 - t0) * (p1 - p0); }
};

// Along the quad's bottom edge (columns) and its left edge (rows) of an upright quad.
[[nodiscard]] inline Axis across(const Quad& q, const PixelMapping& map, const ImageFacts& t) {
    return {double(q.v[0].pos.x) * map.scaleX + map.offsetX, double(q.v[1].pos.x) * map.scaleX + map.offsetX,
            double(q.v[0].u) * t.width, double(q.v[1].u) * t.width};
}
[[nodiscard]] inline Axis up(const Quad& q, const PixelMapping& map, const ImageFacts& t) {
    return {double(q.v[0].pos.y) * map.scaleY + map.offsetY, double(q.v[2].pos.y) * map.scaleY + map.offsetY,
            double(q.v[0].v) * t.height, double(q.v[2].v) * t.height};
}

// The box's rows split into up to `most` bands of at least `least` pixels; band b of n.
[[nodiscard]] inline int bandCount(const PixelBox& box, int most, int least) {
    const int bands = (box.y1 - box.y0) / least;
    return bands < 1 ? 1 : bands > most ? most : bands;
}
[[nodiscard]] inline int bandEdge(const PixelBox& box, int b, int bands) {
    return box.y0 + int(int64_t(box.y1 - box.y0) * b / bands);
}

// The texel rows that the pixel centres of rows [y0, y1) sample, within the image.
struct RowRange {
    int first, last;
};
[[nodiscard]] inline RowRange sampledRows(const Axis& up, int y0, int y1, int height) {
    const double ta = up.texel(y0 + 0.5), tb = up.texel(y1 - 0.5);
    const double lo = ta < tb ? ta : tb, hi = ta < tb ? tb : ta;
    const auto clampRow = [height](double r) { return !(r >= 0) ? 0 : r > height - 1 ? height - 1 : int(r); };
    return {clampRow(std::floor(lo - kReach)), clampRow(std::floor(hi + kReach))};
}

}  // namespace ze::gl::texel_axes
