/*
 * Builds the spas' shower as a DragTool and handles its sound and water from pick-up to release.
 * Both releases stop every effect, not just their own.
 */
#include "activities/kit/shower.h"

#include "activities/kit/parking.h"
#include "engine/core/app/engine.h"
#include "engine/core/scene/node.h"
#include "screens/screen_helpers.h"
#include "state/state.h"

namespace kit {

DragTool showerTool(ze::Node* icon, ze::Vec2 home, ze::Node* probe) {
    return DragTool(icon, icon, home, screens::designOffset(-1, 100))
        .withProbe(probe, designScaleAvg() * 0.8f, screens::designOffset(-125, 1));
}

void startShowerSound() { ze::Engine::get().audio().playEffect(kShowerSound, true); }

void pourAbove(ze::Node* water, ze::Vec2 point) {
    if (water != nullptr) water->setPosition(point + screens::designOffset(0, 175));
}

void releaseShower(const DragTool& shower, ze::Node* water) {
    shower.slideHome();
    ze::Engine::get().audio().stopAllEffects();
    // The emitter is only moved away, neither stopped nor removed, so pourAbove() can bring it
    // back by setting its position.
    park(water);
}

void releaseRubbing(const DragTool& tool) {
    ze::Engine::get().audio().stopAllEffects();
    tool.slideHome();
}

}  // namespace kit
