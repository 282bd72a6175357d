/*
 * Paints the demo's textures in code, so they need no image files. Each picture function gives
 * paint a function that maps a pixel's position to a colour, with the origin in the middle of the
 * image. Where a shape has an edge, its alpha comes from cover and a distance in pixels, except in
 * heart, which counts samples. paint turns the colours into bytes and wraps the image in a
 * Texture.
 */
#include "engine/demo/demo_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/render/texture.h"

namespace ze::demo_art {
namespace {

struct Rgba {
    float r, g, b, a;
};

constexpr float kPi = 3.14159265f;

// Anti-aliased coverage of a shape from its signed distance (negative inside), in pixels.
float cover(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Paints w x h pixels; the painter gets the pixel centre relative to the image centre.
std::shared_ptr<Texture> paint(const std::string& name, int w, int h, const std::function<Rgba(float, float)>& at) {
    Image image;
    image.width = w;
    image.height = h;
    image.pixels.resize(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // In a 16 x 128 image the first pixel (0, 0) is painted at (-7.5, 63.5), near the top
            // left.
            const Rgba c = at(x + 0.5f - w / 2.0f, h / 2.0f - (y + 0.5f));  // y up
            uint8_t* p = image.at(x, y);
            // Clamped before the cast, as a result above 255 would wrap around in a byte.
            p[0] = uint8_t(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255));
            p[1] = uint8_t(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255));
            p[2] = uint8_t(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255));
            p[3] = uint8_t(std::lround(std::clamp(c.a, 0.0f, 1.0f) * 255));
        }
    }
    // The painters give colours not yet multiplied by their alpha, so this runs once, after the
    // last pixel is written.
    image.premultiply();
    return std::make_shared<Texture>(name, std::move(image));
}

// t is not limited here: 0 gives a, 1 gives b, and callers clamp where their t could go outside.
Rgba mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba withAlpha(Rgba c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

}  // namespace

std::shared_ptr<Texture> sky() {
    const Rgba top{0.45f, 0.78f, 1.0f, 1}, bottom{1.0f, 0.84f, 0.92f, 1};
    // y runs from -63.5 to 63.5, so the blend goes from about 0.004 at the bottom to 0.996 at the
    // top.
    return paint("demo:sky", 16, 128, [&](float, float y) { return mix(bottom, top, (y + 64) / 128); });
}

std::shared_ptr<Texture> hill() {
    const Rgba grass{0.42f, 0.82f, 0.36f, 1}, light{0.62f, 0.92f, 0.45f, 1};
    return paint("demo:hill", 256, 96, [&](float x, float y) {
        // The upper half of a wide ellipse whose centre sits on the image's bottom edge.
        const float nx = x / 128, ny = (y + 48) / 96;
        // Scaled back to pixels by the vertical radius. This is exact straight above the centre
        // and approximate towards the sides, where the radius is 128.
        const float d = (std::sqrt(nx * nx + ny * ny) - 1) * 96;
        return withAlpha(mix(grass, light, std::clamp(ny, 0.0f, 1.0f)), cover(d));
    });
}

std::shared_ptr<Texture> sun() {
    const Rgba core{1.0f, 0.88f, 0.2f, 1}, rim{1.0f, 0.6f, 0.1f, 1};
    return paint("demo:sun", 160, 160, [&](float x, float y) {
        const float r = std::hypot(x, y), angle = std::atan2(y, x);
        const float disc = cover(r - 48);
        // The outer edge swings between 48 and 76 pixels from the centre, twelve times round. The
        // rays are cut off inside 44, where the disc is fully opaque, so no gap shows.
        const float rays = cover(r - (62 + 14 * std::cos(angle * 12))) * (r > 44 ? 1.0f : 0.0f);
        const Rgba body = mix(core, rim, std::clamp((r - 30) / 18, 0.0f, 1.0f));
        // The larger alpha wins at the rim of the disc; otherwise its soft edge would leave a
        // faint ring where a ray continues outwards.
        return disc > 0 ? withAlpha(body, std::max(disc, rays)) : withAlpha(rim, rays);
    });
}

