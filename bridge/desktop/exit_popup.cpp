/*
 * Builds the question's pictures and a touch listener that answers only when a touch starts and
 * ends on the same button. The start of a touch goes through buttonAt() to pressed(), which
 * remembers and shrinks the button; its end goes to released(), which compares the button under
 * the finger with the remembered one. Yes runs the callback given at creation, No closes the
 * pop-up.
 */
#include "bridge/desktop/exit_popup.h"

#include "bridge/desktop/shade.h"
#include "engine/core/action/action.h"
#include "engine/core/app/engine.h"

namespace desktop {
namespace {
constexpr ze::Vec2 kBoardAt{384, 540};
constexpr ze::Vec2 kYesAt{264, 400};
constexpr ze::Vec2 kNoAt{504, 400};
}  // namespace

ExitPopup* ExitPopup::create(std::function<void()> onYes) {
    return ze::createAutoreleased<ExitPopup>(std::move(onYes));
}

bool ExitPopup::init(std::function<void()> onYes) {
    onYes_ = std::move(onYes);
    setTag(kTag);
    auto* board = ze::Sprite::create("host_exit_board.png");
    yes_ = ze::Sprite::create("host_yes.png");
    no_ = ze::Sprite::create("host_no.png");
    if (!board || !yes_ || !no_) {
        return false;
    }
    board->setPosition(kBoardAt);
    yes_->setPosition(kYesAt);
    no_->setPosition(kNoAt);
    // Added first, so that the shade lies under the board and buttons.
    addChild(Shade::create());
    for (ze::Sprite* sprite : {board, yes_, no_}) {
        addChild(sprite);
        // Each picture grows from 0.6, overshoots a little and rests at 1, the size pressed()
        // gives a button back.
        sprite->setScale(0.6f);
        sprite->runAction(ze::act::easeBackOut(ze::act::scaleTo(0.25f, 1.0f)));
    }

    // Claims every touch, so the game behind hears none while the question stands.
    ze::TouchOneByOneHandlers handlers;
    handlers.began = [this](ze::Touch& touch) {
        pressed(buttonAt(touch.location()));
        return true;
    };
    handlers.ended = [this](ze::Touch& touch) { released(touch.location()); };
    // A cancelled touch restores the button and answers nothing.
    handlers.cancelled = [this](ze::Touch&) { pressed(nullptr); };
    ze::Engine::get().director().eventDispatcher().addTouchOneByOne(this, std::move(handlers), true);
    return true;
}

ze::Sprite* ExitPopup::buttonAt(ze::Vec2 worldPoint) const {
    // The buttons are direct children, so their boxes are in the pop-up's own space and the world
    // point must be converted first.
    const ze::Vec2 p = convertToNodeSpace(worldPoint);
    for (ze::Sprite* button : {yes_, no_}) {
        if (button->boundingBox().containsPoint(p)) {
            return button;
        }
    }
    return nullptr;
}

// Null lets go of the current button, so at most one is held shrunk.
void ExitPopup::pressed(ze::Sprite* button) {
    if (pressedButton_) {
        pressedButton_->setScale(1.0f);
    }
    pressedButton_ = button;
    if (button) {
        button->setScale(0.9f);
    }
}

void ExitPopup::released(ze::Vec2 worldPoint) {
    // Copied first, because pressed(nullptr) clears the member before the comparison below needs
    // it.
    ze::Sprite* began = pressedButton_;
    pressed(nullptr);
    // A finger that starts on Yes and lifts on No, or beside both, leaves the question open.
    if (!began || buttonAt(worldPoint) != began) {
        return;
    }
    if (began == yes_) {
        onYes_();
    } else {
        close();
    }
}

void ExitPopup::close() { removeFromParent(); }

}  // namespace desktop
