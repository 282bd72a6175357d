#pragma once
// The draggable tool of the two spas: the pickable marker, box tests,
// the node that follows the finger at an offset, the optional invisible hit probe, and
// the slide home. A DragTool holds plain pointers into the scene graph and starts only
// actions on those nodes, so it leaves nothing behind once its nodes have gone.
//
// Pieces here hold no finger state: the screen's ended and cancelled handlers run the
// same release (a finger cancelled ends like a lifted one).
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/core/math/geometry.h"

namespace ze {
class Node;
}

namespace kit {

// --- the pickable marker ------------------------------------------------------
// A tool whose opacity is exactly 255 may be picked up; 254 looks the same and may not.
inline constexpr uint8_t kPickable = 255;
inline constexpr uint8_t kNotPickable = 254;

// Sets the marker: opacity 255 (pickable) or 254.
void setPickable(ze::Node* tool, bool pickable);
// True when the opacity is exactly 255. A null node is not pickable.
[[nodiscard]] bool isPickable(const ze::Node* tool);

// --- boxes ----------------------------------------------------------------------
// Boxes are the engine's bounding boxes, each in its own node's parent space, compared
// as they stand, without any conversion between the two spaces.

// True when the two bounding boxes overlap (touching edges count; an emitter's empty box
// at its position counts as a point). False when either node is null.
[[nodiscard]] bool boxesOverlap(const ze::Node* a, const ze::Node* b);

// The slide home of a released tool: a move-to of 0.2 s.
inline constexpr float kSlideHomeSeconds = 0.2f;

// One tool of a spa's rack.
//   icon    - the node hit-tested at pick-up; its opacity is the pickable marker, and it
//             may not be picked while it runs an action (its own slide home, say).
//   carried - the node that follows the finger (the icon itself, or the sub-tool the
//             icon stands for); may be null for a tool that carries nothing.
//   home    - where the carried node slides back to, in its parent's space.
//   offset  - where the carried node goes relative to the touch point (already in the
//             screen's units: use screens::designOffset for design offsets).
// Copyable; all calls are safe with null nodes (they do nothing / answer false).
class DragTool {
public:
    DragTool() = default;
    DragTool(ze::Node* icon, ze::Node* carried, ze::Vec2 home, ze::Vec2 offset = {});

    // The invisible hit probe: follow() sets it to this uniform scale and to the touch
    // point plus offset, before it moves the carried node. Its box is then the hit area.
    DragTool& withProbe(ze::Node* probe, float scale, ze::Vec2 offset);
    // The node whose box is the hit area when there is no probe (default: the carried
    // node; the face spa's steam tool uses its emitter).
    DragTool& withHitArea(ze::Node* node);
    // Global z-orders: follow() gives the carried node liftedZ, slideHome()/slideTo() restZ.
    // Without this call the carried node's global z-order is never touched.
    DragTool& withLift(float liftedZ, float restZ);

    // Pick-up test: the icon's box contains the point, the icon runs no action, and its
    // opacity is exactly 255. So a tool that slides home (carried == icon) is not
    // pickable until it arrives, and a tool of a hidden page (254) never is.
    [[nodiscard]] bool canPick(ze::Vec2 point) const;

    // One touch-moved step: the probe first (scale, then position point + probe offset),
    // then the carried node to point + offset (and its lifted global z-order).
    void follow(ze::Vec2 point) const;

    // The hit area: the probe if there is one, else withHitArea's node, else the carried node.
    [[nodiscard]] ze::Node* hitArea() const;
    // True when the hit area's box overlaps the target's box.
    [[nodiscard]] bool hits(const ze::Node* target) const;

    // Release: the carried node runs a move-to of 0.2 s to home, then gets its rest
    // global z-order (if withLift was given). Call it from ended and from cancelled.
    void slideHome() const;
    // The same slide to another place (a fresh kit::parkingPoint(), say).
    void slideTo(ze::Vec2 target) const;
    // True while the carried node runs any action (its slide, among others).
    [[nodiscard]] bool isSliding() const;

    [[nodiscard]] ze::Node* icon() const { return icon_; }
    [[nodiscard]] ze::Node* carried() const { return carried_; }
    [[nodiscard]] ze::Node* probe() const { return probe_; }
    [[nodiscard]] ze::Vec2 home() const { return home_; }
    [[nodiscard]] ze::Vec2 offset() const { return offset_; }

private:
    ze::Node* icon_ = nullptr;
    ze::Node* carried_ = nullptr;
    ze::Vec2 home_;
    ze::Vec2 offset_;
    ze::Node* probe_ = nullptr;
    float probeScale_ = 1;
    ze::Vec2 probeOffset_;
    ze::Node* hitArea_ = nullptr;
    std::optional<float> liftedZ_, restZ_;
};

// True when any tool of a rack numbered from 1 (slot 0 unused) can be picked at the
// point: a second finger about to take a tool, so the one in hand goes back first.
template <std::size_t N>
[[nodiscard]] bool anyPickable(const std::array<DragTool, N>& rack, ze::Vec2 point) {
    for (std::size_t i = 1; i < N; ++i) {
        if (rack[i].canPick(point)) return true;
    }
    return false;
}

// The second-finger rule: a finger about to take a piece (aboutToTake) while another
// piece is held puts the held one back first — `held` becomes 0, then putBack(the piece
// that was held) — so no tool is left lying on the girl with its water running and its
// sound looping. `held` is the screen's number of the piece in hand, 0 for none.
template <class PutBack>
void putBackBeforeTaking(int32_t& held, bool aboutToTake, PutBack&& putBack) {
    if (held == 0 || !aboutToTake) return;
    const int32_t piece = held;
    held = 0;
    putBack(piece);
}

}  // namespace kit
