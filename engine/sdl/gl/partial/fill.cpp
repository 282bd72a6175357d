/*
 * Tests a command's quad, tint and image facts for drawing work that would change no pixel. The
 * checks build on one another: coversFrame() starts from drawsOpaque(), and nearestSamplesAlike()
 * falls back on mapsTexelsOneToOne(). Where a textured command's facts matter but are absent, the
 * answer is false and the work is kept.
 */
#include "engine/sdl/gl/partial/fill.h"

#include <cmath>

namespace ze::gl {
namespace {

// Sub-pixel slack: transforms computed in floats land a hair off exact pixels.
constexpr float kPixelSlack = 1.0f / 256;

// The slack is about 0.0039 pixels: 99.998 passes for 100, 99.99 does not.
bool near(float a, float b) { return std::fabs(a - b) <= kPixelSlack; }
bool onPixel(float p) { return near(p, std::round(p)); }

// The texture coordinates run over the whole image once, along the quad's edges.
bool wholeImage(const Quad& q) {
    const Vertex& bl = q.v[0];
    // The absolute spans let mirrored images through; a part of an image spans less than 1 and
    // fails.
    return bl.u == q.v[2].u && q.v[1].u == q.v[3].u && bl.v == q.v[1].v && q.v[2].v == q.v[3].v &&
           std::fabs(q.v[1].u - bl.u) == 1 && std::fabs(q.v[2].v - bl.v) == 1;
}

}  // namespace

bool drawsOpaque(const DrawCommand& cmd, const ImageFacts* image) {
    if (cmd.blend != BlendMode::Normal) return false;
    if (cmd.texture && !(image && image->opaque)) return false;
    for (const Vertex& v : cmd.quad.v)
        if (v.a != 255) return false;
    return true;
}

bool drawsNothing(const DrawCommand& cmd) {
    for (const Vertex& v : cmd.quad.v)
        if (v.r || v.g || v.b || v.a) return false;
    return true;
}

bool mapsTexelsOneToOne(const DrawCommand& cmd, PixelScale scale, const ImageFacts* image) {
    if (!cmd.texture || !image) return false;
    const Quad& q = cmd.quad;
    if (!upright(q) || !wholeImage(q)) return false;
    const float x0 = q.v[0].pos.x * scale.x, x1 = q.v[1].pos.x * scale.x;
    const float y0 = q.v[0].pos.y * scale.y, y1 = q.v[2].pos.y * scale.y;
    // An image 200 texels wide on a quad 100 units wide at scale 2 matches. Checking one corner is
    // enough, as a near-whole size puts the opposite one near a pixel corner too.
    return near(std::fabs(x1 - x0), float(image->width)) &&
           near(std::fabs(y1 - y0), float(image->height)) && onPixel(x0) && onPixel(y0);
}

bool nearestSamplesAlike(const DrawCommand& cmd, PixelScale scale, const ImageFacts* image) {
    return !cmd.texture || (image && image->singleColour) || mapsTexelsOneToOne(cmd, scale, image);
}

bool coversFrame(const DrawCommand& cmd, Size design, const ImageFacts* image) {
    if (cmd.clipped || !drawsOpaque(cmd, image) || !upright(cmd.quad)) return false;
    const Quad& q = cmd.quad;
    // A mirrored quad may have its corners swapped, hence the min and max.
    const float minX = std::fmin(q.v[0].pos.x, q.v[1].pos.x), maxX = std::fmax(q.v[0].pos.x, q.v[1].pos.x);
    const float minY = std::fmin(q.v[0].pos.y, q.v[2].pos.y), maxY = std::fmax(q.v[0].pos.y, q.v[2].pos.y);
    return minX <= 0 && minY <= 0 && maxX >= design.width && maxY >= design.height;
}

}  // namespace ze::gl
