#pragma once
// One step of a spa treatment: a target (a bubble, a cream, a mask, a spot) moves
// towards its finished state by one short fade per move event, and a finished step
// sets its opacity for good.
#include <cstdint>

#include "activities/kit/tool.h"
#include "engine/core/scene/node.h"

namespace kit {

// A target's tag: finished, or undone again (foam rinsed, a mask or a cream washed off).
inline constexpr int kTagDone = 10;
inline constexpr int kTagUndone = 100;

inline constexpr float kFadeSeconds = 0.05f;
// The tag of a treatment's fades, so settle() stops them and nothing else the target
// runs (a water drop's trickle, say).
inline constexpr int kFadeTag = 7001;

// A fade of 0.05 s from the opacity the target has now, by delta, kept within 0..255
// (an 8-bit opacity that wrapped round would make a target jump from full to gone).
// Steps may overlap; each goes on from wherever the target is.
void fadeBy(ze::Node* target, int delta);

// Sets a finished step's opacity for good: the fades still running would otherwise pull
// the target back towards their own ends (a rinsed cream would stay faintly visible, a
// full mask would drop to 254 and finish a second and a third time). Other actions of
// the target go on.
void settle(ze::Node* target, uint8_t opacity);

// The pimples the tool's working area touches pop: each one not popped yet gets tag 10
// and opacity 0, the emitter moves onto it and burst() runs (the screen's pimple burst).
// Returns how many popped. `pimples` may hold nulls (slot 0 of a rack numbered from 1).
template <class Pimples, class Burst>
int popUnder(const DragTool& tool, const Pimples& pimples, ze::Node* emitter, Burst&& burst) {
    int popped = 0;
    for (ze::Node* pimple : pimples) {
        if (!tool.hits(pimple) || pimple->tag() == kTagDone) continue;
        pimple->setTag(kTagDone);
        pimple->setOpacity(0);
        if (emitter != nullptr) emitter->setPosition(pimple->position());
        burst();
        ++popped;
    }
    return popped;
}

}  // namespace kit
