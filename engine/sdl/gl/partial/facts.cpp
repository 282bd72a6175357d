/*
 * Reads a texture's pixels once and boils them down to flags and row spans. One pass settles the
 * two whole-image flags, and the row scans follow only when some pixel is not fully opaque. An
 * empty opaqueRows has two meanings, which the opaque flag tells apart.
 */
#include "engine/sdl/gl/partial/facts.h"

#include <cstring>

#include "engine/core/render/texture.h"

namespace ze::gl {
namespace {

std::vector<RowSpan> longestOpaqueRuns(const Image& img) {
    std::vector<RowSpan> rows(size_t(img.height));
    bool any = false;
    for (int y = 0; y < img.height; ++y) {
        RowSpan& best = rows[size_t(y)];
        // Runs one step past the last column so that a run touching the right edge is closed too:
        // in a fully opaque row of width 4, x = 4 stores {0, 3}.
        for (int x = 0, start = -1; x <= img.width; ++x) {
            const bool opaque = x < img.width && img.at(x, y)[3] == 255;
            if (opaque && start < 0) start = x;
            if (!opaque && start >= 0) {
                // An empty span measures -1, so a single pixel (0) already beats it; of equal runs
                // the leftmost stays.
                if (x - 1 - start > best.last - best.first) best = {start, x - 1};
                start = -1;
            }
        }
        any = any || !best.empty();
    }
    if (!any) rows.clear();
    return rows;
}

std::vector<RowSpan> visibleRuns(const Image& img) {
    std::vector<RowSpan> rows(size_t(img.height));
    bool full = true;
    for (int y = 0; y < img.height; ++y) {
        RowSpan& row = rows[size_t(y)];
        for (int x = 0; x < img.width && row.empty(); ++x)
            if (img.at(x, y)[3]) row.first = row.last = x;
        for (int x = img.width - 1; x > row.first && !row.empty(); --x)
            if (img.at(x, y)[3]) {
                row.last = x;
                break;
            }
        full = full && row.first == 0 && row.last == img.width - 1;
    }
    if (full) rows.clear();
    return rows;
}

}  // namespace

ImageFacts scanImage(const Texture& t) {
    const Image& img = t.pixels();
    ImageFacts f;
    f.id = t.id();
    f.width = img.width, f.height = img.height;  // the placeholder's, for an image that did not decode
    f.pixels = &img;
    f.opaque = f.singleColour = !img.empty();
    const uint8_t* first = img.pixels.data();
    // Stops early once both flags have fallen.
    for (size_t i = 0; i < img.pixels.size() && (f.opaque || f.singleColour); i += 4) {
        if (img.pixels[i + 3] != 255) f.opaque = false;
        if (std::memcmp(first, &img.pixels[i], 4) != 0) f.singleColour = false;
    }
    if (f.opaque || img.empty()) return f;
    f.visibleRows = visibleRuns(img);
    f.opaqueRows = longestOpaqueRuns(img);
    return f;
}

}  // namespace ze::gl
