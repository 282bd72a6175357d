#pragma once
// Small pieces every screen shares (the shell screens and the activities): placing
// pictures in the layout, numbered file names, the sparkle sound, the press bounce of
// buttons and the hit test of a touch against a node.
#include <functional>
#include <optional>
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

// --- placing pictures in the layout -------------------------------------------------
// A design point, or a design offset, placed in the current layout (x by designScaleX,
// y by designScaleY).
[[nodiscard]] ze::Vec2 designPoint(float x, float y);
[[nodiscard]] ze::Vec2 designPoint(ze::Vec2 design);
// The same placement read as a move: a tool carried (dx, dy) design units from the finger.
[[nodiscard]] inline ze::Vec2 designOffset(float dx, float dy) { return designPoint(dx, dy); }

// How a picture is scaled in the layout.
struct SpriteScale {
    float x = 1;
    float y = 1;
};
// Stretched with the layout: (designScaleX, designScaleY).
[[nodiscard]] SpriteScale stretched();
// Uniform: designScaleAvg × factor on both axes.
[[nodiscard]] SpriteScale uniform(float factor = 1);

// Where a picture goes in the draw order: its z among its siblings, and a global z-order
// when it has one.
struct SpriteZ {
    int local = 0;
    std::optional<float> global;
};

// A new scene holding a fresh screen: each screen's scene factory. A screen whose
// set-up fails leaves the scene empty.
template <class Screen>
[[nodiscard]] ze::Scene* sceneWith() {
    ze::Scene* scene = ze::Scene::create();
    if (scene == nullptr) return nullptr;
    if (Screen* screen = Screen::create()) scene->addChild(screen);
    return scene;
}

// A sprite of the file, scaled, placed at the point (already in the layout: designPoint)
// and added to the parent. A missing picture shows the engine's placeholder (reported
// once by the texture cache); nothing only when the engine could not make the node.
ze::Sprite* addSprite(ze::Node* parent, const std::string& file, ze::Vec2 at, SpriteScale scale, SpriteZ z = {});

// Puts the node at the point (already in the layout); nothing for a null node.
void placeAt(ze::Node* node, ze::Vec2 at);

// A picture's file name from a pattern with its number(s), as the pictures are numbered:
// numbered("Tool_%d.png", 3) is "Tool_3.png", numbered("P3_panel_%d_%d.png", 1, 2) "P3_panel_1_2.png".
[[nodiscard]] std::string numbered(const char* pattern, int n);
[[nodiscard]] std::string numbered(const char* pattern, int a, int b);

// The sparkle of a finished step, a chosen item or a pressed button: its sound (played
// once), then the emitter bursts again, moved to `at` first when given. The sound plays
// also without an emitter.
void playSparkleSound();
void burstSparkle(ze::ParticleSystem* emitter);
void burstSparkle(ze::ParticleSystem* emitter, ze::Vec2 at);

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

// --- tap versus scroll ----------------------------------------------------------
// A touch is a tap when it ends less than 10 units from where it began, both points in
// the screen's coordinates: exactly 10 is not a tap, 9.99 is. A cancelled touch is
// judged at its last place, like a lifted one. A touch that moved further scrolls.
inline constexpr float kTapSlop = 10;
[[nodiscard]] inline bool isTap(ze::Vec2 start, ze::Vec2 end) { return start.distance(end) < kTapSlop; }

// The last touch of the list in the node's own coordinates (the list is never empty when delivered).
[[nodiscard]] ze::Vec2 lastTouchIn(const ze::Node* node, const TouchList& touches);

// The debug line every screen writes for a moving finger: "x=%3.0f,y=%3.0f".
void logTouchMove(ze::Vec2 point);

}  // namespace screens
