/*
 * Gives the screens shared steps for placing, animating and hit-testing nodes. Positions and
 * scales come from the current design scales at the moment of the call, so a node placed earlier
 * doesn't follow a later change. Most helpers that make or look at a node accept a failed one and
 * return null or false, which lets screens keep null pointers and test them by hits().
 */
#include "screens/screen_helpers.h"

#include <cstdio>

#include "engine/core/scene/sprite.h"

#include "engine/core/action/action.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "engine/core/scene/node.h"
#include "engine/core/scene/particles.h"
#include "state/state.h"

namespace screens {

// Each axis has its own factor: with scales 1.5 and 2, (384, 512) becomes (576, 1024).
ze::Vec2 designPoint(float x, float y) { return {x * designScaleX(), y * designScaleY()}; }
ze::Vec2 designPoint(ze::Vec2 design) { return designPoint(design.x, design.y); }

SpriteScale stretched() { return {designScaleX(), designScaleY()}; }
SpriteScale uniform(float factor) { return {designScaleAvg() * factor, designScaleAvg() * factor}; }

void placeAt(ze::Node* node, ze::Vec2 at) {
    if (node != nullptr) node->setPosition(at);
}

// The pattern must take exactly one int. snprintf cuts a name longer than 63 characters to fit the
// buffer.
std::string numbered(const char* pattern, int n) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

std::string numbered(const char* pattern, int a, int b) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, a, b);
    return name;
}

void playSparkleSound() { ze::Engine::get().audio().playEffect("particle_sparkle.mp3"); }

void burstSparkle(ze::ParticleSystem* emitter) {
    playSparkleSound();
    if (emitter != nullptr) emitter->resetSystem();
}

void burstSparkle(ze::ParticleSystem* emitter, ze::Vec2 at) {
    playSparkleSound();
    if (emitter == nullptr) return;
    // Moved before the reset, so that the new burst starts at the new place.
    emitter->setPosition(at);
    emitter->resetSystem();
}

ze::Sprite* addSprite(ze::Node* parent, const std::string& file, ze::Vec2 at, SpriteScale scale, SpriteZ z) {
    ze::Sprite* sprite = ze::Sprite::create(file);
    if (sprite == nullptr || parent == nullptr) return nullptr;
    sprite->setScale(scale.x, scale.y);
    sprite->setPosition(at);
    parent->addChild(sprite, z.local);
    // Tests whether a global order was given, not its value, so an explicit 0 is set too.
    if (z.global) sprite->setGlobalZOrder(*z.global);
    return sprite;
}

// The node must not be null; press handlers pass one that hits() has just matched. Both sizes are
// absolute, not multiples of the node's present scale.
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
    // Stopped here so that nothing shows until burstSparkle() resets it.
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

// The first handler, for presses, is deliberately empty; only the second one acts.
ze::KeyHandlers keyReleaseHandlers(std::function<void(ze::KeyCode)> released) {
    return {[](ze::KeyCode) {}, std::move(released)};
}

// back() needs a non-empty list, which the listener in ScreenLayer guarantees by dropping empty
// ones.
ze::Vec2 lastTouchIn(const ze::Node* node, const TouchList& touches) {
    return node->convertToNodeSpace(touches.back()->location());
}

void logTouchMove(ze::Vec2 point) { ze::debugLog("x=%3.0f,y=%3.0f", point.x, point.y); }

}  // namespace screens
