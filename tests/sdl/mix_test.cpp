// The cross-fade's mix in memory: the premultiplied blend of the incoming picture at
// an opacity over the outgoing one, rounded to nearest, for every opacity and for
// runs of pixels of every length the wide path and its tail split between.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/sdl/gl/mix/mix.h"
#include "engine/sdl/gl/mix/mix_workers.h"

namespace ze::gl {
namespace {

using Pixel = std::array<uint8_t, 4>;

// x * y / 255 to the nearest whole number, worked out without the shift trick.
unsigned nearest(unsigned x, unsigned y) { return (2 * x * y + 255) / 510; }

Pixel expected(const Pixel& in, const Pixel& out, unsigned opacity) {
    const unsigned keep = 255 - nearest(in[3], opacity);
    Pixel r{};
    for (int c = 0; c < 4; ++c) r[c] = uint8_t(nearest(in[c], opacity) + nearest(out[c], keep));
    return r;
}

Pixel mixOne(const Pixel& in, const Pixel& out, uint8_t opacity) {
    Pixel r{};
    mixPixels(in.data(), out.data(), r.data(), 1, opacity);
    return r;
}

TEST(FadeMix, KnownPixels) {
    struct Case {
        const char* what;
        Pixel in, out;
        uint8_t opacity;
        Pixel mixed;
    };
    const Case cases[] = {
        {"nothing of the incoming at opacity 0", {0, 255, 0, 255}, {255, 0, 0, 255}, 0, {255, 0, 0, 255}},
        {"only the incoming when it is opaque and whole", {0, 255, 0, 255}, {255, 0, 0, 255}, 255, {0, 255, 0, 255}},
        {"green over red at half", {0, 255, 0, 255}, {255, 0, 0, 255}, 128, {127, 128, 0, 255}},
        {"a transparent incoming pixel leaves the outgoing one", {0, 0, 0, 0}, {10, 20, 30, 255}, 200, {10, 20, 30, 255}},
        {"a half-covered incoming pixel at full opacity", {100, 50, 0, 128}, {0, 0, 200, 255}, 255, {100, 50, 100, 255}},
        {"white over black at one step", {255, 255, 255, 255}, {0, 0, 0, 255}, 1, {1, 1, 1, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(mixOne(c.in, c.out, c.opacity), c.mixed);
    }
}

TEST(FadeMix, EveryOpacityAndRunLengthRoundsToNearest) {
    // Premultiplied pixels: no colour above its alpha; the extremes among them.
    std::vector<Pixel> pixels;
    uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u, uint8_t(seed >> 24); };
    for (unsigned a : {0u, 1u, 127u, 128u, 254u, 255u})
        for (int k = 0; k < 6; ++k) {
            Pixel p{next(), next(), next(), uint8_t(a)};
            for (int c = 0; c < 3; ++c) p[c] = uint8_t(a ? p[c] % (a + 1) : 0);
            pixels.push_back(p);
        }
    const size_t n = pixels.size();
    for (unsigned opacity = 0; opacity <= 255; ++opacity)
        for (size_t length : {size_t(1), size_t(3), size_t(4), size_t(5), size_t(8), size_t(9), n - 1}) {
            std::vector<uint8_t> in(length * 4), out(length * 4), mixed(length * 4);
            for (size_t p = 0; p < length; ++p)
                for (int c = 0; c < 4; ++c) {
                    in[4 * p + c] = pixels[p][c];
                    out[4 * p + c] = pixels[(p * 7 + 3) % n][c];
                }
            mixPixels(in.data(), out.data(), mixed.data(), length, uint8_t(opacity));
            for (size_t p = 0; p < length; ++p) {
                const Pixel want = expected(pixels[p], pixels[(p * 7 + 3) % n], opacity);
                const Pixel got{mixed[4 * p], mixed[4 * p + 1], mixed[4 * p + 2], mixed[4 * p + 3]};
                ASSERT_EQ(got, want) << "opacity " << opacity << ", pixel " << p << " of " << length;
            }
        }
}

// Shared out, every pixel is mixed once and as one thread mixes it, whatever the
// split; many mixes in a row hand the threads one job after another.
TEST(FadeMix, ThreadsSharingAMixGiveTheSamePixels) {
    uint32_t seed = 99;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u, uint8_t(seed >> 24); };
    for (unsigned helpers : {0u, 1u, 3u}) {
        MixWorkers workers(helpers);
        for (size_t pixels : {size_t(1), size_t(9), size_t(4099), size_t(768 * 3 + 1)}) {
            std::vector<uint8_t> in(pixels * 4), out(pixels * 4), alone(pixels * 4), shared(pixels * 4, 7);
            for (size_t i = 0; i < in.size(); ++i) in[i] = next(), out[i] = next();
            for (int round = 0; round < 20; ++round) {
                const auto opacity = uint8_t(round * 13);
                mixPixels(in.data(), out.data(), alone.data(), pixels, opacity);
                workers.mix(in.data(), out.data(), shared.data(), pixels, opacity);
                ASSERT_EQ(shared, alone) << helpers << " helpers, " << pixels << " pixels, opacity " << int(opacity);
            }
        }
    }
}

}  // namespace
}  // namespace ze::gl
