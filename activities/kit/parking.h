#pragma once
// Far-away parking of the two spas (Overview, shared helpers): idle pieces wait at a
// point no screen shows.
#include "engine/core/math/geometry.h"

namespace ze {
class Node;
}

namespace kit {

// (9000 + r1 mod 1000, 9000 + r2 mod 1000) in absolute units (not scaled), r1 and r2
// two fresh uniform 32-bit numbers of the engine's random source (ze::random32), r1
// drawn first. Every call draws anew: two calls give two points.
[[nodiscard]] ze::Vec2 parkingPoint();

// Places the node at once at a fresh parkingPoint(). Does nothing (and draws nothing)
// for a null node.
void park(ze::Node* node);

}  // namespace kit
