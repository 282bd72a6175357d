#pragma once
// Small pieces the shell screens share: placing design points, the press
// bounce of their buttons and the hit test of a touch against a node.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/input/events.h"
#include "engine/core/math/geometry.h"

#include "engine/core/scene/layer.h"

namespace ze {
class Node;
class ParticleSystem;
class Sprite;
}  // namespace ze

namespace screens {

// A design point placed in the current layout (x by designScaleX, y by designScaleY).
[[nodiscard]] ze::Vec2 designPoint(float x, float y);

// A new scene holding a fresh screen: each screen's scene factory. A screen whose
// set-up fails leaves the scene empty.
template <class Screen>
[[nodiscard]] ze::Scene* sceneWith() {
    ze::Scene* scene = ze::Scene::create();
    if (scene == nullptr) return nullptr;
    if (Screen* screen = Screen::create()) scene->addChild(screen);
    return scene;
}

// A sprite of the file, scaled (sx, sy), placed at the point and added to the parent.
ze::Sprite* addSprite(ze::Node* parent, const std::string& file, ze::Vec2 at, float sx, float sy);

// Scale to 0.9 x designScaleAvg in 0.2 s, then back to designScaleAvg in 0.2 s.
void runPressBounce(ze::Node* node);

// True when the point, in the node's parent space, lies on the node's bounding box.
[[nodiscard]] bool boxContains(const ze::Node* node, ze::Vec2 point);

// The sparkle burst of a button press: made stopped, above everything, until reset.
[[nodiscard]] ze::ParticleSystem* addStoppedSparkle(ze::Node* parent, const std::string& file, ze::Vec2 at);

// The soft glow behind the shell screens' pictures.
void addGlow(ze::Node* parent, const std::string& file, ze::Vec2 at);

using TouchList = std::vector<ze::Touch*>;

// Key handlers that act on release only.
[[nodiscard]] ze::KeyHandlers keyReleaseHandlers(std::function<void(ze::KeyCode)> released);

// The last touch of the list in the node's own coordinates (the list is never empty when delivered).
[[nodiscard]] ze::Vec2 lastTouchIn(const ze::Node* node, const TouchList& touches);

// The debug line every screen writes for a moving finger: "x=%3.0f,y=%3.0f".
void logTouchMove(ze::Vec2 point);

}  // namespace screens
