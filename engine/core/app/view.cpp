/*
 * Converts points between frame pixels, y down, and design points, y up. Both directions start
 * from viewport(), which is worked out afresh on each call, so a new frame size or design
 * resolution counts from the next conversion.
 */
#include "engine/core/app/view.h"

#include <cmath>
#include <utility>

#include "engine/core/base/log.h"

namespace ze {
namespace {

// A frame of no extent (a minimised window) must not turn points into infinities.
float usableScale(float s) { return s > 0 ? s : 1.0f; }

}  // namespace

View::View(std::string title, Size frameSize) : title_(std::move(title)), frame_(frameSize) {}

void View::setDesignResolution(Size design, Policy policy) {
    // Both sides are divisors in viewport(), scaleX() and scaleY(), so zero must never be stored.
    if (design.width <= 0 || design.height <= 0) {
        notice("design resolution %gx%g ignored: both sides must be positive (keeping %gx%g)", design.width,
               design.height, design_.width, design_.height);
        return;
    }
    design_ = design;
    policy_ = policy;
}

Rect View::viewport() const {
    if (!keepShape_ || frame_.width <= 0 || frame_.height <= 0) return {0, 0, frame_.width, frame_.height};
    const float shape = design_.width / design_.height;
    float w = frame_.width, h = frame_.height;
    // A 1000x1000 frame with a 768x1024 design has shape 0.75: 1000 > 750, so the width becomes
    // 750 and the left margin 125.
    if (w > h * shape) {
        w = std::round(h * shape);
    } else {
        h = std::round(w / shape);
    }
    return {std::floor((frame_.width - w) / 2), std::floor((frame_.height - h) / 2), w, h};
}

Vec2 View::viewToDesign(Vec2 p) const {
    const Rect vp = viewport();
    return {(p.x - vp.minX()) / usableScale(scaleX()), design_.height - (p.y - vp.minY()) / usableScale(scaleY())};
}

Vec2 View::designToView(Vec2 p) const {
    const Rect vp = viewport();
    return {vp.minX() + p.x * usableScale(scaleX()), vp.minY() + (design_.height - p.y) * usableScale(scaleY())};
}

}  // namespace ze
