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
    const auto begin = commands_.begin() + std::ptrdiff_t(first);
    const auto inOrder = [](const DrawCommand& l, const DrawCommand& r) {
        return drawnBefore({l.globalZ, l.order}, {r.globalZ, r.order});
    };
    // Most frames have every command at one global z-order: already in tree order,
    // which one pass tells.
    if (std::is_sorted(begin, commands_.end(), inOrder)) return;
    // Commands were added in tree order, so what is left is a stable grouping by
    // global z-order. Scenes use a handful of levels: one pass to count them, one to
    // place each command; with many levels, a sort of small keys instead.
    if (!groupByLevel(first)) sortKeys(first);
    std::copy(sorted_.begin(), sorted_.end(), begin);
}

bool DrawList::groupByLevel(size_t first) {
    levels_.clear();
    for (size_t i = first; i < commands_.size(); ++i) {
        const float z = commands_[i].globalZ;
        auto it = std::find_if(levels_.begin(), levels_.end(), [z](const Level& l) { return l.globalZ == z; });
        if (it == levels_.end()) {
            if (levels_.size() == kMaxLevels || z != z) return false;
            levels_.push_back({z, 0});
            it = levels_.end() - 1;
        }
        ++it->count;
    }
    std::sort(levels_.begin(), levels_.end(), [](const Level& l, const Level& r) { return l.globalZ < r.globalZ; });
    size_t offset = 0;
    for (Level& l : levels_) std::swap(l.count, offset), offset += l.count;  // count becomes the start
    sorted_.resize(commands_.size() - first);
    for (size_t i = first; i < commands_.size(); ++i) {
        const float z = commands_[i].globalZ;
        auto it = std::find_if(levels_.begin(), levels_.end(), [z](const Level& l) { return l.globalZ == z; });
        sorted_[it->count++] = commands_[i];
    }
    return true;
}

// Tree order is unique, so the key is total and std::sort (which never allocates) is enough.
void DrawList::sortKeys(size_t first) {
    keys_.clear();
    for (size_t i = first; i < commands_.size(); ++i)
        keys_.push_back({commands_[i].globalZ, commands_[i].order, uint32_t(i)});
    std::sort(keys_.begin(), keys_.end(), [](const SortKey& l, const SortKey& r) {
        return drawnBefore({l.globalZ, l.order}, {r.globalZ, r.order});
    });
    sorted_.clear();
    for (const SortKey& k : keys_) sorted_.push_back(commands_[k.index]);
}

}  // namespace ze
