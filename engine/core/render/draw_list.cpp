#include "engine/core/render/draw_list.h"

#include <algorithm>

#include "engine/core/render/draw_rank.h"

namespace ze {
namespace {

Rect intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.minX(), b.minX()), x1 = std::min(a.maxX(), b.maxX());
    const float y0 = std::max(a.minY(), b.minY()), y1 = std::min(a.maxY(), b.maxY());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

void DrawList::clear() {
    commands_.clear();
    clips_.clear();
    next_ = 0;
}

void DrawList::add(const DrawCommand& cmd) {
    commands_.push_back(cmd);
    DrawCommand& added = commands_.back();
    added.order = next_++;
    if (!clips_.empty()) {
        added.clip = added.clipped ? intersection(added.clip, clips_.back()) : clips_.back();
        added.clipped = true;
    }
}

void DrawList::pushClip(const Rect& designRect) {
    clips_.push_back(clips_.empty() ? designRect : intersection(clips_.back(), designRect));
}

void DrawList::popClip() {
    if (!clips_.empty()) clips_.pop_back();
}

void DrawList::sort() { sortFrom(0); }

void DrawList::sortFrom(size_t first) {
    if (first >= commands_.size()) return;
    // Tree order is unique, so the key is total and std::sort (which never allocates) is enough.
    std::sort(commands_.begin() + std::ptrdiff_t(first), commands_.end(),
              [](const DrawCommand& l, const DrawCommand& r) {
                  return drawnBefore({l.globalZ, l.order}, {r.globalZ, r.order});
              });
}

}  // namespace ze
