#include "engine/core/render/damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/render/fill.h"
#include "engine/core/render/texture.h"

namespace ze {

PixelBox PixelBox::united(const PixelBox& o) const {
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
    PixelBox box{pixel(std::floor(toX(minX)), b.x0, b.x1), pixel(std::floor(toY(minY)), b.y0, b.y1),
                 pixel(std::ceil(toX(maxX)), b.x0, b.x1), pixel(std::ceil(toY(maxY)), b.y0, b.y1)};
    if (cmd.clipped) {
        // Rounded as the renderer rounds its scissor box: the nearest pixel, halves away from zero.
        const Rect& c = cmd.clip;
        const auto edge = [](float design, float scale, int offset, int lo, int hi) {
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

bool DamageTracker::Drawn::samePixels(const Drawn& o) const {
    if (box.empty() && o.box.empty()) return true;  // neither touches a pixel
    return texture == o.texture && blend == o.blend && clipped == o.clipped && (!clipped || clip == o.clip) &&
           std::memcmp(&quad, &o.quad, sizeof quad) == 0;
}

bool DamageTracker::compare(const DrawList& list, const PixelMapping& map) {
    next_.clear();
    for (const DrawCommand& cmd : list.commands())
        next_.push_back({cmd.texture ? cmd.texture->id() : 0, cmd.blend, cmd.clipped, cmd.clipped ? cmd.clip : Rect{},
                         cmd.quad, pixelBoxOf(cmd, map)});
    boxes_.clear();
    bool partial = valid_ && map == map_;
    const size_t was = kept_.size(), now = next_.size();
    const auto changed = [&](const Drawn& d) {
        add(d.box);
        return mostlyChanged();
    };
    if (partial && was == now) {
        // Same length: compared place by place, so a few moving sprites damage only their own boxes.
        for (size_t i = 0; i < now && partial; ++i)
            if (!kept_[i].samePixels(next_[i])) partial = !changed(kept_[i]) && !changed(next_[i]);
    } else if (partial) {
        // Commands came or went (an emitter's sparkles are born and die): both lists
        // are walked together and, where they part, picked up again at the nearest
        // pair of equal commands. Only what lies between is changed. Any pairing of
        // equal commands in their order is exact: a pixel outside the changed boxes
        // sees the same commands in the same order.
        size_t i = 0, j = 0;
        while (partial && i < was && j < now) {
            if (kept_[i].samePixels(next_[j])) {
                ++i, ++j;
                continue;
            }
            const auto [skipKept, skipNext] = nearestMatch(i, j);
            for (size_t k = i; k < i + skipKept && partial; ++k) partial = !changed(kept_[k]);
            for (size_t k = j; k < j + skipNext && partial; ++k) partial = !changed(next_[k]);
            i += skipKept, j += skipNext;
        }
        for (; partial && i < was; ++i) partial = !changed(kept_[i]);
        for (; partial && j < now; ++j) partial = !changed(next_[j]);
    }
    std::swap(kept_, next_);
    map_ = map;
    valid_ = true;
    if (!partial) boxes_.clear();
    return partial;
}

// The smallest skip a + b such that kept_[i + a] and next_[j + b] draw the same, within
// kMaxSkip; past the end of either list when there is none (the rest changed).
std::pair<size_t, size_t> DamageTracker::nearestMatch(size_t i, size_t j) const {
    const size_t was = kept_.size() - i, now = next_.size() - j;
    for (size_t skip = 1; skip <= kMaxSkip && skip < was + now; ++skip)
        for (size_t a = skip > now ? skip - now : 0; a <= std::min(skip, was); ++a)
            if (a < was && skip - a < now && kept_[i + a].samePixels(next_[j + skip - a])) return {a, skip - a};
    return {was, now};
}

void DamageTracker::add(const PixelBox& box) {
    if (box.empty()) return;
    boxes_.push_back(box);
    mergeOverlapping();
    if (boxes_.size() > kMaxBoxes) {
        mergeCheapestPair();
        mergeOverlapping();
    }
}

// Boxes drawn one after another must not overlap, or the pixels they share would be drawn twice.
void DamageTracker::mergeOverlapping() {
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < boxes_.size() && !merged; ++i)
            for (size_t j = i + 1; j < boxes_.size() && !merged; ++j)
                if (boxes_[i].overlaps(boxes_[j])) {
                    boxes_[i] = boxes_[i].united(boxes_[j]);
                    boxes_.erase(boxes_.begin() + std::ptrdiff_t(j));
                    merged = true;
                }
    }
}

// The two boxes whose union adds the fewest pixels become one.
void DamageTracker::mergeCheapestPair() {
    size_t bi = 0, bj = 1;
    int64_t best = -1;
    for (size_t i = 0; i < boxes_.size(); ++i)
        for (size_t j = i + 1; j < boxes_.size(); ++j) {
            const int64_t extra = boxes_[i].united(boxes_[j]).area() - boxes_[i].area() - boxes_[j].area();
            if (best < 0 || extra < best) best = extra, bi = i, bj = j;
        }
    boxes_[bi] = boxes_[bi].united(boxes_[bj]);
    boxes_.erase(boxes_.begin() + std::ptrdiff_t(bj));
}

bool DamageTracker::mostlyChanged() const {
    int64_t changed = 0;
    for (const PixelBox& b : boxes_) changed += b.area();
    return double(changed) >= kWholeShare * double(map_.bounds.area());
}

}  // namespace ze
