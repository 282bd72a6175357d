// The face spa's set-up: every node in the order it is drawn and added.
#include "activities/face_spa/face_spa.h"

#include <string>

#include "activities/face_spa/layout.h"
#include "activities/kit/parking.h"
#include "activities/kit/reaction.h"
#include "activities/kit/spa_room.h"
#include "engine/core/action/action.h"
#include "engine/core/scene/particles.h"
#include "engine/core/scene/sprite.h"
#include "screens/screen_helpers.h"
#include "screens/setting_panel.h"
#include "state/state.h"

using namespace face_spa;
using screens::addSprite;
using screens::designPoint;
using screens::numbered;
using screens::stretched;
using screens::uniform;

// Builds the scene once, through helpers that fill the member pointers and 1-based arrays read
// later by the touch handling, treatments and page turns. Scenery comes first because it provides
// the pages the tools are attached to. The rack comes after the other pieces because it is given
// the tools, sub-tools, hit probe, steam emitter, tweezers and page arrows, which would still be
// null if it were built earlier. If the base layer cannot start, init returns false before adding
// anything.
bool Face_Spa::init() {
    if (!ze::Layer::init()) return false;
    listenForTouches();
    // 1 means the first eye pad is next and 2 the second; at 3 both are laid and tool 4 does
    // nothing until resetView puts the step back to 1.
    padStep = 1;
    rubSound.attach(this);

    addScenery();
    addTargets();
    addPagesAndTools();
    addBubbles();
    addEmittersAndProbe();
    addHairsMaskAndEyeBoxes();
    addIndicators();
    buildRack();

    settingsPanel = SettingPanel::addTo(this);
    return true;
}

void Face_Spa::addScenery() {
    bgSprite = addSprite(this, "face_spa_bg.png", designPoint(384, 512), stretched());
    screens::addGlow(this, "bgshine.plist", designPoint(384, 512));
    pageHolder = kit::addToolPages(this, pages);
    bottomPanel = kit::addToolShelf(this);
    bodySprite = addSprite(this, "face_body.png", designPoint(394, 442), stretched());
    faceSprite = addSprite(this, "simple_face_1.png", designPoint(393, 586), stretched());
    girlReaction = kit::GirlReaction::addTo(this);
    if (girlReaction != nullptr) girlReaction->addPiece("face_spa_smile.png", designPoint(393, 586), stretched());
    clothSprite = addSprite(this, "face_cloth.png", designPoint(398, 95), stretched());
    faceDustSprite = addSprite(this, "face_dust.png", designPoint(400, 669), stretched());
    towelSprite = addSprite(this, "Spa_towal.png", designPoint(403, 777), stretched());
}

void Face_Spa::addTargets() {
    for (int i = 1; i <= 2; ++i) eyeDarks[i] = addSprite(this, numbered("eye_dark_%d.png", i), designPoint(kEyeDarks[i]), stretched());
    // The three spots share one picture.
    for (int i = 1; i <= 3; ++i) spots[i] = addSprite(this, "dust_1.png", designPoint(kSpots[i]), stretched());
    for (int i = 1; i <= 6; ++i) pimples[i] = addSprite(this, "pimple.png", designPoint(kPimples[i]), stretched());

    const kit::PageArrows arrows = kit::addPageArrows(this);
    nextArrow = arrows.next;
    prevArrow = arrows.prev;
}

void Face_Spa::addPagesAndTools() {
    for (int i = 1; i <= kToolCount; ++i) {
        // The position is relative to the page, since the tool is the page's child and moves with
        // it: tool 4 goes on pages[2] at (423, 66).
        tools[i] = addSprite(pages[kTools[i].page], numbered("Tool_%d.png", i), designPoint(kTools[i].at), stretched(),
                             {.global = kZTool});
    }
    if (tools[10] != nullptr) tools[10]->setScale(designScaleAvg() * 0.8f);
    for (int i = 1; i <= 5; ++i) {
        subTools[i] = addSprite(pages[kSubTools[i].page], numbered("Tool_sub_%d.png", i), designPoint(kSubTools[i].at),
                                stretched(), {.global = kZSubTool});
    }
}

void Face_Spa::addBubbles() {
    for (int i = 1; i <= kBubbleCount; ++i) {
        ze::Sprite* bubble = ze::Sprite::create("Ph2_T1_Bubble.png");
        if (bubble == nullptr) continue;
        // Placed in the layout, drawn at the picture's own size.
        bubble->setPosition(designPoint(kBubbles[i]));
        addChild(bubble, 16);
        bubble->setGlobalZOrder(kZBubbles);
        // Neither kTagDone nor kTagUndone: foam only skips finished bubbles, so a new one can be
        // worked at once.
        bubble->setTag(1);
        bubble->setOpacity(0);
        bubbles[i] = bubble;
    }
}

void Face_Spa::addEmittersAndProbe() {
    // layPad moves this emitter to the eye being covered, and pickUp returns it to the burst
    // point.
    sparkleEmitter = screens::addStoppedSparkle(this, "New_Event_Complete.plist", designPoint(kBurstPoint));
    pimpleEmitter = screens::addStoppedSparkle(this, "pimple.plist", designPoint(kBurstPoint));
    showerEmitter = kit::addParkedEmitter(this, "shower.plist");
    steamEmitter = kit::addParkedEmitter(this, "steamWave.plist");
    // One probe is shared by most rack entries instead of one per tool.
    hitProbe = kit::addHitProbe(this);
}

void Face_Spa::addHairsMaskAndEyeBoxes() {
    for (int i = 1; i <= 5; ++i) {
        leftHairs[i] = addSprite(this, numbered("left_hair_%d.png", i), designPoint(kLeftHairs[i]), stretched(),
                                 {.global = kZHairs});
        rightHairs[i] = addSprite(this, numbered("right_hair_%d.png", i), designPoint(kRightHairs[i]), stretched(),
                                  {.global = kZHairs});
    }
    maskSprite = addSprite(this, "mask_1.png", designPoint(kMask), uniform(), {.global = kZMask});
    // Transparent means no mask: putOnMask fades it in to 255, tools 5 and 12 wash it back to 0,
    // and resetView clears it at a page turn.
    if (maskSprite != nullptr) maskSprite->setOpacity(0);
    // Where the eye pads are laid: only their boxes are used, they are never seen.
    for (int i = 1; i <= 2; ++i) {
        eyeBoxes[i] = addSprite(this, "LevelDone_next.png", designPoint(kEyeBoxes[i]), uniform(0.8f), {.global = kZEyeBoxes});
    }
}

void Face_Spa::addIndicators() {
    // Marker i belongs to dark circle i, and spot marker i to spot i: the treatments hide and tag
    // the pair by the same index.
    for (int i = 1; i <= 2; ++i) eyeIndicators[i] = kit::addMarker(this, kEyeIndicators[i]);
    for (int i = 1; i <= 3; ++i) spotIndicators[i] = kit::addMarker(this, kSpots[i]);
    const float avg = designScaleAvg();
    tweezers = ze::Sprite::create("pluker_1.png");
    if (tweezers != nullptr) {
        // Waits parked until a move event lets rack[6] bring it to the finger; it has the lifted
        // order from the start, since it is only used in hand.
        tweezers->setPosition(kit::parkingPoint());
        tweezers->setScale(avg * 0.8f);
        addChild(tweezers);
        tweezers->setGlobalZOrder(kZLifted);
    }
}
