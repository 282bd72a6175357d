// Which commands a renderer may draw without blending, with nearest sampling, or
// without clearing the frame first: each rule against cases just inside and just
// outside it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/sdl/gl/partial/fill.h"
#include "engine/core/render/texture.h"
#include "tests/sdl/quad_fixture.h"

namespace ze::gl {
namespace {

// Gives every pixel the same alpha, so one number decides whether the image is opaque; `patterned`
// decides whether it has one colour or two.
std::shared_ptr<Texture> image(int w, int h, uint8_t alpha, bool patterned) {
    Image img;
    img.width = w;
    img.height = h;
    img.pixels.assign(size_t(w) * h * 4, 200);
    for (size_t i = 0; i < img.pixels.size(); i += 4) {
        img.pixels[i + 3] = alpha;
        // `i` counts bytes, so `i / 4` is the pixel's index: every second pixel gets red 10
        // instead of 200, while alpha stays the same throughout.
        if (patterned && (i / 4) % 2) img.pixels[i] = 10;
    }
    return std::make_shared<Texture>("t", std::move(img));
}

using fixture::uprightQuad;
DrawCommand quad(const Texture* t, float x, float y, float w, float h, uint8_t alpha = 255) {
    // The command keeps a bare pointer to the texture, so each test holds its images in local
    // shared pointers until the last check.
    return uprightQuad(t, x, y, w, h, alpha);
}

TEST(Fill, ImagesAreFoundOpaqueOrOfOneColour) {
    EXPECT_TRUE(scanImage(*image(4, 4, 255, false)).opaque);
    EXPECT_FALSE(scanImage(*image(4, 4, 254, false)).opaque);
    EXPECT_TRUE(scanImage(*image(4, 4, 128, false)).singleColour);
    EXPECT_FALSE(scanImage(*image(4, 4, 255, true)).singleColour);
}

TEST(Fill, OnlyFullyOpaqueNormalDrawsSkipBlending) {
    const auto opaque = image(8, 8, 255, true), soft = image(8, 8, 200, true);
    DrawCommand additive = quad(opaque.get(), 0, 0, 8, 8);
    additive.blend = BlendMode::Additive;
    DrawCommand oneCorner = quad(opaque.get(), 0, 0, 8, 8);
    // Corner 3 is (x + w, y + h). Vertex alpha is interpolated, so one corner at 254 already
    // leaves pixels that need blending.
    oneCorner.quad.v[3].a = 254;
    const struct {
        const char* what;
        DrawCommand cmd;
        bool opaque;
    } cases[] = {
        {"opaque image", quad(opaque.get(), 0, 0, 8, 8), true},
        {"flat opaque colour", quad(nullptr, 0, 0, 8, 8), true},
        {"image with transparent pixels", quad(soft.get(), 0, 0, 8, 8), false},
        {"opaque image faded", quad(opaque.get(), 0, 0, 8, 8, 128), false},
        {"one corner below full alpha", oneCorner, false},
        {"additive", additive, false},
    };
    // A flat quad has no image, so `factsOf` gives nullptr and the rule must decide from the
    // vertex colours alone.
    for (const auto& c : cases) EXPECT_EQ(drawsOpaque(c.cmd, fixture::factsOf(c.cmd)), c.opaque) << c.what;
}

TEST(Fill, NearestSamplingOnlyWhereItCannotChangeAPixel) {
    const auto sharp = image(32, 16, 255, true), flat = image(32, 16, 200, false);
    DrawCommand mirrored = quad(sharp.get(), 10, 10, 32, 16);
    for (Vertex& v : mirrored.quad.v) v.u = 1 - v.u;  // a horizontally flipped sprite
    DrawCommand slanted = quad(sharp.get(), 10, 10, 32, 16);
    // Corner 2 is (x, y + h): moved 3 to the right, it tilts the left edge, and texels no longer
    // line up with pixels from row to row.
    slanted.quad.v[2].pos.x += 3;
    const struct {
        const char* what;
        DrawCommand cmd;
        // The rule looks at the quad after this scale: 16 x 8 at (5, 10) under {2, 2} becomes 32 x
        // 16 at (10, 20), the image's own size on whole pixels. Under {0.78125, 1.171875} a 32 x
        // 16 quad becomes 25 x 18.75 and needs filtering.
        PixelScale scale;
        bool nearest;
    } cases[] = {
        {"one to one on whole pixels", quad(sharp.get(), 10, 20, 32, 16), {1, 1}, true},
        {"a float hair off whole pixels", quad(sharp.get(), 10.0001f, 20, 32, 16), {1, 1}, true},
        {"mirrored", mirrored, {1, 1}, true},
        {"half a pixel off", quad(sharp.get(), 10.5f, 20, 32, 16), {1, 1}, false},
        {"scaled up", quad(sharp.get(), 10, 20, 64, 32), {1, 1}, false},
        {"one to one only after the view's scale", quad(sharp.get(), 5, 10, 16, 8), {2, 2}, true},
        {"scaled by the view", quad(sharp.get(), 10, 20, 32, 16), {0.78125f, 1.171875f}, false},
        {"slanted", slanted, {1, 1}, false},
        {"one colour, anywhere and at any size", quad(flat.get(), 3.3f, 7.7f, 50, 9), {0.7f, 1.3f}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(nearestSamplesAlike(c.cmd, c.scale, fixture::factsOf(c.cmd)), c.nearest) << c.what;
}

TEST(Fill, OnlyAnOpaqueQuadOverTheWholeFrameReplacesTheClear) {
    const Size design{768, 1024};
    const auto opaque = image(8, 8, 255, false), soft = image(8, 8, 100, false);
    DrawCommand clipped = quad(opaque.get(), 0, 0, 768, 1024);
    // The clip is the whole frame and would cut nothing off, yet the answer expected is no: being
    // clipped is enough to keep the clear.
    clipped.clipped = true;
    clipped.clip = {0, 0, 768, 1024};
    const struct {
        const char* what;
        DrawCommand cmd;
        bool covers;
    } cases[] = {
        {"exactly the frame", quad(opaque.get(), 0, 0, 768, 1024), true},
        {"beyond the frame", quad(opaque.get(), -10, -10, 800, 1100), true},
        {"a pixel short", quad(opaque.get(), 0, 0, 767, 1024), false},
        {"transparent pixels", quad(soft.get(), 0, 0, 768, 1024), false},
        {"clipped", clipped, false},
    };
    for (const auto& c : cases) EXPECT_EQ(coversFrame(c.cmd, design, fixture::factsOf(c.cmd)), c.covers) << c.what;
}

}  // namespace
}  // namespace ze::gl
