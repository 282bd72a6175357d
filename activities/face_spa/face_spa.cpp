// The face spa's set-up: every node in the order it is drawn and added.
#include "activities/face_spa/face_spa.h"

#include <string>

#include "activities/face_spa/layout.h"
#include "activities/kit/parking.h"
#include "state/state.h"
#include "engine/core/action/action.h"
#include "engine/core/scene/particles.h"
#include "engine/core/scene/sprite.h"
#include "screens/screen_helpers.h"
#include "screens/setting_panel.h"

using namespace face_spa;
using screens::designPoint;

namespace {

std::string numbered(const char* stem, int k) { return stem + std::to_string(k) + ".png"; }

// A sprite scaled (sx, sy) at the design point, added to the parent, drawn at globalZ.
// Nothing when the picture is missing (the file locator has said so).
ze::Sprite* put(ze::Node* parent, const std::string& file, Vec2 at, float sx, float sy, float globalZ = 0) {
    ze::Sprite* sprite = screens::addSprite(parent, file, designPoint(at.x, at.y), sx, sy);
    if (sprite != nullptr) sprite->setGlobalZOrder(globalZ);
    return sprite;
}

// The pulsing "touch here" marker over a target, hidden until its tool is picked up.
ze::Sprite* addIndicator(ze::Node* parent, Vec2 at) {
    const float avg = designScaleAvg();
    ze::Sprite* marker = put(parent, "indicator.png", at, avg * 0.5f, avg * 0.5f, kZIndicators);
    if (marker == nullptr) return nullptr;
    marker->setVisible(false);
    marker->runAction(ze::act::repeatForever(ze::act::seq(ze::act::scaleTo(0.3f, avg * 0.4f),
                                                          ze::act::scaleTo(0.3f, avg * 0.5f))));
    return marker;
}

// A running emitter waiting out of sight until a tool carries it.
ze::ParticleSystem* addParkedEmitter(ze::Node* parent, const std::string& file) {
    ze::ParticleSystem* emitter = ze::ParticleSystem::create(file);
    if (emitter == nullptr) return nullptr;
    emitter->setPosition(kit::parkingPoint());
    parent->addChild(emitter);
    emitter->setGlobalZOrder(kZWater);
    return emitter;
}

}  // namespace

bool Face_Spa::init() {
    if (!ze::Layer::init()) return false;
    listenForTouches();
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
    const float sx = designScaleX(), sy = designScaleY();
    bgSprite = put(this, "face_spa_bg.png", {384, 512}, sx, sy);
    screens::addGlow(this, "bgshine.plist", designPoint(384, 512));

    pageHolder = ze::Layer::create();
    if (pageHolder != nullptr) {
        pageHolder->setPosition(0, 0);
        addChild(pageHolder);
        for (int i = 1; i <= 5; ++i) {
            ze::Layer* page = ze::Layer::create();
            if (page == nullptr) continue;
            page->setPosition(768 * static_cast<float>(i - 1) * sx, 1 * sy);
            page->setScale(sx, sy);
            pageHolder->addChild(page);
            page->setGlobalZOrder(kZPages);
            pages[i] = page;
        }
    }

    bottomPanel = ze::Sprite::create("Face_spa_Panal.png");
    if (bottomPanel != nullptr) {
        bottomPanel->setPosition(designPoint(384, -10));
        bottomPanel->setAnchorPoint({0.5f, 0});
        bottomPanel->setScale(sx, sy);
        addChild(bottomPanel);
        bottomPanel->setGlobalZOrder(kZPanel);
    }
    bodySprite = put(this, "face_body.png", {394, 442}, sx, sy);
    faceSprite = put(this, "simple_face_1.png", {393, 586}, sx, sy);
    clothSprite = put(this, "face_cloth.png", {398, 95}, sx, sy);
    faceDustSprite = put(this, "face_dust.png", {400, 669}, sx, sy);
    towelSprite = put(this, "Spa_towal.png", {403, 777}, sx, sy);
}

