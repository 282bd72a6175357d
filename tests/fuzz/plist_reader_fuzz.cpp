// The particle definition reader: any bytes, and a definition it accepts gives
// an emission rate the emitter can use.
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/scene/particles.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto def = ze::parseParticlePlist(std::string(reinterpret_cast<const char*>(data), size), &error);
    FUZZ_CHECK(def || !error.empty(), "a refused definition without a reason");
    if (def) FUZZ_CHECK(!std::isnan(def->rate()), "an emission rate that is not a number");
    return 0;
}
