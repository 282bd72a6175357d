#pragma once
// Where a sprite changes when it only swaps its image for another of the same size
// (an animation's frames, a blink): only where the two images differ, and only the
// pixels that sample those texels.
#include "engine/core/render/draw_list.h"
#include "engine/core/render/image.h"
#include "engine/sdl/gl/partial/pixel_box.h"

namespace ze::gl {

// The smallest box of texels (x right, y down from the top row) holding every pixel
// where two images of the same size differ; empty when they are the same.
[[nodiscard]] PixelBox differingTexels(const Image& a, const Image& b);

// The output pixels that may sample `texels` of the command's image, allowing for
// filtering; the command's whole box when its texture coordinates do not run along
// the quad's edges.
[[nodiscard]] PixelBox pixelsSampling(const DrawCommand& cmd, int imageWidth, int imageHeight,
                                      const PixelBox& texels, const PixelMapping& map);

}  // namespace ze::gl
