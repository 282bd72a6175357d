// The face spa's pages: which tools can be picked, the reset at every page turn, and the
// celebration once every step has been done.
#include "activities/face_spa/face_spa.h"
#include "activities/face_spa/layout.h"
#include "activities/kit/reaction.h"
#include "engine/core/scene/particles.h"
#include "engine/core/scene/sprite.h"
#include "screens/screen_helpers.h"
#include "state/state.h"

using namespace face_spa;
using screens::designPoint;

void Face_Spa::layer_opacity() { pageRack.markShownPage(); }

void Face_Spa::resetView() {
    bubbleCount = 0;
    for (ze::Sprite* bubble : bubbles) {
        if (bubble != nullptr) bubble->setOpacity(0);
    }
    padStep = 1;
    for (int pad = 3; pad <= 4; ++pad) {
        if (subTools[pad] != nullptr) subTools[pad]->setPosition(designPoint(kSubTools[pad].at));
    }
    if (maskSprite != nullptr) maskSprite->setOpacity(0);
    for (int pad = 3; pad <= 4; ++pad) {
        if (subTools[pad] != nullptr) subTools[pad]->setTag(kTagUndone);
    }
}

// The first time all twelve steps are done the celebration bursts; every later check
// bursts the same emitter again rather than adding another one to the scene.
void Face_Spa::phase_Complete() {
    stepsPending = false;
    for (int k = 1; k <= kToolCount; ++k) {
        if (!stepDone[k]) stepsPending = true;
    }
    if (stepsPending) return;
    kit::answer(girlReaction);
    if (completionEmitter != nullptr) {
        completionEmitter->resetSystem();
        return;
    }
    completionEmitter = ze::ParticleSystem::create("PhaseCompleteParticle.plist");
    if (completionEmitter == nullptr) return;
    addChild(completionEmitter, 100);
    completionEmitter->setPosition(designPoint(kBurstPoint));
    completionEmitter->setScale(designScaleAvg());
    completionEmitter->setGlobalZOrder(kZBursts);
}
