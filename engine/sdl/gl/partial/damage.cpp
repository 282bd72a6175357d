#include "engine/sdl/gl/partial/damage.h"

#include <algorithm>
#include <cstring>

#include "engine/core/render/texture.h"
#include "engine/sdl/gl/partial/cover.h"
#include "engine/sdl/gl/partial/image_change.h"

namespace ze::gl {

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

bool DamageTracker::Drawn::samePlace(const Drawn& o) const {
    return blend == o.blend && clipped == o.clipped && (!clipped || clip == o.clip) &&
           std::memcmp(&quad, &o.quad, sizeof quad) == 0;
}

bool DamageTracker::Drawn::samePixels(const Drawn& o) const {
    if (box.empty() && o.box.empty()) return true;  // neither touches a pixel
    return texture == o.texture && samePlace(o);
}

bool DamageTracker::Drawn::sameButImage(const Drawn& o) const {
    return texture != o.texture && texture != 0 && o.texture != 0 && samePlace(o);
}

// Equal for any two commands that touch pixels and draw the same: a hash of the
// fields samePixels() compares, eight bytes at a time.
uint64_t DamageTracker::Drawn::hash() const {
    uint64_t h = texture * 0x9E3779B97F4A7C15ull ^ (uint64_t(blend) << 1 | uint64_t(clipped));
    const auto mix = [&h](const void* p, size_t n) {
        const auto* bytes = static_cast<const unsigned char*>(p);
        for (size_t k = 0; k < n; k += 8) {
            uint64_t w = 0;
            std::memcpy(&w, bytes + k, std::min<size_t>(8, n - k));
            h = (h ^ w) * 0xFF51AFD7ED558CCDull;
            h ^= h >> 29;
        }
    };
    if (clipped) mix(&clip, sizeof clip);
    mix(&quad, sizeof quad);
    return h;
}

uint64_t DamageTracker::keyOf(Drawn& d) {
    if (!d.keyed) d.key = d.hash(), d.keyed = true;
    return d.key;
}

bool DamageTracker::compare(const DrawList& list, const PixelMapping& map, FactsSource& images) {
    images_ = &images;
    boxes_.clear();
    // Changes spread all over the frame frame after frame: drawn whole for a few frames
    // without comparing (most of comparing is taking in the new list), then looked at again.
    if (restFrames_ > 0) {
        --restFrames_;
        valid_ = false;
        return false;
    }
    spread_ = false;
    next_.clear();
    // Only a large quad is worth comparing its image with the one that replaces it:
    // a small one costs little to draw again whole.
    const int64_t worthComparing = map.bounds.area() / 100;
    for (const DrawCommand& cmd : list.commands()) {
        next_.push_back({cmd.texture ? cmd.texture->id() : 0, cmd.blend, cmd.clipped, cmd.clipped ? cmd.clip : Rect{},
                         cmd.quad, pixelBoxOf(cmd, map)});
        Drawn& d = next_.back();
        if (cmd.texture && d.box.area() >= worthComparing) d.image = images.hold(*cmd.texture);
    }
    boxes_.clear();
    const bool compared = valid_ && map == map_;
    bool partial = compared;
    map_ = map;
    if (partial) {
        partial = pairUp(list) && addUnhidden(list);
        if (partial) mergeNearby();
    }
    std::swap(kept_, next_);
    valid_ = true;
    if (!partial) boxes_.clear();
    if (compared) spreadFrames_ = spread_ ? spreadFrames_ + 1 : 0;
    if (spread_) restFrames_ = std::min(size_t(1) << std::min(spreadFrames_ - 1, size_t(8)), kMaxRest + 1) - 1;
    return partial;
}

// Pairs each command of the new list with an equal one of the old, in order (false:
// so much changed that the frame is drawn whole). What
// is left unpaired on either side changed; pairing any equal commands in their
// order is exact, since a pixel outside the changed boxes then sees the same
// commands in the same order. Where the lists part (a sprite moved, an emitter's
// sparkle was born or died), they are picked up again at the nearest pair of equal
// commands, so one command coming and another going elsewhere leaves every command
// between paired. Commands that touch no pixel are passed over on both sides: they
// change nothing, and as they all draw the same (nothing) they would pair across
// unrelated parts of the lists.
bool DamageTracker::pairUp(const DrawList& list) {
    changes_.clear();
    paired_.clear();
    indexed_ = false;
    // Changed boxes adding up to several frames, or many of them spread all over it (a
    // screenful of moving sprites), leave the frame to be drawn whole: no need to pair
    // the rest. (Boxes close together, a burst of sparkles, may add up to several
    // frames and still be one small box.)
    const int64_t tooMuch = 4 * map_.bounds.area();
    int64_t changedArea = 0;
    touched_.assign(size_t(kGrid * kGrid), false);
    touchedCells_ = 0;
    const auto changed = [&](const Drawn& d) {
        if (d.box.empty()) return;
        changes_.push_back({d.box, paired_.size()});
        changedArea += d.box.area();
        touchCells(d.box);
        if (spreadEverywhere()) changedArea = tooMuch, spread_ = true;
    };
    const size_t was = kept_.size(), now = next_.size();
    size_t i = 0, j = 0;
    for (; changedArea < tooMuch;) {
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
        if (i + 1 < was && j + 1 < now && kept_[i + 1].samePixels(next_[j + 1])) {  // moved in place
            changed(kept_[i++]), changed(next_[j++]);
            continue;
        }
        const auto [skipKept, skipNext] = nearestMatch(i, j);
        for (size_t k = i; k < i + skipKept; ++k) changed(kept_[k]);
        for (size_t k = j; k < j + skipNext; ++k) changed(next_[k]);
        i += skipKept, j += skipNext;
    }
    if (changedArea >= tooMuch) return false;
    for (; i < was; ++i) changed(kept_[i]);
    for (; j < now; ++j) changed(next_[j]);
    return true;
}

std::optional<PixelBox> DamageTracker::swappedImage(const Drawn& was, const Drawn& now, const DrawCommand& cmd) {
    if (!was.sameButImage(now)) return std::nullopt;
    const std::shared_ptr<const ImageFacts> a = was.image.lock(), b = now.image.lock();
    if (!a || !b || a->width != b->width || a->height != b->height) return std::nullopt;
    auto known = std::find_if(imageChanges_.begin(), imageChanges_.end(),
                              [&](const ImageChange& c) { return c.was == a->id && c.now == b->id; });
    if (known == imageChanges_.end()) {
        if (imageChanges_.size() == kImageChangesKept) imageChanges_.erase(imageChanges_.begin());
        imageChanges_.push_back({a->id, b->id, differingTexels(*a->pixels, *b->pixels)});
        known = imageChanges_.end() - 1;
    }
    return pixelsSampling(cmd, b->width, b->height, known->texels, map_);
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
                const DrawCommand& cmd = list.commands()[paired_[p]];
                opaqueCover(cmd, cmd.texture ? &images_->of(*cmd.texture) : nullptr, map_, over.cover);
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

// The old commands by key, in a table probed from the key: each slot holds the first
// command of a key, and sameKey_ links it to the next one with that key.
void DamageTracker::indexKept() {
    size_t size = 16;
    while (size < 2 * kept_.size()) size *= 2;
    slots_.assign(size, 0);
    sameKey_.assign(kept_.size(), 0);
    for (size_t k = kept_.size(); k-- > 0;) {  // from the back: a key's first command ends up in its slot
        if (kept_[k].box.empty()) continue;
        uint32_t& slot = slots_[slotOf(keyOf(kept_[k]))];
        sameKey_[k] = slot;
        slot = uint32_t(k + 1);
    }
    indexed_ = true;
}

size_t DamageTracker::slotOf(uint64_t key) const {
    const size_t mask = slots_.size() - 1;
    size_t s = size_t(key) & mask;
    while (slots_[s] != 0 && kept_[slots_[s] - 1].key != key) s = (s + 1) & mask;
    return s;
}

// The first old command from index `from` on whose key is `key`; kept_.size() when none.
size_t DamageTracker::firstKept(uint64_t key, size_t from) const {
    for (uint32_t k = slots_[slotOf(key)]; k != 0; k = sameKey_[k - 1])
        if (k - 1 >= from) return k - 1;
    return kept_.size();
}

// The smallest skip a + b within kMaxSkip such that kept_[i + a] and next_[j + b]
// draw the same pixels. When there is none, the next kMaxSkip / 2 on both sides
// changed: none of them pairs with another so near, and treating them all as
// changed is exact.
std::pair<size_t, size_t> DamageTracker::nearestMatch(size_t i, size_t j) {
    if (!indexed_) indexKept();
    std::pair<size_t, size_t> best{std::min(kMaxSkip / 2, kept_.size() - i), std::min(kMaxSkip / 2, next_.size() - j)};
    size_t bestSkip = kMaxSkip + 1;
    for (size_t b = 0; b < bestSkip && j + b < next_.size(); ++b) {
        Drawn& d = next_[j + b];
        if (d.box.empty()) continue;
        const uint64_t key = keyOf(d);
        for (size_t k = firstKept(key, i); k < kept_.size() && k - i + b < bestSkip; k = firstKept(key, k + 1))
            if (kept_[k].samePixels(d)) {
                best = {k - i, b}, bestSkip = k - i + b;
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

void DamageTracker::touchCells(const PixelBox& box) {
    const PixelBox& f = map_.bounds;
    const int64_t w = f.x1 - f.x0, h = f.y1 - f.y0;
    const PixelBox b = box.intersected(f);
    if (b.empty() || w <= 0 || h <= 0) return;
    const auto cell = [](int v, int from, int64_t size) { return int(int64_t(v - from) * kGrid / size); };
    const int cx0 = cell(b.x0, f.x0, w), cx1 = cell(b.x1 - 1, f.x0, w);
    const int cy0 = cell(b.y0, f.y0, h), cy1 = cell(b.y1 - 1, f.y0, h);
    for (int cy = cy0; cy <= cy1; ++cy)
        for (int cx = cx0; cx <= cx1; ++cx) {
            auto t = touched_[size_t(cy * kGrid + cx)];
            if (!t) t = true, ++touchedCells_;
        }
}

bool DamageTracker::spreadEverywhere() const {
    return changes_.size() >= kManyChanges && touchedCells_ >= int(kSpreadShare * kGrid * kGrid);
}

bool DamageTracker::mostlyChanged() const {
    int64_t changed = 0;
    for (const PixelBox& b : boxes_) changed += b.area();
    return double(changed) >= kWholeShare * double(map_.bounds.area());
}

}  // namespace ze::gl
