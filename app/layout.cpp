/*
 * Derives the scale factors from the current screen size on each call, so nothing is cached: 1536
 * x 2048 gives 2 on both axes.
 */
#include "app/state.h"

namespace {
constexpr float kDesignShort = 768;
constexpr float kDesignLong = 1024;

// A square screen counts as landscape.
bool isPortrait() { return screenSize.width < screenSize.height; }
}  // namespace

float designScaleX() { return screenSize.width / (isPortrait() ? kDesignShort : kDesignLong); }

float designScaleY() { return screenSize.height / (isPortrait() ? kDesignLong : kDesignShort); }

float designScaleAvg() { return (designScaleX() + designScaleY()) / 2; }
