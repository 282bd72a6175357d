#pragma once
// What the two spas' showers and rubbing tools share: the shower carried by its own
// icon with its probe to the left, the water that follows the finger, the looping
// water sound, and the releases that stop the sounds and send the pieces away.
#include "activities/kit/tool.h"
#include "engine/core/math/geometry.h"

namespace ze {
class Node;
}

namespace kit {

inline constexpr const char* kShowerSound = "Shower.mp3";

// A shower of a rack: its own icon, carried 1 unit left of and 100 above the finger;
// the probe (scale 0.8 × designScaleAvg) 125 units to the finger's left is where it
// rinses. Offsets in design units.
[[nodiscard]] DragTool showerTool(ze::Node* icon, ze::Vec2 home, ze::Node* probe);

// Pick-up of a shower: its water sound loops until the release stops every effect.
void startShowerSound();

// Each move: the water (an emitter) falls from 175 design units above the finger. The
// face spa's steam rises from the same place.
void pourAbove(ze::Node* water, ze::Vec2 point);

// Release of a shower: it slides home, every effect stops (its looping sound), and its
// water waits at a fresh parking point.
void releaseShower(const DragTool& shower, ze::Node* water);

// Release of a tool that rubs (a cream, a mask, the foam brush): every effect stops
// (the rub sound), then the tool slides home.
void releaseRubbing(const DragTool& tool);

}  // namespace kit
