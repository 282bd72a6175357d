// What the body spa's tools do to her back, and what a finished step shows.
#include <algorithm>

#include "activities/body_spa/spa_view.h"
#include "activities/kit/parking.h"
#include "state/state.h"
#include "engine/core/action/action.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "engine/core/scene/particles.h"
#include "engine/core/scene/sprite.h"

using namespace body_spa;

namespace {

constexpr float kFadeSeconds = 0.05f;
constexpr int kFadeTag = 7001;
constexpr uint8_t kFull = 255;
constexpr uint8_t kCreamStep = 25;
constexpr uint8_t kDropShowStep = 15;
constexpr int32_t kDropsToDry = 17;  // drying is done once more than this many drops are wiped
constexpr int32_t kAllPopped = 7;

// One step of a treatment: a short fade from the opacity the node has now. Steps may
// overlap; each goes on from wherever the node is.
void fadeStep(ze::Node* node, int opacity) {
    auto fade = ze::act::fadeTo(kFadeSeconds, static_cast<uint8_t>(std::clamp(opacity, 0, 255)));
    fade->setTag(kFadeTag);
    node->runAction(std::move(fade));
}

// A finished step sets its opacity for good: steps still fading would otherwise pull
// the node back towards their own targets (a rinsed cream would stay faintly visible,
// a full one would drop to 254 and finish a second time).
void settle(ze::Node* node, uint8_t opacity) {
    for (size_t running = node->numberOfRunningActions(); running > 0; --running) node->stopActionByTag(kFadeTag);
    node->setOpacity(opacity);
}

void sparkleSound() { ze::Engine::get().audio().playEffect("particle_sparkle.mp3"); }

}  // namespace

void spa_view::apply(const kit::DragTool& tool) {
    if (!tool.hits(treatOverlay) || treatOverlay->opacity() == kFull) return;
    rubSound.rub();
    const uint8_t opacity = treatOverlay->opacity();
    if (opacity <= kFull - kCreamStep - 1) {
        fadeStep(treatOverlay, opacity + kCreamStep);
        overlayApplied = true;
    } else {
        settle(treatOverlay, kFull);
        treatOverlay->setTag(kTagDone);
        showToolParticle();
    }
}

void spa_view::rinse(const kit::DragTool& tool, int page) {
    if (!tool.hits(treatOverlay) || treatOverlay->tag() != kTagDone) {
        // Off the cream, the first shower holds every drop where it is.
        if (page == 1) {
            for (int i = 1; i <= kDropCount; ++i) waterDrops[i]->stopAllActions();
        }
        return;
    }
    const uint8_t opacity = treatOverlay->opacity();
    if (opacity > kCreamStep) {
        fadeStep(treatOverlay, opacity - kCreamStep);
        if (page == 1 && overlayApplied) {
            // Rinsing the soap off leaves water on her back: the drops come out and can be dried.
            dropsActive = true;
            for (int i = 1; i <= kDropCount; ++i) {
                const uint8_t drop = waterDrops[i]->opacity();
                if (drop != kFull) fadeStep(waterDrops[i], std::min(drop + kDropShowStep, 255));
            }
        }
        return;
    }
    settle(treatOverlay, 0);
    treatOverlay->setTag(kTagRinsed);
    if (page == 2) backProblem1->setVisible(false);
    showToolParticle();
    if (page == 1) {
        overlayApplied = false;
        for (int i = 1; i <= kDropCount; ++i) settle(waterDrops[i], kFull);
    }
}

void spa_view::dry(const kit::DragTool& tool) {
    if (!dropsActive) return;
    for (int i = 1; i <= kDropCount; ++i) {
        ze::Sprite* drop = waterDrops[i];
        if (!tool.hits(drop) || drop->opacity() == 0) continue;
        if (drop->opacity() > kCreamStep) {
            fadeStep(drop, drop->opacity() - kCreamStep);
        } else {
            ++wipedDrops;
            settle(drop, 0);
        }
    }
    if (wipedDrops > kDropsToDry) {
        for (int i = 1; i <= kDropCount; ++i) {
            settle(waterDrops[i], 0);
            waterDrops[i]->setVisible(false);
        }
        showToolParticle();
        dropsActive = false;
    }
}

void spa_view::pop(const kit::DragTool& tool) {
    for (int i = 1; i <= kPimpleCount; ++i) {
        ze::Sprite* pimple = pimples[i];
        if (!tool.hits(pimple) || pimple->tag() == kTagDone) continue;
        pimple->setTag(kTagDone);
        pimple->setOpacity(0);
        pimpleEmitter->setPosition(pimple->position());
        pimple_partical();
        ++poppedPimples;
    }
    if (poppedPimples == kPimpleCount) {
        poppedPimples = kAllPopped;
        showToolParticle();
    }
}

bool spa_view::place(int useTool) {
    using namespace ze::act;
    ze::Sprite* stone = useTools[useTool];
    const kit::DragTool& drag = itemDrags[static_cast<size_t>(useTool)];
    for (int k = 1; k <= kIndicatorCount; ++k) {
        ze::Sprite* spot = indicators[k];
        if (!drag.hits(spot) || spot->tag() == kTagDone) continue;
        stone->setPosition(spot->position());
        spot->setVisible(false);
        spot->setTag(kTagDone);
        stone->runAction(repeatForever(seq(rotateTo(0.5f, -10), rotateTo(0.5f, 0))));
        ++placedItems;
        ze::debugLog("paint_int:%d", placedItems);
        // The stone stays where it landed: the rest of this touch neither moves nor releases it.
        selectedItem = kNothing;
        if (placedItems == kIndicatorCount) scheduleOnce([this] { pain_remover(); }, 1.5f, "pain_remover");
        return true;
    }
    return false;
}

void spa_view::showToolParticle() {
    sparkleSound();
    sparkleEmitter->resetSystem();
}

void spa_view::pimple_partical() {
    sparkleSound();
    pimpleEmitter->resetSystem();
}

void spa_view::rub_Sound() { rubSound.clear(); }

void spa_view::pain_remover() {
    backProblem->setVisible(false);
    for (int j = kFirstItem; j <= kUseToolCount; ++j) kit::park(useTools[j]);
    showToolParticle();
}

void spa_view::resetView() {
    overlayApplied = false;
    for (int i = 1; i <= kDropCount; ++i) settle(waterDrops[i], 0);
    for (int j = kFirstItem; j <= kUseToolCount; ++j) useTools[j]->setPosition(placed(kUseTools[j].at));
    settle(treatOverlay, 0);
}
