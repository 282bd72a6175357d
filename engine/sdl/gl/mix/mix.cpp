/*
 * Blends two RGBA pictures in memory, fetching them from framebuffers and sending the result to a
 * texture. drawnAgain() reads a side into its mirror, whole when the mirror is not valid and
 * otherwise only in the changed boxes; both sides need this at the same size before mixInto(). The
 * mix is shared out by MixWorkers, whose slices come back to mixPixels. The vector path and the
 * scalar tail round alike, so a pixel's result does not depend on which of them handles it.
 */
#include "engine/sdl/gl/mix/mix.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ze::gl {
namespace {

// x * y / 255 rounded to nearest, for x, y ≤ 255 (never a tie: 255 is odd).
inline unsigned mul255(unsigned x, unsigned y) {
    // For 200 and 128: 25600 + 128 = 25728, plus its high byte 100 is 25828, and shifted down
    // gives 100 (exactly 100.39).
    const unsigned t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

void mixTail(const uint8_t* in, const uint8_t* out, uint8_t* dst, size_t pixels, unsigned opacity) {
    for (size_t p = 0; p < pixels; ++p, in += 4, out += 4, dst += 4) {
        // Premultiplied input has no colour above its alpha, so the scaled colour is at most 255 -
        // keep and the sum stays within a byte. White at opacity 128 over white: keep is 127, and
        // 128 + 127 = 255.
        const unsigned keep = 255 - mul255(in[3], opacity);
        for (int c = 0; c < 4; ++c) dst[c] = uint8_t(mul255(in[c], opacity) + mul255(out[c], keep));
    }
}

#if defined(__SSE2__)
// The same rounding, eight 16-bit lanes at a time.
inline __m128i mul255(__m128i x, __m128i y) {
    // The largest value, 65025 + 128 + 254 = 65407, still fits 16 unsigned bits. The shifts must
    // be logical, because such lanes would be negative if taken as signed.
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, y), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Two pixels widened to 16-bit lanes.
inline __m128i mixTwo(__m128i in, __m128i out, __m128i opacity) {
    const __m128i scaled = mul255(in, opacity);
    // Copies lane 3 of each pixel, its scaled alpha, over that pixel's four lanes.
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(scaled, 0xFF), 0xFF);
    return _mm_add_epi16(scaled, mul255(out, _mm_sub_epi16(_mm_set1_epi16(255), alpha)));
}

size_t mixFours(const uint8_t* in, const uint8_t* out, uint8_t* dst, size_t pixels, unsigned opacity) {
    const __m128i zero = _mm_setzero_si128(), op = _mm_set1_epi16(short(opacity));
    size_t p = 0;
    // Stops before a partial group: of 10 pixels it mixes 8 and returns 8, leaving 2 to mixTail.
    for (; p + 4 <= pixels; p += 4) {
        const __m128i i = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 4 * p));
        const __m128i o = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + 4 * p));
        const __m128i lo = mixTwo(_mm_unpacklo_epi8(i, zero), _mm_unpacklo_epi8(o, zero), op);
        const __m128i hi = mixTwo(_mm_unpackhi_epi8(i, zero), _mm_unpackhi_epi8(o, zero), op);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + 4 * p), _mm_packus_epi16(lo, hi));
    }
    return p;
}
#else
size_t mixFours(const uint8_t*, const uint8_t*, uint8_t*, size_t, unsigned) { return 0; }
#endif

}  // namespace

void mixPixels(const uint8_t* in, const uint8_t* out, uint8_t* dst, size_t pixels, uint8_t opacity) {
    const size_t done = mixFours(in, out, dst, pixels, opacity);
    mixTail(in + 4 * done, out + 4 * done, dst + 4 * done, pixels - done, opacity);
}

void FadeMix::forget() {
    for (Mirror& m : sides_) m.valid = false;
}

// Memory written once before it is needed: its first writes are the kernel's page
// faults, about 1 ms for each 3 MB picture.
void FadeMix::resize(int w, int h) {
    if (w == w_ && h == h_) return;
    // Both mirrors are refilled with zeros below, so neither side may count as read, even if only
    // one was drawn at the new size.
    forget();
    w_ = w, h_ = h;
    const size_t bytes = size_t(w) * size_t(h) * 4;
    for (Mirror& m : sides_) m.pixels.assign(bytes, 0);
    mixed_.assign(bytes, 0);
}

void FadeMix::drawnAgain(const Api& gl, Side side, GLuint fbo, int w, int h, const std::vector<PixelBox>& boxes,
                         bool whole) {
    resize(w, h);
    Mirror& m = sides_[size_t(side)];
    gl.BindFramebuffer(GL_FRAMEBUFFER, fbo);
    // Boxes tell only what changed since the last read, so a mirror that is not valid needs the
    // whole picture whatever they say.
    if (whole || !m.valid) {
        gl.ReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, m.pixels.data());
        m.valid = true;
        return;
    }
    // Clipping to the picture keeps readBox's row copies inside the mirror's memory.
    for (const PixelBox& b : boxes) readBox(gl, m, b.intersected(PixelBox{0, 0, w, h}));
}

// A box is read into a buffer of its own and its rows copied in: OpenGL ES 2 reads
// only whole rows of the box, with no stride.
void FadeMix::readBox(const Api& gl, Mirror& m, const PixelBox& b) {
    if (b.empty()) return;
    const int bw = b.x1 - b.x0, bh = b.y1 - b.y0;
    box_.resize(size_t(bw) * size_t(bh) * 4);
    gl.ReadPixels(b.x0, b.y0, bw, bh, GL_RGBA, GL_UNSIGNED_BYTE, box_.data());
    // Both buffers start at the bottom row, so nothing is flipped. With a width of 768, a box at x
    // 10, y 2 starts at pixel 2 * 768 + 10 = 1546.
    for (int row = 0; row < bh; ++row)
        std::memcpy(&m.pixels[(size_t(b.y0 + row) * size_t(w_) + size_t(b.x0)) * 4], &box_[size_t(row) * bw * 4],
                    size_t(bw) * 4);
}

void FadeMix::mixInto(const Api& gl, GLuint texture, uint8_t opacity) {
    const size_t pixels = size_t(w_) * size_t(h_);
    if (!workers_) workers_ = std::make_unique<MixWorkers>(MixWorkers::helpersHere());
    workers_->mix(sides_[size_t(Side::Incoming)].pixels.data(), sides_[size_t(Side::Outgoing)].pixels.data(),
                  mixed_.data(), pixels, opacity);
    gl.BindTexture(GL_TEXTURE_2D, texture);
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Replaces pixels in storage that already exists, so the texture must have been allocated at
    // least w_ × h_.
    gl.TexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w_, h_, GL_RGBA, GL_UNSIGNED_BYTE, mixed_.data());
}

}  // namespace ze::gl
