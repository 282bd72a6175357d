#pragma once
#include <cstdint>

namespace ze {

// The C library's arc4random, unless a seed was set: then a deterministic
// generator, so tests and scripts replay exactly.
uint32_t random32();
void seedRandom(uint64_t seed);
// A fast generator for visual effects (particles), main thread only: seeded once from
// arc4random, or from the seed when one was set. Thousands of draws a frame cost no
// system call.
uint32_t effectRandom32();
void unseedRandom();

}  // namespace ze
