#pragma once
// Which pixels of a frame differ from the frame before. A renderer that keeps its
// picture between frames redraws only those: on a mostly still screen (a blinking
// eye, a few drifting sparkles) that is a small part of the frame, and filling
// pixels is what a software rasteriser spends its time on.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/render/draw_list.h"

namespace ze {

// Output pixels, half-open: x0 <= x < x1, y0 <= y < y1 (rows counted from the bottom, as GL does).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    [[nodiscard]] bool empty() const { return x1 <= x0 || y1 <= y0; }
    [[nodiscard]] int64_t area() const { return empty() ? 0 : int64_t(x1 - x0) * (y1 - y0); }
    [[nodiscard]] bool overlaps(const PixelBox& o) const {
        return !empty() && !o.empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    [[nodiscard]] PixelBox united(const PixelBox& o) const;
    [[nodiscard]] PixelBox intersected(const PixelBox& o) const;
    bool operator==(const PixelBox&) const = default;
};

// Design space to output pixels: pixel = design * scale + offset, inside `bounds`
// (the viewport: nothing is drawn outside it).
struct PixelMapping {
    float scaleX = 1, scaleY = 1;
    int offsetX = 0, offsetY = 0;
    PixelBox bounds;
    bool operator==(const PixelMapping&) const = default;
};

// The pixels a command can touch: its quad's bounds, rounded outwards, within its
// clip (rounded as a scissor box is) and the mapping's bounds; none when it draws nothing.
[[nodiscard]] PixelBox pixelBoxOf(const DrawCommand& cmd, const PixelMapping& map);

class DamageTracker {
public:
    // Few boxes: each costs the renderer one more pass over the commands it meets.
    static constexpr size_t kMaxBoxes = 8;
    // When the changed boxes reach this share of the frame, drawing it whole is as cheap.
    static constexpr double kWholeShare = 0.6;

    // Compares `list` with the list compared last time and keeps it for next time.
    // False: draw the whole frame (nothing kept, another mapping, or too much changed).
    // True: boxes() holds every pixel that may differ (none when nothing changed).
    [[nodiscard]] bool compare(const DrawList& list, const PixelMapping& map);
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
        [[nodiscard]] bool samePixels(const Drawn& o) const;
    };
    // How far apart two equal commands are looked for where the lists part.
    static constexpr size_t kMaxSkip = 160;
    [[nodiscard]] std::pair<size_t, size_t> nearestMatch(size_t i, size_t j) const;
    void add(const PixelBox& box);
    void mergeOverlapping();
    void mergeCheapestPair();
    [[nodiscard]] bool mostlyChanged() const;

    std::vector<Drawn> kept_, next_;
    std::vector<PixelBox> boxes_;
    PixelMapping map_;
    bool valid_ = false;
};

}  // namespace ze