void Face_Spa::addTargets() {
    const float sx = designScaleX(), sy = designScaleY();
    for (int i = 1; i <= 2; ++i) eyeDarks[i] = put(this, numbered("eye_dark_", i), kEyeDarks[i], sx, sy);
    // The three spots share one picture.
    for (int i = 1; i <= 3; ++i) spots[i] = put(this, "dust_1.png", kSpots[i], sx, sy);
    for (int i = 1; i <= 6; ++i) pimples[i] = put(this, "pimple.png", kPimples[i], sx, sy);

    const float avg = designScaleAvg();
    nextArrow = put(this, "LevelDone_next.png", kArrowNext, avg, avg, kZArrows);
    prevArrow = put(this, "LevelDone_next.png", kArrowPrev, avg, avg, kZArrows);
    if (prevArrow != nullptr) prevArrow->setFlippedX(true);
}

void Face_Spa::addPagesAndTools() {
    const float sx = designScaleX(), sy = designScaleY(), avg = designScaleAvg();
    for (int i = 1; i <= kToolCount; ++i) {
        ze::Layer* page = pages[kTools[i].page];
        if (page == nullptr) continue;
        tools[i] = put(page, numbered("Tool_", i), kTools[i].at, sx, sy, kZTool);
    }
    if (tools[10] != nullptr) tools[10]->setScale(avg * 0.8f);
    for (int i = 1; i <= 5; ++i) {
        ze::Layer* page = pages[kSubTools[i].page];
        if (page == nullptr) continue;
        subTools[i] = put(page, numbered("Tool_sub_", i), kSubTools[i].at, sx, sy, kZSubTool);
    }
}

void Face_Spa::addBubbles() {
    for (int i = 1; i <= kBubbleCount; ++i) {
        ze::Sprite* bubble = ze::Sprite::create("Ph2_T1_Bubble.png");
        if (bubble == nullptr) continue;
        // Placed in the layout, drawn at the picture's own size.
        bubble->setPosition(designPoint(kBubbles[i].x, kBubbles[i].y));
        addChild(bubble, 16);
        bubble->setGlobalZOrder(kZBubbles);
        bubble->setTag(1);
        bubble->setOpacity(0);
        bubbles[i] = bubble;
    }
}

void Face_Spa::addEmittersAndProbe() {
    sparkleEmitter = screens::addStoppedSparkle(this, "New_Event_Complete.plist", designPoint(kBurstPoint.x, kBurstPoint.y));
    pimpleEmitter = screens::addStoppedSparkle(this, "pimple.plist", designPoint(kBurstPoint.x, kBurstPoint.y));
    showerEmitter = addParkedEmitter(this, "shower.plist");
    steamEmitter = addParkedEmitter(this, "steamWave.plist");
    // The working area of the tool in hand: only its box is used, it is never seen.
    const float avg = designScaleAvg();
    hitProbe = put(this, "LevelDone_next.png", kArrowNext, avg * 0.8f, avg * 0.8f, kZHidden);
}

void Face_Spa::addHairsMaskAndEyeBoxes() {
    const float sx = designScaleX(), sy = designScaleY(), avg = designScaleAvg();
    for (int i = 1; i <= 5; ++i) {
        leftHairs[i] = put(this, numbered("left_hair_", i), kLeftHairs[i], sx, sy, kZHairs);
        rightHairs[i] = put(this, numbered("right_hair_", i), kRightHairs[i], sx, sy, kZHairs);
    }
    maskSprite = put(this, "mask_1.png", kMask, avg, avg, kZMask);
    if (maskSprite != nullptr) maskSprite->setOpacity(0);
    // Where the eye pads are laid: only their boxes are used, they are never seen.
    for (int i = 1; i <= 2; ++i) eyeBoxes[i] = put(this, "LevelDone_next.png", kEyeBoxes[i], avg * 0.8f, avg * 0.8f, kZEyeBoxes);
}

void Face_Spa::addIndicators() {
    for (int i = 1; i <= 2; ++i) eyeIndicators[i] = addIndicator(this, kEyeIndicators[i]);
    for (int i = 1; i <= 3; ++i) spotIndicators[i] = addIndicator(this, kSpots[i]);
    const float avg = designScaleAvg();
    tweezers = ze::Sprite::create("pluker_1.png");
    if (tweezers != nullptr) {
        tweezers->setPosition(kit::parkingPoint());
        tweezers->setScale(avg * 0.8f);
        addChild(tweezers);
        tweezers->setGlobalZOrder(kZLifted);
    }
}
