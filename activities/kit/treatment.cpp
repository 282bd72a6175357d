/*
 * Moves a node's opacity by tagged fades and ends them with a fixed value; a null target is
 * ignored.
 */
#include "activities/kit/treatment.h"

#include <algorithm>

#include "engine/core/action/action.h"
#include "engine/core/scene/node.h"

namespace kit {

void fadeBy(ze::Node* target, int delta) {
    if (target == nullptr) return;
    // The sum is clamped before the cast back to 8 bits: 250 + 20 gives 270 and becomes 255, where
    // the bare cast would give 14.
    const int to = std::clamp(static_cast<int>(target->opacity()) + delta, 0, 255);
    auto fade = ze::act::fadeTo(kFadeSeconds, static_cast<uint8_t>(to));
    fade->setTag(kFadeTag);
    target->runAction(std::move(fade));
}

void settle(ze::Node* target, uint8_t opacity) {
    if (target == nullptr) return;
    // The engine stops one tagged action per call.
    for (size_t running = target->numberOfRunningActions(); running > 0; --running) target->stopActionByTag(kFadeTag);
    target->setOpacity(opacity);
}

}  // namespace kit
