#pragma once
// What a quad hides. Where a quad replaces every pixel under it (normal blending,
// full tint alpha, sampling only opaque texels), nothing drawn before it shows, so
// a change beneath it changes no pixel there. The game's pictures have large
// opaque middles (a face, a table, a mirror) on transparent canvases: the soft
// lights drifting behind them are mostly out of sight.
#include <cstddef>

#include "engine/sdl/gl/partial/facts.h"
#include "engine/sdl/gl/partial/pixel_box.h"

namespace ze::gl {

struct CoverBands {
    static constexpr size_t kMost = 16;
    PixelBox box[kMost];
    size_t count = 0;
};

// Output pixels the command certainly replaces, as up to kMost disjoint boxes:
// horizontal bands, each cut to the columns whose every sample is opaque (a few
// texels in from the edges of the opaque run, for filtering). None for a quad that
// is turned, blends additively, is tinted translucent, or has no opaque texels.
// `image`: what is known of its texture (nullptr for a flat quad).
void opaqueCover(const DrawCommand& cmd, const ImageFacts* image, const PixelMapping& map, CoverBands& out);

}  // namespace ze::gl
