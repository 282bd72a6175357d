/*
 * Scales design units to screenSize by matching short side to short side: a 1536 x 2048 screen
 * gives 2 on both axes.
 */
#include "state/design.h"
#include "state/state.h"

namespace {
constexpr float kDesignShort = kDesignSize.width;
constexpr float kDesignLong = kDesignSize.height;

// A square screen counts as landscape.
bool isPortrait() { return screenSize.width < screenSize.height; }
}  // namespace

float designScaleX() { return screenSize.width / (isPortrait() ? kDesignShort : kDesignLong); }

float designScaleY() { return screenSize.height / (isPortrait() ? kDesignLong : kDesignShort); }

float designScaleAvg() { return (designScaleX() + designScaleY()) / 2; }
