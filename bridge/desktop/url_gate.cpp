/*
 * Covers the scene with a padlock and passes the stored address to the opener only after an
 * unbroken hold. A press on the padlock starts a growth animation and a timer of equal length, and
 * lifting a finger early cancels both. A press that began elsewhere removes the gate on release.
 */
#include "bridge/desktop/url_gate.h"

#include "bridge/desktop/shade.h"
#include "engine/core/action/action.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"

namespace desktop {
namespace {
constexpr const char* kHoldKey = "hold";
constexpr float kHeldScale = 1.25f;
}  // namespace

UrlGate* UrlGate::create(std::string address, Opener open) {
    return ze::createAutoreleased<UrlGate>(std::move(address), std::move(open));
}

bool UrlGate::init(std::string address, Opener open) {
    address_ = std::move(address);
    open_ = std::move(open);
    setTag(kTag);
    gate_ = ze::Sprite::create("host_gate.png");
    if (!gate_) {
        return false;
    }
    gate_->setPosition(384, 512);
    addChild(Shade::create());
    addChild(gate_);
    ze::notice("grown-ups: press and hold the padlock for two seconds to open %s", address_.c_str());

    // Claims every touch: the game behind hears none while the gate stands.
    ze::TouchOneByOneHandlers handlers;
    handlers.began = [this](ze::Touch& touch) {
        began(touch.location());
        return true;
    };
    handlers.ended = [this](ze::Touch&) { ended(); };
    handlers.cancelled = [this](ze::Touch&) { ended(); };
    ze::Engine::get().director().eventDispatcher().addTouchOneByOne(this, std::move(handlers), true);
    return true;
}

void UrlGate::began(ze::Vec2 worldPoint) {
    // The sprite's box is in this node's space, so the touch is converted first.
    if (!gate_->boundingBox().containsPoint(convertToNodeSpace(worldPoint))) {
        startedOutside_ = true;
        return;
    }
    holding_ = true;
    gate_->stopAllActions();
    gate_->runAction(ze::act::scaleTo(kHoldSeconds, kHeldScale));
    scheduleOnce([this] { opened(); }, kHoldSeconds, kHoldKey);
}

void UrlGate::ended() {
    // With one finger on the padlock and another outside, the first lift ends the hold and clears
    // both flags, so the second does nothing and the gate stays.
    const bool tappedAway = startedOutside_ && !holding_;
    startedOutside_ = false;
    if (holding_) {
        holding_ = false;
        unschedule(kHoldKey);
        gate_->stopAllActions();
        gate_->runAction(ze::act::scaleTo(0.15f, 1.0f));
    } else if (tappedAway) {
        removeFromParent();
    }
}

void UrlGate::opened() {
    holding_ = false;
    open_(address_);
    // Comes last because leaving the parent may free this node, address_ and open_ included.
    removeFromParent();
}

}  // namespace desktop
