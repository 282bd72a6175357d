/*
 * Connects a screen to the engine's touch and key events and forwards them to its virtual
 * handlers.
 */
#include "screens/screen.h"

#include "engine/core/app/engine.h"

namespace screens {

void ScreenLayer::listenForTouches() {
    // Calling through a pointer to a virtual member still picks the derived screen's override. The
    // empty check here is what lets lastTouch() read the back of the list.
    auto bind = [this](void (ScreenLayer::*handler)(const TouchList&)) {
        return [this, handler](const TouchList& touches) {
            if (!touches.empty()) (this->*handler)(touches);
        };
    };
    ze::Engine::get().director().eventDispatcher().addTouchAllAtOnce(
        this, {bind(&ScreenLayer::touchesBegan), bind(&ScreenLayer::touchesMoved), bind(&ScreenLayer::touchesEnded),
               bind(&ScreenLayer::touchesCancelled)});
}

void ScreenLayer::listenForBackKey() {
    ze::Engine::get().director().eventDispatcher().addKeyboard(
        this, keyReleaseHandlers([this](ze::KeyCode key) {
            if (key == ze::KeyCode::Back) onBackKey();
        }));
}

}  // namespace screens
