#pragma once
// The pieces both spas lay out alike: the tool pages along the bottom and their arrows,
// the shelf the tools stand on, the invisible hit probe, the pulsing "touch here"
// markers and the emitters that wait out of sight until a tool carries them. Points are
// design points; each piece is placed and scaled with the layout. A piece the engine
// could not make is null and every call here takes that in its stride.
#include <span>
#include <string>

#include "engine/core/math/geometry.h"

namespace ze {
class Node;
class ParticleSystem;
class Sprite;
}  // namespace ze

namespace kit {

// Global z-orders the two spas share.
inline constexpr float kZShelf = 20;
inline constexpr float kZPages = 30;
inline constexpr float kZWater = 49;
inline constexpr float kZMarkers = 90;
inline constexpr float kZArrows = 300;
inline constexpr float kZProbe = -300;

// The page holder, added to the screen at (0, 0), and pages[1..] side by side in it:
// page i at design (768 · (i − 1), 1), scaled with the layout (pages[0] stays unused).
// The holder is what ToolPages slides. Returns the holder.
ze::Node* addToolPages(ze::Node* screen, std::span<ze::Node*> pages);

// The shelf along the bottom ("Face_spa_Panal.png"), its bottom centre at (384, −10).
ze::Sprite* addToolShelf(ze::Node* screen);

struct PageArrows {
    ze::Sprite* next = nullptr;  // at (708, 60)
    ze::Sprite* prev = nullptr;  // at (60, 60), the same picture flipped
};
[[nodiscard]] PageArrows addPageArrows(ze::Node* screen);

// The working area of the tool in hand: only its box is used; drawn beneath the
// background, it is never seen. DragTool::withProbe scales and moves it.
ze::Sprite* addHitProbe(ze::Node* screen);

// A pulsing "touch here" marker, hidden until its tool is picked up.
ze::Sprite* addMarker(ze::Node* parent, ze::Vec2 at);

// A running emitter waiting at a parking point until a tool carries it.
ze::ParticleSystem* addParkedEmitter(ze::Node* parent, const std::string& file);

}  // namespace kit
