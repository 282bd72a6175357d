/*
 * Turns mouse, finger and key events into dispatcher calls, with positions scaled to output
 * pixels. handle() offers an event to the mouse, finger and key handlers in turn until one claims
 * it; claimed events may still be dropped without a call. Mouse and fingers share one set of touch
 * ids, and a touch that began in the game is followed wherever it goes until its release or
 * cancelAll().
 */
#include "engine/sdl/input_translator.h"

namespace ze::sdl {

namespace {
constexpr int kMouseTouchId = 0;
}

void InputTranslator::setWindowGeometry(Size window, Size output) {
    // A size with a zero or negative side is ignored and the last good one stays, so fromWindow()
    // never divides by zero.
    if (window.width > 0 && window.height > 0) window_ = window;
    if (output.width > 0 && output.height > 0) output_ = output;
}

Vec2 InputTranslator::fromWindow(float x, float y) const {
    // With a window 800 wide and an output 1600 wide, x = 100 becomes 200.
    return {x * output_.width / window_.width, y * output_.height / window_.height};
}

Vec2 InputTranslator::fromNormalised(float x, float y) const { return {x * output_.width, y * output_.height}; }

int InputTranslator::freeTouchId() const {
    // The lowest id not held wins: with fingers on 0 and 2, the next gets 1.
    for (int id = 0;; ++id) {
        bool used = mouseDown_ && id == kMouseTouchId;
        for (const auto& [finger, touch] : fingers_) used = used || touch == id;
        if (!used) return id;
    }
}

bool InputTranslator::handle(const SDL_Event& e, EventDispatcher& d) {
    return handleMouse(e, d) || handleFinger(e, d) || handleKey(e, d);
}

bool InputTranslator::handleMouse(const SDL_Event& e, EventDispatcher& d) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Mouse events SDL makes up from touches would repeat the finger.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
        const Vec2 p = fromWindow(float(e.button.x), float(e.button.y));
        // The mouse can only be touch 0. If a finger holds that id the press is dropped, and
        // mouseDown_ stays false so its moves and release are dropped too.
        if (e.type == SDL_MOUSEBUTTONDOWN && !mouseDown_ && freeTouchId() == kMouseTouchId && inGame(p)) {
            mouseDown_ = true;
            d.touchDown(kMouseTouchId, p);
        } else if (e.type == SDL_MOUSEBUTTONUP && mouseDown_) {
            mouseDown_ = false;
            d.touchUp(kMouseTouchId, p);
        }
        return true;
    }
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID && mouseDown_) {
            d.touchMove(kMouseTouchId, fromWindow(float(e.motion.x), float(e.motion.y)));
        }
        return true;
    default:
        return false;
    }
}

bool InputTranslator::handleFinger(const SDL_Event& e, EventDispatcher& d) {
    if (e.type != SDL_FINGERDOWN && e.type != SDL_FINGERMOTION && e.type != SDL_FINGERUP) return false;
    // Touches SDL makes up from the mouse would repeat the mouse button.
    if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
    const Vec2 p = fromNormalised(e.tfinger.x, e.tfinger.y);
    const auto it = fingers_.find(e.tfinger.fingerId);
    if (e.type == SDL_FINGERDOWN) {
        if (it != fingers_.end() || !inGame(p)) return true;
        const int id = freeTouchId();
        fingers_[e.tfinger.fingerId] = id;
        d.touchDown(id, p);
    } else if (it != fingers_.end()) {
        const int id = it->second;
        if (e.type == SDL_FINGERUP) {
            // The id was copied out first, since erasing invalidates it; it is already free again
            // when touchUp runs.
            fingers_.erase(it);
            d.touchUp(id, p);
        } else {
            d.touchMove(id, p);
        }
    }
    return true;
}

std::optional<KeyCode> engineKey(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
        return KeyCode::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::Enter;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_F11:
        return KeyCode::F11;
    default:
        return std::nullopt;
    }
}

bool InputTranslator::handleKey(const SDL_Event& e, EventDispatcher& d) {
    if (e.type != SDL_KEYDOWN && e.type != SDL_KEYUP) return false;
    if (e.key.repeat) return true;
    if (const auto key = engineKey(e.key.keysym.sym)) {
        if (e.type == SDL_KEYDOWN) {
            d.keyPressed(*key);
        } else {
            d.keyReleased(*key);
        }
    }
    // Keys without an engine meaning are claimed as well.
    return true;
}

void InputTranslator::cancelAll(EventDispatcher& d) {
    // Later releases of these touches find no record, so no touchUp follows the cancel.
    if (mouseDown_ || !fingers_.empty()) d.touchCancelAll();
    mouseDown_ = false;
    fingers_.clear();
}

}  // namespace ze::sdl
