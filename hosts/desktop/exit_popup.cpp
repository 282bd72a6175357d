/*
 * Builds the question from a shade, a board and two buttons, and acts on a touch only when it ends
 * on the button where it began. init() loads the sprites before listen() registers the handlers,
 * since buttonAt() uses both buttons without a null test. pressedButton_ carries the touch from
 * pressed() to released(); a cancelled touch clears it and decides nothing.
 */
#include "hosts/desktop/exit_popup.h"

#include "engine/core/action/action.h"
#include "engine/core/app/engine.h"
#include "hosts/desktop/shade.h"

namespace desktop {
namespace {
constexpr ze::Vec2 kBoardAt{384, 540};
constexpr ze::Vec2 kStayAt{300, 410};
constexpr ze::Vec2 kLeaveAt{522, 410};
}  // namespace

ExitPopup* ExitPopup::create(std::function<void()> onLeave) {
    return ze::createAutoreleased<ExitPopup>(std::move(onLeave));
}

bool ExitPopup::init(std::function<void()> onLeave) {
    onLeave_ = std::move(onLeave);
    setTag(kTag);
    auto* board = ze::Sprite::create("host_exit_board.png");
    stay_ = ze::Sprite::create("host_stay.png");
    leave_ = ze::Sprite::create("host_leave.png");
    if (!board || !stay_ || !leave_) {
        return false;
    }
    board->setPosition(kBoardAt);
    stay_->setPosition(kStayAt);
    leave_->setPosition(kLeaveAt);
    addChild(Shade::create());
    for (ze::Sprite* sprite : {board, stay_, leave_}) {
        addChild(sprite);
        sprite->setScale(0.6f);
        sprite->runAction(ze::act::easeBackOut(ze::act::scaleTo(0.25f, 1.0f)));
    }
    // The way to stay calls a little, again and again.
    using namespace ze::act;
    // The 1.2 second delay outlasts the 0.25 second entrance, so the two scalings do not fight;
    // one pulse takes 1.8 seconds in all.
    stay_->runAction(repeatForever(seq(delay(1.2f), scaleTo(0.3f, 1.08f), scaleTo(0.3f, 1.0f))));
    listen();
    return true;
}

void ExitPopup::listen() {
    ze::EventDispatcher& events = ze::Engine::get().director().eventDispatcher();
    ze::KeyHandlers keys;
    keys.released = [this](ze::KeyCode key) {
        if (key == ze::KeyCode::Back) close();
    };
    // Swallowed: the game's own back key must not ask to leave again.
    events.addKeyboard(this, std::move(keys), true);

    // Claims every touch, so the game behind hears none while the question stands.
    ze::TouchOneByOneHandlers handlers;
    handlers.began = [this](ze::Touch& touch) {
        pressed(buttonAt(touch.location()));
        return true;
    };
    handlers.ended = [this](ze::Touch& touch) { released(touch.location()); };
    handlers.cancelled = [this](ze::Touch&) { pressed(nullptr); };
    events.addTouchOneByOne(this, std::move(handlers), true);
}

ze::Sprite* ExitPopup::buttonAt(ze::Vec2 worldPoint) const {
    // The buttons are direct children, so their boxes are in the pop-up's own space.
    const ze::Vec2 p = convertToNodeSpace(worldPoint);
    for (ze::Sprite* button : {stay_, leave_}) {
        if (button->boundingBox().containsPoint(p)) {
            return button;
        }
    }
    return nullptr;
}

// A pulse stopped by a press does not start again: after a cancelled touch the stay button rests
// at 1.0.
void ExitPopup::pressed(ze::Sprite* button) {
    if (pressedButton_) {
        pressedButton_->setScale(1.0f);
    }
    pressedButton_ = button;
    if (button) {
        button->stopAllActions();  // the press shows, not the pulse
        button->setScale(0.9f);
    }
}

void ExitPopup::released(ze::Vec2 worldPoint) {
    ze::Sprite* began = pressedButton_;
    // Back to full size before the hit test, which would otherwise measure the button at 0.9.
    pressed(nullptr);
    // Without the test of began, a tap beside both buttons would compare nullptr with nullptr and
    // close the pop-up.
    if (!began || buttonAt(worldPoint) != began) {
        return;
    }
    if (began == leave_) {
        onLeave_();
    } else {
        close();
    }
}

void ExitPopup::close() { removeFromParent(); }

}  // namespace desktop
