#pragma once
// Leaving out what would be drawn transparent. The game's pictures are drawn on
// canvases larger than what they show (so that each lands where its screen puts
// it), and a software rasteriser spends its time on every pixel a quad covers,
// seen or not. A large upright quad is drawn in a few horizontal bands instead,
// each cut (with the scissor) to the columns where its rows have visible texels.
// A pixel left out is one whose every sampled texel is fully transparent, which
// drawing would leave as it was, so the picture is the same to the bit.
#include <cstddef>

#include "engine/sdl/gl/partial/facts.h"
#include "engine/sdl/gl/partial/pixel_box.h"

namespace ze::gl {

struct VisibleBands {
    static constexpr size_t kMost = 8;
    PixelBox box[kMost];
    size_t count = 0;  // 0 with visibleBands() true: nothing of the quad shows
};

// Quads smaller than this are drawn whole: too little to gain for another draw call.
constexpr int64_t kLeastTrimmedPixels = 64 * 64;

// True: draw the command only within out's boxes. False: draw it whole (no
// texture, not upright with the texture along its edges, small, or too little
// transparent to leave out). `image`: what is known of its texture.
[[nodiscard]] bool visibleBands(const DrawCommand& cmd, const ImageFacts* image, const PixelMapping& map,
                                VisibleBands& out);

}  // namespace ze::gl
