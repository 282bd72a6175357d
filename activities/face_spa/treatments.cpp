// What each face spa tool does to the face while it is dragged. A target moves towards
// its finished state by one short fade per move event; a finished target carries tag 10,
// one undone again (foam rinsed, mask washed off) tag 100.
#include <array>

#include "activities/face_spa/face_spa.h"
#include "activities/face_spa/layout.h"
#include "activities/kit/parking.h"
#include "activities/kit/reaction.h"
#include "activities/kit/treatment.h"
#include "engine/core/action/action.h"
#include "engine/core/scene/particles.h"
#include "engine/core/scene/sprite.h"
#include "screens/screen_helpers.h"
#include "state/state.h"

using namespace face_spa;
using kit::fadeBy;
using kit::settle;
using screens::designPoint;

namespace {

bool idle(const ze::Node* node) { return node->numberOfRunningActions() == 0; }

}  // namespace

void Face_Spa::treat() {
    using Treatment = void (Face_Spa::*)();
    // By tool number: what dragging it over the face does.
    static constexpr std::array<Treatment, kToolCount + 1> kTreatments{
        nullptr,
        &Face_Spa::foam,               // 1 foam bowl and brush
        &Face_Spa::rinse,              // 2 shower
        &Face_Spa::putOnMask,          // 3 mask bowl and brush
        &Face_Spa::layPad,             // 4 plate of eye pads
        &Face_Spa::liftPadsAndWash,    // 5 shower
        &Face_Spa::pluckHairs,         // 6 tweezers
        &Face_Spa::removePimples,      // 7 cream tube
        &Face_Spa::removeDarkCircles,  // 8 eye roller
        &Face_Spa::steamSpots,         // 9 steamer
        &Face_Spa::cleanDirt,          // 10 sponge
        &Face_Spa::putOnMask,          // 11 mask jar
        &Face_Spa::washMaskOff,        // 12 shower
    };
    if (selectedTool >= 1 && selectedTool <= kToolCount) (this->*kTreatments[selectedTool])();
}

void Face_Spa::markDone(int step) { stepDone[step] = true; }

void Face_Spa::showToolParticle() {
    screens::burstSparkle(sparkleEmitter);
    phase_Complete();
    // Once everything is done the celebration has answered already.
    if (stepsPending) kit::answer(girlReaction);
}

void Face_Spa::pimple_partical() {
    screens::burstSparkle(pimpleEmitter);
    phase_Complete();
}

void Face_Spa::textur_chnge() { pluckLocked = false; }

// Six strokes bring a bubble from nothing to full foam; 24 bubbles foamed in one stroke
// finish the step. A finished bubble is skipped until it has been rinsed.
void Face_Spa::foam() {
    for (int i = 1; i <= kBubbleCount; ++i) {
        ze::Sprite* bubble = bubbles[i];
        if (rack[1].hits(bubble) && bubble->tag() != kTagDone && idle(bubble)) {
            rubSound.rub();
            if (bubble->opacity() < 230) {
                fadeBy(bubble, 50);
            } else {
                bubble->setOpacity(255);
                bubble->setTag(kTagDone);
                ++bubbleCount;
            }
        }
        if (bubbleCount > 23) {
            bubbleCount = 0;
            markDone(1);
            showToolParticle();
        }
    }
}

// The shower washes the finished foam off, counting each bubble it clears; foam begun
// but not finished washes away under it too, counting nothing and keeping its tag, so
// no half-foamed bubble stays on the face for good.
void Face_Spa::rinse() {
    const kit::DragTool& tool = rack[selectedTool];
    for (int i = 1; i <= kBubbleCount; ++i) {
        ze::Sprite* bubble = bubbles[i];
        if (tool.hits(bubble) && bubble->tag() == kTagDone && idle(bubble)) {
            if (bubble->opacity() > 10) {
                fadeBy(bubble, -50);
            } else {
                bubble->setOpacity(0);
                bubble->setTag(kTagUndone);
                ++bubbleCount;
            }
        } else if (tool.hits(bubble) && bubble->opacity() > 0 && idle(bubble)) {
            fadeBy(bubble, -50);
        }
        if (bubbleCount > 23) {
            bubbleCount = 0;
            // The few bubbles the shower missed go with the rest.
            for (ze::Sprite* each : bubbles) {
                if (each != nullptr) each->setOpacity(0);
            }
            markDone(2);
            showToolParticle();
        }
    }
}

// Tools 3 and 11: the mask goes on a little with every stroke, a new fade each time.
void Face_Spa::putOnMask() {
    const int step = selectedTool;
    if (!rack[step].hits(maskSprite) || maskSprite->opacity() == 255) return;
    rubSound.rub();
    if (maskSprite->opacity() < 230) {
        fadeBy(maskSprite, 25);
    } else {
        settle(maskSprite, 255);
        maskSprite->setTag(kTagDone);
        markDone(step);
        showToolParticle();
    }
}

// The pad in hand is laid on the first free eye it touches and stays there.
void Face_Spa::layPad() {
    ze::Sprite* pad = subTools[draggedPad];
    const kit::DragTool& tool = padStep == 1 ? rack[4] : secondPad;
    for (int eye = 1; eye <= 2; ++eye) {
        ze::Sprite* box = eyeBoxes[eye];
        if (!tool.hits(box) || box->tag() == kTagDone) continue;
        selectedTool = 0;
        if (pad != nullptr) {
            pad->setPosition(box->position());
            pad->setTag(kTagDone);
        }
        box->setTag(kTagDone);
        ++padStep;
        if (sparkleEmitter != nullptr) sparkleEmitter->setPosition(box->position());
        showToolParticle();
        break;
    }
    if (padStep == 3) markDone(4);
}

