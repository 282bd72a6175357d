// What the body spa's tools do to her back, and what a finished step shows.
#include "activities/body_spa/spa_view.h"
#include "activities/kit/parking.h"
#include "activities/kit/reaction.h"
#include "activities/kit/treatment.h"
#include "engine/core/action/action.h"
#include "engine/core/base/log.h"
#include "engine/core/scene/particles.h"
#include "engine/core/scene/sprite.h"
#include "screens/screen_helpers.h"
#include "state/state.h"

using namespace body_spa;
using kit::fadeBy;
using kit::settle;

namespace {

constexpr uint8_t kFull = 255;
constexpr uint8_t kCreamStep = 25;
constexpr uint8_t kDropShowStep = 15;
constexpr int32_t kDropsToDry = 17;  // drying is done once more than this many drops are wiped
// One more than the six pimples, so once pop has stored it the test against kPimpleCount cannot
// succeed again.
constexpr int32_t kAllPopped = 7;

}  // namespace

// Thickens the cream by one step for each move that hits it. From 0, ten steps of 25 reach 250,
// and the eleventh hit settles it at 255 and tags it done. A full overlay is left alone, so the
// sparkle comes once.
void spa_view::apply(const kit::DragTool& tool) {
    if (!tool.hits(treatOverlay) || treatOverlay->opacity() == kFull) return;
    rubSound.rub();
    const uint8_t opacity = treatOverlay->opacity();
    // The limit is 229, and 229 + 25 is 254, so a fade cannot reach 255 by itself. Full opacity
    // comes only from the other branch, which also sets the tag that rinse waits for.
    if (opacity <= kFull - kCreamStep - 1) {
        fadeBy(treatOverlay, kCreamStep);
        overlayApplied = true;
    } else {
        settle(treatOverlay, kFull);
        treatOverlay->setTag(kTagDone);
        showToolParticle();
    }
}

// The page a shower lies on decides what its rinse does besides washing the cream off.
void spa_view::shower(const kit::DragTool& tool) { rinse(tool, kTools[static_cast<size_t>(selectedItem)].page); }

// Reverses apply one step per hit, but only on cream tagged done, so half-applied cream cannot be
// washed off. From 255, ten steps of 25 leave 5, and the eleventh hit clears it and changes the
// tag, which ends the rinse.
void spa_view::rinse(const kit::DragTool& tool, int page) {
    if (!tool.hits(treatOverlay) || treatOverlay->tag() != kTagDone) {
        // Off the cream, the first shower holds every drop where it is.
        if (page == 1) {
            for (ze::Sprite* drop : waterDrops) {
                if (drop != nullptr) drop->stopAllActions();
            }
        }
        return;
    }
    if (treatOverlay->opacity() > kCreamStep) {
        fadeBy(treatOverlay, -kCreamStep);
        if (page == 1 && overlayApplied) {
            // Rinsing the soap off leaves water on her back: the drops come out and can be dried.
            dropsActive = true;
            for (ze::Sprite* drop : waterDrops) {
                // Ten fading hits bring a drop from 0 to 150; the settle at the end of the rinse
                // lifts it to 255.
                if (drop != nullptr && drop->opacity() != kFull) fadeBy(drop, kDropShowStep);
            }
        }
        return;
    }
    settle(treatOverlay, 0);
    treatOverlay->setTag(kTagRinsed);
    if (page == 2 && backProblem1 != nullptr) backProblem1->setVisible(false);
    showToolParticle();
    if (page == 1) {
        overlayApplied = false;
        for (ze::Sprite* drop : waterDrops) settle(drop, kFull);
    }
}

void spa_view::dry(const kit::DragTool& tool) {
    if (!dropsActive) return;
    for (int i = 1; i <= kDropCount; ++i) {
        ze::Sprite* drop = waterDrops[i];
        // Drops already at 0 are skipped, so none is counted twice in wipedDrops.
        if (!tool.hits(drop) || drop->opacity() == 0) continue;
        if (drop->opacity() > kCreamStep) {
            fadeBy(drop, -kCreamStep);
        } else {
            ++wipedDrops;
            settle(drop, 0);
        }
    }
    // The 18th wiped drop ends the step, and the drops still showing are cleared with it.
    if (wipedDrops > kDropsToDry) {
        for (ze::Sprite* drop : waterDrops) {
            if (drop == nullptr) continue;
            // Hiding alone would not last: the trickle in woter_parical ends with show(), so the
            // opacity has to be 0 as well.
            settle(drop, 0);
            drop->setVisible(false);
        }
        showToolParticle();
        dropsActive = false;
    }
}

void spa_view::pop(const kit::DragTool& tool) {
    // The count grows by what popUnder reports for this move, so it builds up over several moves
    // and touches.
    poppedPimples += kit::popUnder(tool, pimples, pimpleEmitter, [this] { pimple_partical(); });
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
        // A marker takes one stone: the tag set below makes later stones pass it by.
        if (stone == nullptr || !drag.hits(spot) || spot->tag() == kTagDone) continue;
        stone->setPosition(spot->position());
        spot->setVisible(false);
        spot->setTag(kTagDone);
        stone->runAction(repeatForever(seq(rotateTo(0.5f, -10), rotateTo(0.5f, 0))));
        ++placedItems;
        ze::debugLog("paint_int:%d", placedItems);
        // The stone stays where it landed: the rest of this touch neither moves nor releases it.
        selectedItem = kNothing;
        // The third stone starts the finish, delayed by 1.5 s so that it is seen lying in place
        // before pain_remover parks all three.
        if (placedItems == kIndicatorCount) scheduleOnce([this] { pain_remover(); }, 1.5f, "pain_remover");
        return true;
    }
    return false;
}

void spa_view::showToolParticle() {
    screens::burstSparkle(sparkleEmitter);
    kit::answer(girlReaction);
}

void spa_view::pimple_partical() { screens::burstSparkle(pimpleEmitter); }

void spa_view::rub_Sound() { rubSound.clear(); }

void spa_view::pain_remover() {
    if (backProblem != nullptr) backProblem->setVisible(false);
    for (int j = kFirstItem; j <= kUseToolCount; ++j) kit::park(useTools[j]);
    showToolParticle();
}

// Runs on each page turn. Tags and the counts of popped pimples, wiped drops and placed stones are
// not touched, so that progress carries over to the next page.
void spa_view::resetView() {
    overlayApplied = false;
    for (ze::Sprite* drop : waterDrops) settle(drop, 0);
    for (int j = kFirstItem; j <= kUseToolCount; ++j) {
        if (useTools[j] != nullptr) useTools[j]->setPosition(screens::designPoint(kUseTools[j].at));
    }
    settle(treatOverlay, 0);
}
