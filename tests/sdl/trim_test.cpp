// Which parts of a large quad are drawn: bands cut to the columns its image shows
// in their rows, with room for filtering, and the quad drawn whole where cutting
// would not pay or the rule does not know the quad.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/render/texture.h"
#include "engine/sdl/gl/partial/trim.h"
#include "tests/sdl/quad_fixture.h"

namespace ze::gl {
namespace {

// w x h, transparent but for the texels in [x0, x1) x [y0, y1) (rows from the top).
std::shared_ptr<Texture> window(int w, int h, int x0, int y0, int x1, int y1) {
    Image img;
    img.width = w;
    img.height = h;
    img.pixels.assign(size_t(w) * h * 4, 0);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            for (int c = 0; c < 4; ++c) img.at(x, y)[c] = 255;
    return std::make_shared<Texture>("window", std::move(img));
}

// The image upright at (x, y), scaled.
DrawCommand placed(const Texture& t, float x, float y, float scale) {
    return fixture::uprightQuad(&t, x, y, float(t.width()) * scale, float(t.height()) * scale);
}

PixelMapping designSize() {
    PixelMapping m;
    m.bounds = {0, 0, 768, 1024};
    return m;
}

TEST(Trim, BandsHoldEveryPixelWhoseSamplesReachAVisibleTexel) {
    // 200 x 200 texels, visible only in columns 50..99 of rows 20..59 (from the top).
    const auto t = window(200, 200, 50, 20, 100, 60);
    const DrawCommand cmd = placed(*t, 100, 100, 2);  // 400 x 400 pixels from (100, 100)
    VisibleBands bands;
    ASSERT_TRUE(visibleBands(cmd, fixture::factsOf(cmd), designSize(), bands));
    ASSERT_GT(bands.count, 0u);
    // Visible texels cover pixels x 200..300 and, counted from the bottom, y 380..460.
    int64_t kept = 0;
    for (size_t i = 0; i < bands.count; ++i) {
        const PixelBox& b = bands.box[i];
        kept += b.area();
        EXPECT_LE(b.x0, 200 - 2) << "band " << i << " reaches the first visible column with room to filter";
        EXPECT_GE(b.x1, 300 + 2) << "band " << i;
        for (size_t j = i + 1; j < bands.count; ++j) EXPECT_FALSE(b.overlaps(bands.box[j])) << i << " " << j;
    }
    // Every pixel row from 378 to 462 is in a band, and nothing far from the visible texels is.
    for (int y = 378; y < 462; ++y) {
        bool in = false;
        for (size_t i = 0; i < bands.count; ++i) in = in || (bands.box[i].y0 <= y && y < bands.box[i].y1);
        EXPECT_TRUE(in) << "row " << y;
    }
    EXPECT_LT(kept, 400 * 400 / 4) << "most of the quad is left out";
}

TEST(Trim, QuadsTheRuleDoesNotKnowOrThatGainLittleAreDrawnWhole) {
    const auto sparse = window(200, 200, 50, 20, 100, 60), full = window(200, 200, 0, 0, 200, 200),
               mostly = window(200, 200, 4, 0, 200, 200);
    DrawCommand turned = placed(*sparse, 100, 100, 2);
    std::swap(turned.quad.v[1].pos, turned.quad.v[2].pos);  // no longer upright
    const struct {
        const char* what;
        DrawCommand cmd;
    } cases[] = {
        {"a flat colour", [] {
             DrawCommand c;
             c.quad.v[1].pos = {100, 0}, c.quad.v[2].pos = {0, 100}, c.quad.v[3].pos = {100, 100};
             return c;
         }()},
        {"an image visible from edge to edge", placed(*full, 100, 100, 2)},
        {"an image almost all visible", placed(*mostly, 100, 100, 2)},
        {"a small quad", placed(*sparse, 100, 100, 0.25f)},
        {"a turned quad", turned},
    };
    for (const auto& c : cases) {
        VisibleBands bands;
        EXPECT_FALSE(visibleBands(c.cmd, fixture::factsOf(c.cmd), designSize(), bands)) << c.what;
    }
}

}  // namespace
}  // namespace ze::gl
