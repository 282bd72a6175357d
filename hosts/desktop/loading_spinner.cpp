/*
 * Turns a ring until finish(), called from outside or by its own timer, fades it out and removes
 * the node.
 */
#include "hosts/desktop/loading_spinner.h"

#include "engine/core/action/action.h"

namespace desktop {
namespace {
constexpr float kTurnSeconds = 1.0f;
constexpr float kLinger = 0.4f;
}  // namespace

LoadingSpinner* LoadingSpinner::create() { return ze::createAutoreleased<LoadingSpinner>(); }

bool LoadingSpinner::init() {
    if (!ze::Sprite::init("host_spinner.png")) {
        return false;
    }
    setTag(kTag);
    setPosition(384, 512);
    // rotateTo aims at an absolute angle, so without the reset to 0 the second lap would go from
    // 360 to 360 and stand still.
    runAction(ze::act::repeatForever(
        ze::act::seq(ze::act::rotateTo(kTurnSeconds, 360), ze::act::call([this] { setRotation(0); }))));
    scheduleOnce([this] { finish(); }, kLongestShow, "giveUp");
    return true;
}

void LoadingSpinner::finish() {
    // Otherwise the timer could start a second fade during this one.
    unschedule("giveUp");
    runAction(ze::act::seq(ze::act::fadeTo(kLinger, 0), ze::act::call([this] { removeFromParent(); })));
}

}  // namespace desktop
