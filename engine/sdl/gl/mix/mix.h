#pragma once
// A cross-fade's frame mixed in memory. On a software rasteriser, blending the
// incoming scene's picture over the outgoing one is the rasteriser shading every
// pixel of the output again each frame (2–2.8 ms at 768 × 1024 on two cores); the
// same blend here, four pixels at a time, is a fraction of that. Each scene's
// picture is mirrored in memory, read back only where it was drawn again, and the
// mix goes up in one upload.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/sdl/gl/gl_api.h"
#include "engine/sdl/gl/mix/mix_workers.h"
#include "engine/sdl/gl/partial/pixel_box.h"

namespace ze::gl {

// `in` (premultiplied RGBA) at `opacity` over `out`, into `dst`: what blending with
// (ONE, ONE_MINUS_SRC_ALPHA) a source scaled by opacity/255 gives, each product
// rounded to the nearest step. The three may not overlap.
void mixPixels(const uint8_t* in, const uint8_t* out, uint8_t* dst, size_t pixels, uint8_t opacity);

class FadeMix {
public:
    enum class Side : uint8_t { Outgoing, Incoming };

    // Both mirrors no longer match their pictures (a frame without a fade, the
    // output changed, the context lost): each is read whole when next needed.
    void forget();
    // The side's picture, in framebuffer `fbo` of w × h pixels, was drawn again in
    // `boxes` (window coordinates, from the bottom), or anywhere when `whole`.
    void drawnAgain(const Api& gl, Side side, GLuint fbo, int w, int h, const std::vector<PixelBox>& boxes,
                    bool whole);
    // The incoming picture at `opacity` over the outgoing one, into `texture` (w × h,
    // RGBA), which the mix then holds. Both sides must have been read.
    void mixInto(const Api& gl, GLuint texture, uint8_t opacity);

private:
    struct Mirror {
        std::vector<uint8_t> pixels;
        bool valid = false;
    };
    void readBox(const Api& gl, Mirror& m, const PixelBox& box);
    void resize(int w, int h);

    int w_ = 0, h_ = 0;
    Mirror sides_[2];
    std::vector<uint8_t> mixed_, box_;
    std::unique_ptr<MixWorkers> workers_;  // made for the first mix
};

}  // namespace ze::gl
