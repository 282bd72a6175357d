// Which pixels a quad certainly replaces: only pixels whose every bilinear sample
// falls on opaque texels, enough of them to be worth finding, and none for a quad
// that blends, is translucent or is turned.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/sdl/gl/partial/cover.h"
#include "engine/core/render/texture.h"
#include "tests/sdl/quad_fixture.h"

namespace ze::gl {
namespace {

// w x h texels: an opaque disc of radius r in the middle, fading to transparent
// over 3 texels outside it; one faint texel (alpha 254) inside it, near its top.
std::shared_ptr<Texture> disc(int w, int h, double r) {
    Image img;
    img.width = w;
    img.height = h;
    img.pixels.assign(size_t(w) * h * 4, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double d = std::hypot(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0);
            const int a = d <= r ? 255 : d >= r + 3 ? 0 : int(255 * (r + 3 - d) / 3);
            for (int c = 0; c < 4; ++c) img.at(x, y)[c] = uint8_t(a);
        }
    for (int c = 0; c < 4; ++c) img.at(w / 2, int(h / 2 - r + 4))[c] = 254;
    return std::make_shared<Texture>("disc", std::move(img));
}

PixelMapping designSize() {
    PixelMapping m;
    m.bounds = {0, 0, 768, 1024};
    return m;
}

// Every texel a bilinear sample at pixel (px, py)'s centre reads (clamped at the edges) is opaque.
bool samplesOnlyOpaque(const Texture& t, const DrawCommand& cmd, int px, int py) {
    const Quad& q = cmd.quad;
    const double u = q.v[0].u + (px + 0.5 - q.v[0].pos.x) / (q.v[1].pos.x - q.v[0].pos.x) * (q.v[1].u - q.v[0].u);
    const double v = q.v[0].v + (py + 0.5 - q.v[0].pos.y) / (q.v[2].pos.y - q.v[0].pos.y) * (q.v[2].v - q.v[0].v);
    const int tx = int(std::floor(u * t.width() - 0.5)), ty = int(std::floor(v * t.height() - 0.5));
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
            const int x = std::clamp(tx + dx, 0, t.width() - 1), y = std::clamp(ty + dy, 0, t.height() - 1);
            if (t.pixels().at(x, y)[3] != 255) return false;
        }
    return true;
}

TEST(Cover, OnlyPixelsWhoseSamplesAreAllOpaqueAndMostOfThem) {
    const auto t = disc(100, 80, 30);
    struct Case {
        const char* what;
        float x, y, w, h;
        bool flipped;
    };
    const Case cases[] = {
        {"one to one", 100, 100, 100, 80, false},
        {"enlarged, off the pixel grid", 100.3f, 200.6f, 250.5f, 190.2f, false},
        {"shrunk", 300, 300, 47, 33, false},
        {"mirrored", 400, 100, 200, 160, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawCommand cmd = fixture::uprightQuad(t.get(), c.x, c.y, c.w, c.h);
        if (c.flipped) std::swap(cmd.quad.v[0].u, cmd.quad.v[1].u), std::swap(cmd.quad.v[2].u, cmd.quad.v[3].u);
        CoverBands cover;
        opaqueCover(cmd, fixture::factsOf(cmd), designSize(), cover);
        int64_t covered = 0;
        for (size_t i = 0; i < cover.count; ++i) {
            const PixelBox& b = cover.box[i];
            covered += b.area();
            for (size_t j = i + 1; j < cover.count; ++j) EXPECT_FALSE(b.overlaps(cover.box[j])) << i << " " << j;
            for (int y = b.y0; y < b.y1; ++y)
                for (int x = b.x0; x < b.x1; ++x)
                    ASSERT_TRUE(samplesOnlyOpaque(*t, cmd, x, y)) << "pixel " << x << "," << y << " in band " << i;
        }
        // The disc is pi r^2 of the image's w h; the bands hold a good part of it.
        const double disc = 3.14159 * 30 * 30 / (100.0 * 80) * c.w * c.h;
        if (c.w >= 100) {
            EXPECT_GT(double(covered), 0.5 * disc);
        }
    }
}

TEST(Cover, WholeForOpaqueImagesAndFlatColoursAndNoneWhereAnythingShowsThrough) {
    Image solid;
    solid.width = solid.height = 4;
    solid.pixels.assign(64, 255);
    Image half = solid;
    const auto opaque = std::make_shared<Texture>("solid", std::move(solid));
    for (size_t i = 3; i < half.pixels.size(); i += 4) half.pixels[i] = 128;
    const auto faint = std::make_shared<Texture>("faint", std::move(half));
    const auto t = disc(100, 80, 30);
    struct Case {
        const char* what;
        std::function<void(DrawCommand&)> edit;
        PixelBox whole;  // the one box expected; empty: none
    };
    const Case cases[] = {
        {"an opaque image: its pixels, a pixel in from each edge", [&](auto& c) { c.texture = opaque.get(); },
         {11, 21, 109, 99}},
        {"a flat colour", [](auto& c) { c.texture = nullptr; }, {11, 21, 109, 99}},
        {"clipped: within the clip", [&](auto& c) {
             c.texture = opaque.get(), c.clipped = true, c.clip = Rect(50, 0, 20, 1000);
         }, {50, 21, 70, 99}},
        {"additive", [&](auto& c) { c.texture = opaque.get(), c.blend = BlendMode::Additive; }, {}},
        {"translucent at a corner", [&](auto& c) { c.texture = opaque.get(), c.quad.v[3].a = 254; }, {}},
        {"turned", [&](auto& c) { c.texture = opaque.get(), c.quad.v[1].pos.y += 5; }, {}},
        {"an image with no opaque texel", [&](auto& c) { c.texture = faint.get(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawCommand cmd = fixture::uprightQuad(t.get(), 10, 20, 100, 80);
        c.edit(cmd);
        CoverBands cover;
        opaqueCover(cmd, fixture::factsOf(cmd), designSize(), cover);
        if (c.whole.empty()) {
            EXPECT_EQ(cover.count, 0u);
        } else {
            ASSERT_EQ(cover.count, 1u);
            EXPECT_EQ(cover.box[0], c.whole);
        }
    }
}

}  // namespace
}  // namespace ze::gl
