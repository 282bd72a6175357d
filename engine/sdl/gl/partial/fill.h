#pragma once
// What a renderer may leave out when drawing a command without changing a pixel:
// blending under an opaque quad, filtering where texels map one to one onto
// pixels, and the clear under a quad that covers the whole frame.
#include "engine/core/render/draw_list.h"
#include "engine/sdl/gl/partial/facts.h"

namespace ze::gl {

// Design units to output pixels, per axis.
struct PixelScale {
    float x = 1, y = 1;
};

// `image` is what is known of the command's texture (nullptr for a flat-coloured quad).

// Normal blending of an image with no transparent pixel (or a flat colour) at full
// tint alpha: every pixel it covers is replaced, so blending changes nothing.
[[nodiscard]] bool drawsOpaque(const DrawCommand& cmd, const ImageFacts* image);
// A tint of zero everywhere (a node faded out to opacity 0): in either blend the
// source is zero and every pixel keeps its colour, so the quad need not be drawn.
[[nodiscard]] bool drawsNothing(const DrawCommand& cmd);
// An upright, unscaled image whose corners sit on pixel corners: each pixel centre
// falls on a texel centre, so nearest sampling gives what linear filtering gives.
[[nodiscard]] bool mapsTexelsOneToOne(const DrawCommand& cmd, PixelScale scale, const ImageFacts* image);
// Nearest sampling gives the very pixels linear filtering would: texels mapped one
// to one, or an image of a single colour (a flat quad samples nothing at all).
[[nodiscard]] bool nearestSamplesAlike(const DrawCommand& cmd, PixelScale scale, const ImageFacts* image);
// An opaque, unclipped quad over the whole design area: nothing drawn before it shows.
[[nodiscard]] bool coversFrame(const DrawCommand& cmd, Size design, const ImageFacts* image);

}  // namespace ze::gl
