#include "screens/screen_helpers.h"

#include "engine/core/scene/sprite.h"

#include "state/state.h"
#include "engine/core/action/action.h"
#include "engine/core/base/log.h"
#include "engine/core/scene/node.h"
#include "engine/core/scene/particles.h"

namespace screens {

ze::Sprite* addSprite(ze::Node* parent, const std::string& file, ze::Vec2 at, float sx, float sy) {
    ze::Sprite* sprite = ze::Sprite::create(file);
    if (sprite == nullptr) return nullptr;
    sprite->setScale(sx, sy);
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}

ze::Vec2 designPoint(float x, float y) { return {x * designScaleX(), y * designScaleY()}; }

void runPressBounce(ze::Node* node) {
    const float avg = designScaleAvg();
    node->runAction(ze::act::seq(ze::act::scaleTo(0.2f, 0.9f * avg), ze::act::scaleTo(0.2f, avg)));
}

bool boxContains(const ze::Node* node, ze::Vec2 point) {
    return node != nullptr && node->boundingBox().containsPoint(point);
}

ze::ParticleSystem* addStoppedSparkle(ze::Node* parent, const std::string& file, ze::Vec2 at) {
    ze::ParticleSystem* sparkle = ze::ParticleSystem::create(file);
    if (sparkle == nullptr) return nullptr;
    parent->addChild(sparkle, 100);
    sparkle->setPosition(at);
    sparkle->setScale(designScaleAvg());
    sparkle->setGlobalZOrder(100);
    sparkle->stopSystem();
    return sparkle;
}

void addGlow(ze::Node* parent, const std::string& file, ze::Vec2 at) {
    ze::ParticleSystem* glow = ze::ParticleSystem::create(file);
    if (glow == nullptr) return;
    glow->setPosition(at);
    glow->setScale(designScaleAvg());
    // The lights drift about a fifth of a pixel a frame: each moves every other frame,
    // half of them on each, so a frame draws half of them again.
    glow->setMoveEvery(2);
    parent->addChild(glow);
}

ze::KeyHandlers keyReleaseHandlers(std::function<void(ze::KeyCode)> released) {
    return {[](ze::KeyCode) {}, std::move(released)};
}

ze::Vec2 lastTouchIn(const ze::Node* node, const TouchList& touches) {
    return node->convertToNodeSpace(touches.back()->location());
}

void logTouchMove(ze::Vec2 point) { ze::debugLog("x=%3.0f,y=%3.0f", point.x, point.y); }

}  // namespace screens
