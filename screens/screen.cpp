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
            if (key != ze::KeyCode::Back) return;
            // Presses that come together (in one frame) are one press: the first leaves
            // the screen or asks the host, and a second would do it all again.
            const ze::Director& director = ze::Engine::get().director();
            if (director.isSceneChangeComing() || backKeyFrame_ == director.frameCount()) return;
            backKeyFrame_ = director.frameCount();
            onBackKey();
        }));
}

}  // namespace screens
