#pragma once
// Turns SDL input events into the engine's touches and keys: the left mouse
// button is a finger, touch-screen fingers are real multi-touch.
#include <SDL.h>

#include <map>
#include <optional>

#include "engine/core/input/events.h"
#include "engine/core/math/geometry.h"

namespace ze::sdl {

class InputTranslator {
public:
    // Window size in SDL's window coordinates and the drawing output in pixels;
    // they differ on high-DPI displays. Points go out in output pixels.
    void setWindowGeometry(Size window, Size output);
    // Where the game is shown, in output pixels: a finger put down outside it (in the
    // window's margins) touches nothing. Empty: the whole output.
    void setViewport(Rect viewport) { viewport_ = viewport; }
    // Feeds one event to the dispatcher; false when it is not input this handles.
    bool handle(const SDL_Event& e, EventDispatcher& d);
    // Forgets fingers and the pressed mouse button (the dispatcher is told).
    void cancelAll(EventDispatcher& d);
    [[nodiscard]] size_t fingersDown() const { return fingers_.size() + (mouseDown_ ? 1 : 0); }

private:
    [[nodiscard]] Vec2 fromWindow(float x, float y) const;
    [[nodiscard]] Vec2 fromNormalised(float x, float y) const;
    [[nodiscard]] int freeTouchId() const;
    [[nodiscard]] bool inGame(Vec2 outputPoint) const { return viewport_.empty() || viewport_.containsPoint(outputPoint); }
    bool handleMouse(const SDL_Event& e, EventDispatcher& d);
    bool handleFinger(const SDL_Event& e, EventDispatcher& d);
    bool handleKey(const SDL_Event& e, EventDispatcher& d);

    Size window_{768, 1024}, output_{768, 1024};
    Rect viewport_;
    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingers_;  // SDL finger -> engine touch id
};

// The engine key of an SDL key, if the game hears it.
[[nodiscard]] std::optional<KeyCode> engineKey(SDL_Keycode key);

}  // namespace ze::sdl
