#pragma once
// Which pixels of a frame differ from the frame before. A renderer that keeps its
// picture between frames redraws only those: on a mostly still screen (a blinking
// eye, a few drifting sparkles) that is a small part of the frame, and filling
// pixels is what a software rasteriser spends its time on.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/render/draw_list.h"
#include "engine/sdl/gl/partial/cover.h"
#include "engine/sdl/gl/partial/facts.h"
#include "engine/sdl/gl/partial/pixel_box.h"

namespace ze::gl {

class DamageTracker {
public:
    // Few boxes: each costs the renderer a pass of its own (on a software rasteriser,
    // about as much as drawing 0.5 % of the frame on two threads, 2 % on fifteen).
    static constexpr size_t kMaxBoxes = 16;
    // When the changed boxes reach this share of the frame, drawing it whole is as cheap.
    static constexpr double kWholeShare = 0.6;
    // Two boxes whose union adds less than this share of the frame are drawn as one.
    static constexpr double kWorthABox = 0.005;
    // After frames in a row of changes spread all over, the next 0, 1, 3, then at most
    // this many frames are drawn whole without comparing (a look costs two frames: one
    // to take the list in, one to compare with it).
    static constexpr size_t kMaxRest = 6;

    // Compares `list` with the list compared last time and keeps it for next time.
    // False: draw the whole frame (nothing kept, another mapping, or too much changed).
    // True: boxes() holds every pixel that may differ (none when nothing changed).
    // The facts of the commands' images come from `images`.
    [[nodiscard]] bool compare(const DrawList& list, const PixelMapping& map, FactsSource& images);
    [[nodiscard]] const std::vector<PixelBox>& boxes() const { return boxes_; }
    // The pixels command i of the list last compared can touch.
    [[nodiscard]] const PixelBox& boxOf(size_t i) const { return kept_[i].box; }
    // The next compare() draws whole: what was drawn is gone (the picture was
    // overwritten, or the surroundings of the frame changed).
    void forget() { valid_ = false; }

private:
    // What decides a command's pixels; its tree order and global z do not, once sorted.
    struct Drawn {
        uint64_t texture;
        BlendMode blend;
        bool clipped;
        Rect clip;
        Quad quad;
        PixelBox box;
        uint64_t key = 0;  // hash(), once keyed
        bool keyed = false;
        std::weak_ptr<const ImageFacts> image{};  // large quads only
        // The pixels it hides (found when first needed, kept while it stays the same).
        bool coverKnown = false;
        CoverBands cover{};
        // The same blending, clip and quad: all but the image.
        [[nodiscard]] bool samePlace(const Drawn& o) const;
        [[nodiscard]] bool samePixels(const Drawn& o) const;
        // In the same place, with another image.
        [[nodiscard]] bool sameButImage(const Drawn& o) const;
        [[nodiscard]] uint64_t hash() const;
    };
    // A changed command's box, and how many unchanged commands come before it.
    struct Change {
        PixelBox box;
        size_t pairedBefore;
    };
    [[nodiscard]] bool pairUp(const DrawList& list);
    // Where a command that only swapped its image for another of the same size changed
    // (nothing: std::nullopt when either image is gone or they are not such a pair).
    [[nodiscard]] std::optional<PixelBox> swappedImage(const Drawn& was, const Drawn& now, const DrawCommand& cmd);
    [[nodiscard]] bool addUnhidden(const DrawList& list);
    // How far apart two equal commands are looked for where the lists part.
    static constexpr size_t kMaxSkip = 160;
    [[nodiscard]] std::pair<size_t, size_t> nearestMatch(size_t i, size_t j);
    void indexKept();
    [[nodiscard]] size_t slotOf(uint64_t key) const;
    [[nodiscard]] size_t firstKept(uint64_t key, size_t from) const;
    // d's hash(), worked out the first time it is asked for.
    [[nodiscard]] static uint64_t keyOf(Drawn& d);
    void add(const PixelBox& box);
    void mergeOverlapping();
    struct Pair {
        size_t i, j;
        int64_t extra;  // pixels their union adds
    };
    [[nodiscard]] Pair cheapestPair() const;
    void merge(const Pair& pair);
    void mergeNearby();
    [[nodiscard]] bool mostlyChanged() const;
    // Many changes spread over the whole frame (a screenful of moving sprites) are
    // seen while pairing, on a coarse grid of the frame, before any box is worked out.
    static constexpr int kGrid = 16;
    static constexpr size_t kManyChanges = 256;
    static constexpr double kSpreadShare = 0.75;
    void touchCells(const PixelBox& box);
    [[nodiscard]] bool spreadEverywhere() const;
    std::vector<bool> touched_;
    int touchedCells_ = 0;
    // Frames in a row found spread everywhere, and frames still to draw whole without
    // comparing.
    bool spread_ = false;
    size_t spreadFrames_ = 0, restFrames_ = 0;

    std::vector<Drawn> kept_, next_;
    std::vector<Change> changes_;
    std::vector<size_t> paired_;  // indices into next_ of the commands unchanged since the last frame
    // kept_ by key, once indexed_: slots_ hold index + 1 of a key's first command (0:
    // free), sameKey_[k] index + 1 of the next command after k with k's key (0: none).
    std::vector<uint32_t> slots_, sameKey_;
    bool indexed_ = false;
    // Where pairs of images differ, for the last few pairs swapped (a blink, an
    // animation's frames): texel boxes, by the two images' ids.
    struct ImageChange {
        uint64_t was, now;
        PixelBox texels;
    };
    std::vector<ImageChange> imageChanges_;
    static constexpr size_t kImageChangesKept = 8;
    std::vector<PixelBox> boxes_, pieces_, fresh_;
    PixelMapping map_;
    FactsSource* images_ = nullptr;  // during compare()
    bool valid_ = false;
};

}  // namespace ze::gl
