/*
 * Keeps two separate random streams: random32() draws under a mutex from the seeded generator or
 * else arc4random, while effectRandom32() draws from its own state without locking. Seeding
 * restarts both.
 */
#include "engine/core/base/random.h"

#include <stdlib.h>

#include <mutex>
#include <optional>

namespace ze {
namespace {

// splitmix64: tiny, fast and good enough for game randomness; replays exactly.
struct SeededGenerator {
    uint64_t state;
    uint32_t next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<uint32_t>(z >> 32);
    }
};

std::mutex& generatorMutex() {
    static std::mutex m;
    return m;
}

std::optional<SeededGenerator>& generator() {
    static std::optional<SeededGenerator> g;
    return g;
}

SeededGenerator& effectGenerator() {
    static SeededGenerator g{(uint64_t(arc4random()) << 32) | arc4random()};
    return g;
}

}  // namespace

// Takes no lock, so it must not run at the same time as another draw or seedRandom().
uint32_t effectRandom32() { return effectGenerator().next(); }

uint32_t random32() {
    std::lock_guard lock(generatorMutex());
    if (generator()) return generator()->next();
    return arc4random();
}

void seedRandom(uint64_t seed) {
    std::lock_guard lock(generatorMutex());
    generator() = SeededGenerator{seed};
    // The complement starts effects from a different state than random32() gets from the same
    // seed.
    effectGenerator() = SeededGenerator{~seed};
}

void unseedRandom() {
    std::lock_guard lock(generatorMutex());
    // The effect generator is left as it is and continues its sequence.
    generator().reset();
}

}  // namespace ze
