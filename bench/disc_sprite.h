#pragma once
// The fair side-by-side sprite, the same in our program and in both peer programs
// (bench/side_by_side.py patches the peers' sources with it at build time): a
// 32 x 32 disc with a soft edge and transparent corners, its colour the square's
// (255, 200, 220) at up to alpha 200, drawn with linear filtering at points off the
// pixel grid, and, turning, each sprite at its own angle that grows every frame.
#include <cmath>
#include <cstdint>

namespace disc_sprite {

constexpr int kSide = 32;

// Texel (x, y): fully covered within 13 texels of the centre, fading to nothing at
// 16, so the corners are transparent.
inline uint8_t alpha(int x, int y) {
    const float dx = float(x) + 0.5f - 16, dy = float(y) + 0.5f - 16;
    const float cover = std::fmin(1.f, std::fmax(0.f, (16 - std::sqrt(dx * dx + dy * dy)) / 3));
    return uint8_t(std::lround(200 * cover));
}

// Added to every sprite's starting point: no sprite lands on whole pixels.
constexpr float kOffGrid = 0.25f;

// Sprite i's angle in frame f, degrees clockwise.
inline float turn(int i, int f) { return float((i * 37 + f * 3) % 360); }

}  // namespace disc_sprite
