#include "engine/core/math/geometry.h"

#include <numbers>

namespace ze {

Affine Affine::rotationDegrees(float degrees) {
    // Clockwise on screen with y pointing up: (1, 0) turns towards (0, -1).
    const double rad = double(degrees) * std::numbers::pi / 180.0;
    const auto c = float(std::cos(rad));
    const auto s = float(std::sin(rad));
    return {c, -s, s, c, 0, 0};
}

Affine Affine::inverse() const {
    const float det = a * d - b * c;
    if (det == 0) {
        // A collapsed transform (scale 0) has no inverse; every point maps to the origin.
        return {0, 0, 0, 0, 0, 0};
    }
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rect Affine::applyRect(const Rect& r) const {
    const Vec2 corners[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                             apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace ze