std::shared_ptr<Texture> cloud() {
    return paint("demo:cloud", 192, 120, [](float x, float y) {
        const float puffs[4][3] = {{-50, -10, 30}, {-10, 5, 40}, {40, -8, 32}, {0, -20, 30}};
        float d = 1e9f;
        // The distance to several joined circles is the smallest of the distances to each, so the
        // puffs merge into one outline.
        for (const auto& p : puffs) d = std::min(d, std::hypot(x - p[0], y - p[1]) - p[2]);
        return Rgba{1, 1, 1, 0.95f * cover(d)};
    });
}

std::shared_ptr<Texture> flower(int palette) {
    static const Rgba petals[4] = {
        {1.0f, 0.45f, 0.7f, 1}, {0.7f, 0.5f, 1.0f, 1}, {1.0f, 0.6f, 0.25f, 1}, {0.35f, 0.7f, 1.0f, 1}};
    // Keeps the index within 0 to 3 for negative numbers too: -1 % 4 is -1, adding 4 gives 3, and
    // 3 % 4 stays 3.
    const Rgba petal = petals[((palette % 4) + 4) % 4], middle{1.0f, 0.9f, 0.3f, 1};
    return paint("demo:flower" + std::to_string(palette), 64, 64, [&](float x, float y) {
        const float r = std::hypot(x, y), angle = std::atan2(y, x);
        // Five petals, whose edge swings between 8 and 28 pixels from the centre.
        const float edge = 18 + 10 * std::cos(angle * 5);
        if (r < 9) return withAlpha(middle, cover(r - 8));
        return withAlpha(petal, cover(r - edge));
    });
}

std::shared_ptr<Texture> balloon() {
    const Rgba red{1.0f, 0.3f, 0.35f, 1}, shine{1.0f, 0.8f, 0.8f, 1}, string{0.5f, 0.4f, 0.4f, 1};
    return paint("demo:balloon", 96, 160, [&](float x, float y) {
        const float bx = x / 40, by = (y - 30) / 48;  // an egg a little taller than wide
        const float d = (std::sqrt(bx * bx + by * by) - 1) * 40;
        if (d < 1) {
            // A round highlight of radius 9, up and to the left of the balloon's centre.
            const float glint = cover(std::hypot(x + 14, y - 50) - 9);
            return withAlpha(mix(red, shine, glint), cover(d));
        }
        // The string hangs below, waving a little.
        const float sx = 4 * std::sin(y / 10 * kPi / 2);
        // Starts at -18, the lowest point of the balloon (30 - 48), and is about 2.4 pixels thick.
        // It sways up to 4 pixels to each side, one full wave every 40 pixels.
        return withAlpha(string, y < -18 ? cover(std::fabs(x - sx) - 1.2f) : 0.0f);
    });
}

std::shared_ptr<Texture> heart() {
    const Rgba pink{1.0f, 0.35f, 0.6f, 1}, light{1.0f, 0.7f, 0.85f, 1};
    // The implicit heart curve has no distance to blur, so edges are smoothed by 4 x 4 samples a pixel.
    auto inside = [](float x, float y) {
        // One unit of the curve is 32 pixels, and the added 4 moves the heart down by 4 pixels.
        const float u = x / 32, v = (y + 4) / 32;
        // The base is negative inside the unit circle; pow accepts that because the exponent is a
        // whole number.
        return std::pow(u * u + v * v - 1, 3.0f) - u * u * v * v * v <= 0;
    };
    return paint("demo:heart", 96, 96, [&](float x, float y) {
        int hits = 0;
        // The samples lie 0.125 and 0.375 of a pixel to either side of the centre. An edge pixel
        // with 8 of its 16 samples inside gets alpha 0.5.
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) hits += inside(x + (i - 1.5f) / 4, y + (j - 1.5f) / 4);
        return withAlpha(mix(pink, light, std::clamp((y + 30) / 70, 0.0f, 1.0f)), hits / 16.0f);
    });
}

}  // namespace ze::demo_art
