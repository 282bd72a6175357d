#pragma once
#include <cstdint>

namespace ze {

// The C library's arc4random, unless a seed was set: then a deterministic
// generator, so tests and scripts replay exactly.
uint32_t random32();
void seedRandom(uint64_t seed);
void unseedRandom();

}  // namespace ze
