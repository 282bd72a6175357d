#include "activities/kit/parking.h"

#include <cstdint>

#include "engine/core/base/random.h"
#include "engine/core/scene/node.h"

namespace kit {

ze::Vec2 parkingPoint() {
    // x is drawn first: two statements, so the order of the draws is fixed.
    const uint32_t r1 = ze::random32();
    const uint32_t r2 = ze::random32();
    return {static_cast<float>(9000 + r1 % 1000), static_cast<float>(9000 + r2 % 1000)};
}

void park(ze::Node* node) {
    if (node != nullptr) node->setPosition(parkingPoint());
}

}  // namespace kit