void Face_Spa::liftPadsAndWash() {
    if (!rack[5].hits(maskSprite) || maskSprite->tag() != kTagDone) return;
    using namespace ze::act;
    const float down = 50 * designScaleY();
    ze::Sprite* first = subTools[3];
    ze::Sprite* second = subTools[4];
    const ze::Vec2 firstHome = designPoint(kSubTools[3].at);
    const ze::Vec2 secondHome = designPoint(kSubTools[4].at);
    if (second != nullptr && second->tag() == kTagDone) {
        second->setTag(kTagUndone);
        if (first != nullptr) first->setPosition(firstHome);
        const ze::Vec2 at = second->position();
        second->runAction(seq(moveTo(0.5f, {at.x, at.y - down}), hide(), moveTo(0, secondHome), show()));
    }
    if (first != nullptr && first->tag() == kTagDone) {
        first->setTag(kTagUndone);
        const ze::Vec2 at = first->position();
        first->runAction(seq(moveTo(0.5f, {at.x, at.y - down}), hide(), moveTo(0, firstHome), show()));
    }
    if (maskSprite->opacity() > 25) {
        fadeBy(maskSprite, -25);
    } else {
        settle(maskSprite, 0);
        maskSprite->setTag(kTagUndone);
        showToolParticle();
        markDone(5);
    }
}

void Face_Spa::pluckHairs() {
    for (int i = 1; i <= 5; ++i) {
        pluck(leftHairs[i], leftHairs[1]);
        pluck(rightHairs[i], rightHairs[1]);
    }
    if (hairCount == 10) {
        hairCount = 11;
        showToolParticle();
        markDone(6);
    }
}

// The tweezers close on the hair and open again; the hair is pulled down and gone. The
// lock lets one hair go per 0.2 s.
void Face_Spa::pluck(ze::Sprite* hair, const ze::Sprite* firstOfSide) {
    if (!rack[6].hits(hair) || hair->tag() == kTagDone || pluckLocked) return;
    using namespace ze::act;
    if (tweezers != nullptr) {
        tweezers->setTexture("pluker_2.png");
        tweezers->runAction(seq(delay(0.2f), animate({{"pluker_1.png"}, 0.1f})));
    }
    pluckLocked = true;
    scheduleOnce([this] { textur_chnge(); }, 0.2f, "resetsoundTag");
    hair->setTag(kTagDone);
    const float pulledTo = (firstOfSide != nullptr ? firstOfSide->position().y : hair->position().y) - 100 * designScaleY();
    hair->runAction(seq(moveTo(0.5f, {hair->position().x, pulledTo}), hide()));
    ++hairCount;
}

void Face_Spa::removePimples() {
    pimpleCount += kit::popUnder(rack[7], pimples, pimpleEmitter, [this] { pimple_partical(); });
    if (pimpleCount == 6) {
        pimpleCount = 7;
        showToolParticle();
        markDone(7);
    }
}

// Dark circles fade with a new fade at every move, read mid-fade: they are gone once a
// stroke finds them at 25 or less.
void Face_Spa::removeDarkCircles() {
    for (int i = 1; i <= 2; ++i) {
        ze::Sprite* dark = eyeDarks[i];
        if (!rack[8].hits(dark) || dark->tag() == kTagDone) continue;
        ze::Sprite* marker = eyeIndicators[i];
        if (marker != nullptr) marker->setVisible(false);
        if (dark->opacity() > 25) {
            fadeBy(dark, -50);
        } else {
            if (marker != nullptr) marker->setTag(kTagDone);
            settle(dark, 0);
            dark->setTag(kTagDone);
            ++darkCount;
        }
    }
    if (darkCount == 2) {
        darkCount = 3;
        markDone(8);
        showToolParticle();
    }
}

// The steam clears a spot in whole steps: it waits for the running fade.
void Face_Spa::steamSpots() {
    for (int i = 1; i <= 3; ++i) {
        ze::Sprite* spot = spots[i];
        if (!rack[9].hits(spot) || spot->tag() == kTagDone || !idle(spot)) continue;
        ze::Sprite* marker = spotIndicators[i];
        if (marker != nullptr) marker->setVisible(false);
        if (spot->opacity() > 25) {
            fadeBy(spot, -50);
        } else {
            spot->setOpacity(0);
            spot->setTag(kTagDone);
            if (marker != nullptr) marker->setTag(kTagDone);
            ++spotCount;
        }
    }
    if (spotCount == 3) {
        spotCount = 4;
        markDone(9);
        showToolParticle();
    }
}

void Face_Spa::cleanDirt() {
    ze::Sprite* dirt = faceDustSprite;
    if (!rack[10].hits(dirt) || dirt->tag() == kTagDone) return;
    if (dirt->opacity() > 25) {
        fadeBy(dirt, -50);
    } else {
        settle(dirt, 0);
        dirt->setTag(kTagDone);
        kit::park(dirt);
        showToolParticle();
        markDone(10);
    }
}

void Face_Spa::washMaskOff() {
    if (!rack[12].hits(maskSprite) || maskSprite->tag() != kTagDone) return;
    if (maskSprite->opacity() > 25) {
        fadeBy(maskSprite, -25);
    } else {
        settle(maskSprite, 0);
        maskSprite->setTag(kTagUndone);
        markDone(12);
        showToolParticle();
    }
}
