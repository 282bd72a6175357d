#include "engine/core/app/view.h"

#include <utility>

#include "engine/core/base/log.h"

namespace ze {
namespace {

// A frame of no extent (a minimised window) must not turn points into infinities.
float usableScale(float s) { return s > 0 ? s : 1.0f; }

}  // namespace

View::View(std::string title, Size frameSize) : title_(std::move(title)), frame_(frameSize) {}

void View::setDesignResolution(Size design, Policy policy) {
    if (design.width <= 0 || design.height <= 0) {
        notice("design resolution %gx%g ignored: both sides must be positive (keeping %gx%g)", design.width,
               design.height, design_.width, design_.height);
        return;
    }
    design_ = design;
    policy_ = policy;
}

Vec2 View::viewToDesign(Vec2 p) const {
    return {p.x / usableScale(scaleX()), design_.height - p.y / usableScale(scaleY())};
}

Vec2 View::designToView(Vec2 p) const {
    return {p.x * usableScale(scaleX()), (design_.height - p.y) * usableScale(scaleY())};
}

}  // namespace ze
