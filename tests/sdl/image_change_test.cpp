// A sprite that swaps its image for another of the same size changes only where the
// two images differ: the texels that differ, and the pixels that may sample them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>

#include "engine/sdl/gl/partial/damage.h"
#include "engine/sdl/gl/partial/image_change.h"
#include "engine/core/render/texture.h"
#include "tests/sdl/quad_fixture.h"

namespace ze::gl {

// Declared in `ze::gl`, outside the unnamed namespace, so that GoogleTest finds it by
// argument-dependent lookup and a failed check prints the box's edges instead of raw bytes.
void PrintTo(const PixelBox& b, std::ostream* os);

namespace {

Image stripes(int w, int h) {
    Image img;
    img.width = w, img.height = h;
    img.premultiplied = true;
    img.pixels.resize(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img.at(x, y);
            // At 64 x 40 the largest values are 63 * 3 = 189 and 39 * 5 = 195, so nothing wraps
            // and no two texels are alike. Alpha 255 makes the premultiplied flag true as it
            // stands.
            p[0] = uint8_t(x * 3), p[1] = uint8_t(y * 5), p[2] = 40, p[3] = 255;
        }
    return img;
}

// The stripes with texels [x0, x1) x [y0, y1) (rows from the top) in another colour.
Image patched(Image img, int x0, int y0, int x1, int y1) {
    // The image came in by value, so the caller's stays as it was. Flipping the top bit of red
    // changes any value, as 120 to 248 at x = 40; patching the same texel twice would undo it.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) img.at(x, y)[0] ^= 0x80;
    return img;
}

bool holds(const PixelBox& outer, const PixelBox& inner) {
    // Boxes are half-open, x1 and y1 lying just past the last pixel; equal edges count as held.
    return outer.x0 <= inner.x0 && outer.y0 <= inner.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}

PixelMapping oneToOne() {
    PixelMapping m;
    m.bounds = {0, 0, 768, 1024};
    return m;
}

TEST(ImageChange, TheTexelsThatDifferAreBoxed) {
    const Image a = stripes(64, 40);
    const struct {
        const char* what;
        Image b;
        PixelBox box;
    } cases[] = {
        {"the same pixels", stripes(64, 40), {}},
        {"one texel", patched(stripes(64, 40), 7, 3, 8, 4), {7, 3, 8, 4}},
        {"a patch", patched(stripes(64, 40), 40, 10, 46, 15), {40, 10, 46, 15}},
        {"two far apart: the box round both", patched(patched(stripes(64, 40), 0, 0, 1, 1), 63, 39, 64, 40),
         {0, 0, 64, 40}},
        {"another size: all of it", stripes(32, 40), {0, 0, 64, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The box is in the texels of the first image: against a 32 x 40 one the answer is still
        // 64 x 40.
        EXPECT_EQ(differingTexels(a, c.b), c.box);
    }
}

// A 64 x 40 image on a quad at (100, 200), its patch at texels x 40-45, rows 10-14
// from the top: one to one, those are pixels x 140-145, y 225-229 (y counts up).
TEST(ImageChange, OnlyThePixelsSamplingTheTexelsChange) {
    // Rows count down from the quad's top at y = 240, so rows 10 to 15 become y 230 down to 225,
    // and texels 40 to 46 become x 140 to 146.
    const PixelBox patch{40, 10, 46, 15}, landsOn{140, 225, 146, 230};
    const DrawCommand upright = fixture::uprightQuad(nullptr, 100, 200, 64, 40);
    const PixelBox whole = pixelBoxOf(upright, oneToOne());
    const PixelBox near = pixelsSampling(upright, 64, 40, patch, oneToOne());
    EXPECT_TRUE(holds(near, landsOn)) << ::testing::PrintToString(near);
    EXPECT_TRUE(holds(whole, near));
    // The patch is 30 pixels and the quad 64 * 40 = 2560, so the limit of an eighth leaves room
    // for the neighbours that filtering reads.
    EXPECT_LT(near.area() * 8, whole.area()) << "a few texels around the patch, not the quad";

    DrawCommand turned = upright;  // a quarter turn about (100, 200): u runs up, v runs left
    // Both new coordinates are worked out from the old position before it is overwritten. The
    // patch's y 225 to 230 becomes x 75 down to 70, and its x 140 to 146 becomes y 240 to 246.
    for (Vertex& v : turned.quad.v) v.pos = {100 - (v.pos.y - 200), 200 + (v.pos.x - 100)};
    const PixelBox turnedNear = pixelsSampling(turned, 64, 40, patch, oneToOne());
    EXPECT_TRUE(holds(turnedNear, {100 - 30, 240, 100 - 25, 246})) << ::testing::PrintToString(turnedNear);
    EXPECT_LT(turnedNear.area() * 8, pixelBoxOf(turned, oneToOne()).area());

    DrawCommand skewed = upright;  // texture coordinates not along the edges: no telling
    std::swap(skewed.quad.v[1].u, skewed.quad.v[3].u);
    // v now runs from 1 to 0.5 along the bottom edge but stays 0 along the top, so the patch has
    // no simple rectangle on the quad and the whole quad is the answer.
    skewed.quad.v[1].v = 0.5f;
    EXPECT_EQ(pixelsSampling(skewed, 64, 40, patch, oneToOne()), whole);
    EXPECT_TRUE(pixelsSampling(upright, 64, 40, {}, oneToOne()).empty()) << "no texel differs: no pixel";
}

TEST(ImageChange, ASwappedImageRedrawsOnlyNearWhereItDiffers) {
    auto open = std::make_shared<Texture>("open", stripes(64, 40));
    auto closed = std::make_shared<Texture>("closed", patched(stripes(64, 40), 40, 10, 46, 15));
    auto copy = std::make_shared<Texture>("copy", stripes(64, 40));
    auto other = std::make_shared<Texture>("other", stripes(32, 40));
    // Four times the image's size: 5 % of the frame. Smaller quads are drawn again whole.
    const auto listOf = [](const Texture* t, float scale = 4) {
        DrawList list;
        // The quad's size comes from these constants and not from the texture, so swapping in the
        // 32 x 40 image changes the picture but not the geometry.
        list.add(fixture::uprightQuad(t, 100, 200, 64 * scale, 40 * scale));
        return list;
    };
    const PixelBox whole = pixelBoxOf(listOf(open.get()).commands()[0], oneToOne());
    enum Redrawn { Nothing, NearThePatch, All };
    const struct {
        const char* what;
        const Texture* to;
        Redrawn redrawn;
    } cases[] = {
        {"an image differing in a patch", closed.get(), NearThePatch},
        {"a copy of the same pixels", copy.get(), Nothing},
        {"an image of another size", other.get(), All},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new tracker for each case: the first `compare` only gives it a frame to compare with,
        // and the second is the one under test.
        DamageTracker damage;
        (void)damage.compare(listOf(open.get()), oneToOne(), fixture::images());
        // True is expected even for the identical copy, so it does not mean that something
        // changed; the boxes tell that.
        ASSERT_TRUE(damage.compare(listOf(c.to), oneToOne(), fixture::images()));
        int64_t area = 0;
        for (const PixelBox& b : damage.boxes()) {
            area += b.area();
            EXPECT_TRUE(holds(whole, b));
        }
        switch (c.redrawn) {
        case Nothing: EXPECT_EQ(area, 0); break;
        // At four times the size the patch covers 24 x 20 = 480 pixels, and an eighth of the 256 x
        // 160 quad is 5120.
        case NearThePatch: EXPECT_TRUE(area > 0 && area * 8 < whole.area()) << area; break;
        case All: EXPECT_EQ(area, whole.area()); break;
        }
    }
    {
        SCOPED_TRACE("a small quad (a third of a percent of the frame) is drawn again whole");
        DamageTracker damage;
        (void)damage.compare(listOf(open.get(), 1), oneToOne(), fixture::images());
        // Only the patch differs here too, but at 64 x 40 the single box must be the full quad.
        ASSERT_TRUE(damage.compare(listOf(closed.get(), 1), oneToOne(), fixture::images()));
        ASSERT_EQ(damage.boxes().size(), 1u);
        EXPECT_EQ(damage.boxes()[0], pixelBoxOf(listOf(open.get(), 1).commands()[0], oneToOne()));
    }
    {
        SCOPED_TRACE("the image swapped out is gone: it cannot be compared");
        DamageTracker damage;
        // Its pixels equal those of `open`, so a comparison would find no difference; getting the
        // whole quad back shows that none was made.
        auto gone = std::make_shared<Texture>("gone", stripes(64, 40));
        (void)damage.compare(listOf(gone.get()), oneToOne(), fixture::images());
        // This is the only owner, so the texture dies here, and with it the facts the fixture
        // keeps on it; a weak pointer to them has expired by the next `compare`.
        gone.reset();
        ASSERT_TRUE(damage.compare(listOf(open.get()), oneToOne(), fixture::images()));
        ASSERT_EQ(damage.boxes().size(), 1u);
        EXPECT_EQ(damage.boxes()[0], whole);
    }
}

}  // namespace
}  // namespace ze::gl
