#pragma once
// What partial drawing asks of an image's pixels, found once by scanning them. The
// renderer keeps it with its own copy of the texture, so it lives as long as that.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/render/image.h"

namespace ze {
class Texture;
}

namespace ze::gl {

// Columns of one image row, inclusive; last < first: none.
struct RowSpan {
    int first = 0, last = -1;
    [[nodiscard]] bool empty() const { return last < first; }
};

struct ImageFacts {
    uint64_t id = 0;  // the texture's
    int width = 0, height = 0;
    // The texture's own pixels (premultiplied): alive as long as these facts are,
    // which die with the texture.
    const Image* pixels = nullptr;
    bool opaque = false;        // no pixel is transparent at all
    bool singleColour = false;  // every pixel is the same: any sampling gives that colour
    // Row by row (top first) where pixels are not fully transparent; empty when every
    // row is visible from edge to edge.
    std::vector<RowSpan> visibleRows;
    // Row by row (top first) the longest run of fully opaque pixels; empty when the
    // image is opaque (all of it is) or has no opaque pixel.
    std::vector<RowSpan> opaqueRows;
};

// Scans the texture's pixels (waiting for a decode still under way).
[[nodiscard]] ImageFacts scanImage(const Texture& t);

// Where the facts of a command's image are found.
class FactsSource {
public:
    virtual ~FactsSource() = default;
    [[nodiscard]] virtual const ImageFacts& of(const Texture& t) = 0;
    // A hold on them that lapses when the texture goes.
    [[nodiscard]] virtual std::weak_ptr<const ImageFacts> hold(const Texture& t) = 0;
};

}  // namespace ze::gl
