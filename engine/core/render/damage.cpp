#include "engine/core/render/damage.h"

#include <algorithm>
#include <cstring>

#include "engine/core/render/cover.h"
#include "engine/core/render/image_change.h"
#include "engine/core/render/texture.h"

namespace ze {

namespace {

// Takes `hole` out of the boxes; a box it cuts leaves up to four around it. Past a
// few dozen boxes the rest stay as they are: false then, some may still overlap it.
bool cut(std::vector<PixelBox>& boxes, const PixelBox& hole) {
    constexpr size_t kMostPieces = 32;
    bool whole = true;
    for (size_t k = 0; k < boxes.size();) {
        const PixelBox b = boxes[k];
        if (!b.overlaps(hole)) {
            ++k;
            continue;
        }
        if (boxes.size() + 3 > kMostPieces) {
            whole = false;
            ++k;
            continue;
        }
        boxes.erase(boxes.begin() + std::ptrdiff_t(k));
        const int y0 = std::max(b.y0, hole.y0), y1 = std::min(b.y1, hole.y1);
        for (const PixelBox& around : {PixelBox{b.x0, b.y0, b.x1, hole.y0}, PixelBox{b.x0, hole.y1, b.x1, b.y1},
                                       PixelBox{b.x0, y0, hole.x0, y1}, PixelBox{hole.x1, y0, b.x1, y1}})
            if (!around.empty()) boxes.insert(boxes.begin() + std::ptrdiff_t(k++), around);
    }
    return whole;
}

}  // namespace

bool DamageTracker::Drawn::samePixels(const Drawn& o) const {
    if (box.empty() && o.box.empty()) return true;  // neither touches a pixel
    return texture == o.texture && blend == o.blend && clipped == o.clipped && (!clipped || clip == o.clip) &&
           std::memcmp(&quad, &o.quad, sizeof quad) == 0;
}

// Equal for any two commands that touch pixels and draw the same: FNV-1a over the
// fields samePixels() compares.
uint64_t DamageTracker::Drawn::keyOf() const {
    uint64_t h = 14695981039346656037ull;
    const auto mix = [&h](const void* p, size_t n) {
        for (size_t k = 0; k < n; ++k) h = (h ^ static_cast<const unsigned char*>(p)[k]) * 1099511628211ull;
    };
    mix(&texture, sizeof texture);
    mix(&blend, sizeof blend);
    mix(&clipped, sizeof clipped);
    if (clipped) mix(&clip, sizeof clip);
    mix(&quad, sizeof quad);
    return h;
}

bool DamageTracker::compare(const DrawList& list, const PixelMapping& map) {
    next_.clear();
    for (const DrawCommand& cmd : list.commands())
        next_.push_back({cmd.texture ? cmd.texture->id() : 0, cmd.blend, cmd.clipped, cmd.clipped ? cmd.clip : Rect{},
                         cmd.quad, pixelBoxOf(cmd, map), 0,
                         cmd.texture ? cmd.texture->weak_from_this() : std::weak_ptr<const Texture>{}, false, {}});
    for (Drawn& d : next_) d.key = d.keyOf();
    boxes_.clear();
    bool partial = valid_ && map == map_;
    map_ = map;
    if (partial) {
        pairUp(list);
        partial = addUnhidden(list);
        if (partial) mergeNearby();
    }
    std::swap(kept_, next_);
    valid_ = true;
    if (!partial) boxes_.clear();
    return partial;
}

// Pairs each command of the new list with an equal one of the old, in order. What
// is left unpaired on either side changed; pairing any equal commands in their
// order is exact, since a pixel outside the changed boxes then sees the same
// commands in the same order. Where the lists part (a sprite moved, an emitter's
// sparkle was born or died), they are picked up again at the nearest pair of equal
// commands, so one command coming and another going elsewhere leaves every command
// between paired. Commands that touch no pixel are passed over on both sides: they
// change nothing, and as they all draw the same (nothing) they would pair across
// unrelated parts of the lists.
void DamageTracker::pairUp(const DrawList& list) {
    changes_.clear();
    paired_.clear();
    keptByKey_.clear();
    for (size_t i = 0; i < kept_.size(); ++i)
        keptByKey_.push_back({kept_[i].key, i});
    std::sort(keptByKey_.begin(), keptByKey_.end());
    const auto changed = [&](const Drawn& d) {
        if (!d.box.empty()) changes_.push_back({d.box, paired_.size()});
    };
    const size_t was = kept_.size(), now = next_.size();
    size_t i = 0, j = 0;
    for (;;) {
        while (i < was && kept_[i].box.empty()) ++i;
        while (j < now && next_[j].box.empty()) ++j;
        if (i == was || j == now) break;
        if (kept_[i].samePixels(next_[j])) {
            next_[j].coverKnown = kept_[i].coverKnown;  // the same quad hides the same pixels
            next_[j].cover = kept_[i].cover;
            paired_.push_back(j);
            ++i, ++j;
            continue;
        }
        if (const std::optional<PixelBox> changedPart = swappedImage(kept_[i], next_[j], list.commands()[j])) {
            if (!changedPart->empty()) changes_.push_back({*changedPart, paired_.size()});
            ++i, ++j;
            continue;
        }
        const auto [skipKept, skipNext] = nearestMatch(i, j);
        for (size_t k = i; k < i + skipKept; ++k) changed(kept_[k]);
        for (size_t k = j; k < j + skipNext; ++k) changed(next_[k]);
        i += skipKept, j += skipNext;
    }
    for (; i < was; ++i) changed(kept_[i]);
    for (; j < now; ++j) changed(next_[j]);
}

bool DamageTracker::Drawn::sameButImage(const Drawn& o) const {
    return texture != o.texture && texture != 0 && o.texture != 0 && blend == o.blend && clipped == o.clipped &&
           (!clipped || clip == o.clip) && std::memcmp(&quad, &o.quad, sizeof quad) == 0;
}

std::optional<PixelBox> DamageTracker::swappedImage(const Drawn& was, const Drawn& now, const DrawCommand& cmd) {
    if (!was.sameButImage(now)) return std::nullopt;
    const std::shared_ptr<const Texture> a = was.image.lock(), b = now.image.lock();
    if (!a || !b || a->width() != b->width() || a->height() != b->height()) return std::nullopt;
    auto known = std::find_if(imageChanges_.begin(), imageChanges_.end(),
                              [&](const ImageChange& c) { return c.was == a->id() && c.now == b->id(); });
    if (known == imageChanges_.end()) {
        if (imageChanges_.size() == kImageChangesKept) imageChanges_.erase(imageChanges_.begin());
        imageChanges_.push_back({a->id(), b->id(), differingTexels(a->pixels(), b->pixels())});
        known = imageChanges_.end() - 1;
    }
    return pixelsSampling(cmd, b->width(), b->height(), known->texels, map_);
}

// A changed box, less what the unchanged opaque quads drawn after it hide (the
// pixels under them are the same in both frames), becomes damage. False: so much
// changed that the frame is drawn whole.
bool DamageTracker::addUnhidden(const DrawList& list) {
    for (const Change& change : changes_) {
        pieces_.assign(1, change.box);
        for (size_t p = change.pairedBefore; p < paired_.size() && !pieces_.empty(); ++p) {
            Drawn& over = next_[paired_[p]];
            if (!std::any_of(pieces_.begin(), pieces_.end(), [&](const PixelBox& b) { return b.overlaps(over.box); }))
                continue;
            if (!over.coverKnown) {
                opaqueCover(list.commands()[paired_[p]], map_, over.cover);
                over.coverKnown = true;
            }
            // What a cut leaves uncut is only drawn again for nothing.
            for (size_t c = 0; c < over.cover.count; ++c) (void)cut(pieces_, over.cover.box[c]);
        }
        for (const PixelBox& piece : pieces_) {
            add(piece);
            if (mostlyChanged()) return false;
        }
    }
    return true;
}

// The smallest skip a + b within kMaxSkip such that kept_[i + a] and next_[j + b]
// draw the same pixels, found through the old commands sorted by key; when there is
// none, both commands at hand changed (a and b are 1).
std::pair<size_t, size_t> DamageTracker::nearestMatch(size_t i, size_t j) const {
    std::pair<size_t, size_t> best{1, 1};
    size_t bestSkip = kMaxSkip + 1;
    for (size_t b = 0; b < bestSkip && j + b < next_.size(); ++b) {
        const Drawn& d = next_[j + b];
        if (d.box.empty()) continue;
        for (auto it = std::lower_bound(keptByKey_.begin(), keptByKey_.end(), std::pair{d.key, i});
             it != keptByKey_.end() && it->first == d.key && it->second - i + b < bestSkip; ++it)
            if (kept_[it->second].samePixels(d)) {
                best = {it->second - i, b}, bestSkip = it->second - i + b;
                break;
            }
    }
    return best;
}

// Boxes drawn one after another must not overlap, or the pixels they share would be
// drawn twice: only what no box holds yet is added. Past kMaxBoxes, the boxes
// nearest to one another become one.
void DamageTracker::add(const PixelBox& box) {
    if (box.empty()) return;
    fresh_.assign(1, box);
    bool apart = true;
    for (size_t i = 0; i < boxes_.size() && !fresh_.empty() && apart; ++i) apart = cut(fresh_, boxes_[i]);
    if (apart) {
        boxes_.insert(boxes_.end(), fresh_.begin(), fresh_.end());
    } else {
        boxes_.push_back(box);
        mergeOverlapping();
    }
    while (boxes_.size() > kMaxBoxes) merge(cheapestPair());
}

// A merged box may overlap others: they are merged into it.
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

DamageTracker::Pair DamageTracker::cheapestPair() const {
    Pair best{0, 1, -1};
    for (size_t i = 0; i < boxes_.size(); ++i)
        for (size_t j = i + 1; j < boxes_.size(); ++j) {
            const int64_t extra = boxes_[i].united(boxes_[j]).area() - boxes_[i].area() - boxes_[j].area();
            if (best.extra < 0 || extra < best.extra) best = {i, j, extra};
        }
    return best;
}

void DamageTracker::merge(const Pair& pair) {
    boxes_[pair.i] = boxes_[pair.i].united(boxes_[pair.j]);
    boxes_.erase(boxes_.begin() + std::ptrdiff_t(pair.j));
    mergeOverlapping();
}

// Each box costs a pass of its own: boxes close enough to cost few more pixels
// as one are drawn as one.
void DamageTracker::mergeNearby() {
    const auto worth = int64_t(kWorthABox * double(map_.bounds.area()));
    while (boxes_.size() > 1) {
        const Pair p = cheapestPair();
        if (p.extra > worth) return;
        merge(p);
    }
}

bool DamageTracker::mostlyChanged() const {
    int64_t changed = 0;
    for (const PixelBox& b : boxes_) changed += b.area();
    return double(changed) >= kWholeShare * double(map_.bounds.area());
}

}  // namespace ze
