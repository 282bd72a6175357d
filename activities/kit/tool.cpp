/*
 * Carries a tool through one touch: canPick() admits it, follow() places its nodes at each move,
 * hits() compares boxes, and slideHome() sends it back. The const steps record no state here;
 * whether a tool is free is read from its icon's opacity and running actions.
 */
#include "activities/kit/tool.h"

#include "engine/core/action/action.h"
#include "engine/core/scene/node.h"
#include "screens/screen_helpers.h"

namespace kit {

void setPickable(ze::Node* tool, bool pickable) {
    if (tool != nullptr) tool->setOpacity(pickable ? kPickable : kNotPickable);
}

// Any other opacity refuses too, so a tool faded to 200 cannot be picked.
bool isPickable(const ze::Node* tool) { return tool != nullptr && tool->opacity() == kPickable; }

bool boxesOverlap(const ze::Node* a, const ze::Node* b) {
    return a != nullptr && b != nullptr && a->boundingBox().intersectsRect(b->boundingBox());
}

DragTool::DragTool(ze::Node* icon, ze::Node* carried, ze::Vec2 home, ze::Vec2 offset)
    : icon_(icon), carried_(carried), home_(home), offset_(offset) {}

DragTool& DragTool::withProbe(ze::Node* probe, float scale, ze::Vec2 offset) {
    probe_ = probe;
    probeScale_ = scale;
    probeOffset_ = offset;
    return *this;
}

DragTool& DragTool::withHitArea(ze::Node* node) {
    hitArea_ = node;
    return *this;
}

DragTool& DragTool::withLift(float liftedZ, float restZ) {
    liftedZ_ = liftedZ;
    restZ_ = restZ;
    return *this;
}

bool DragTool::canPick(ze::Vec2 point) const {
    // The box test stays first: the icon is dereferenced only once it has passed.
    return screens::boxContains(icon_, point) && icon_->numberOfRunningActions() == 0 && isPickable(icon_);
}

void DragTool::follow(ze::Vec2 point) const {
    if (probe_ != nullptr) {
        probe_->setScale(probeScale_);
        probe_->setPosition(point + probeOffset_);
    }
    if (carried_ != nullptr) {
        carried_->setPosition(point + offset_);
        // Tests that a value was given, so a lifted z-order of 0 still applies.
        if (liftedZ_) carried_->setGlobalZOrder(*liftedZ_);
    }
}

ze::Node* DragTool::hitArea() const {
    if (probe_ != nullptr) return probe_;
    if (hitArea_ != nullptr) return hitArea_;
    return carried_;
}

// With no hit area at all, boxesOverlap() gets null and answers false.
bool DragTool::hits(const ze::Node* target) const { return boxesOverlap(hitArea(), target); }

void DragTool::slideHome() const { slideTo(home_); }

void DragTool::slideTo(ze::Vec2 target) const {
    if (carried_ == nullptr) return;
    carried_->runAction(ze::act::moveTo(kSlideHomeSeconds, target));
    // Takes effect as the slide starts, not on arrival.
    if (restZ_) carried_->setGlobalZOrder(*restZ_);
}

bool DragTool::isSliding() const { return carried_ != nullptr && carried_->numberOfRunningActions() > 0; }

}  // namespace kit
