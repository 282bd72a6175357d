#pragma once
// Touch and key input: the touches the platform reports and the listeners
// that receive them. Listeners belong to a node: they die with it.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math/geometry.h"

namespace ze {

class Node;

using ListenerId = uint64_t;  // 0 is never a valid id

// One finger. Locations are kept in view coordinates (window pixels, origin
// top-left, y down); location() gives drawing coordinates through the view.
struct Touch {
    int id = 0;
    Vec2 viewLocation;
    Vec2 previousViewLocation;
    Vec2 startViewLocation;
    [[nodiscard]] Vec2 locationInView() const { return viewLocation; }
    [[nodiscard]] Vec2 location() const;          // drawing coordinates
    [[nodiscard]] Vec2 previousLocation() const;  // drawing coordinates
    [[nodiscard]] Vec2 startLocation() const;     // drawing coordinates
};

enum class KeyCode { Back, Enter, Space, F11, Other };

struct TouchesHandlers {
    std::function<void(const std::vector<Touch*>&)> began, moved, ended, cancelled;
};

struct TouchOneByOneHandlers {
    // Return true to claim the touch: later events of that finger come to this listener.
    std::function<bool(Touch&)> began;
    std::function<void(Touch&)> moved, ended, cancelled;
};

struct KeyHandlers {
    std::function<void(KeyCode)> pressed, released;
};

// Routes input to listeners in scene-graph priority: the node drawn on top hears first.
// One-by-one listeners hear a touch before multi-touch listeners; a claimed touch of a
// swallowing listener reaches no other listener. Adding or removing listeners during
// dispatch is safe; a listener removed during dispatch is not called again.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    ListenerId addTouchAllAtOnce(Node* owner, TouchesHandlers handlers);
    ListenerId addTouchOneByOne(Node* owner, TouchOneByOneHandlers handlers, bool swallow);
    // A swallowing key listener keeps the keys it hears from the listeners below it
    // (a pop-up over the game answers the back key itself).
    ListenerId addKeyboard(Node* owner, KeyHandlers handlers, bool swallow = false);
    void removeListener(ListenerId id);
    void removeListenersFor(const Node* owner);
    void setListenerEnabled(ListenerId id, bool enabled);
    [[nodiscard]] size_t listenerCount() const;

    // Platform side. Points are view coordinates.
    void touchDown(int id, Vec2 viewPoint);
    void touchMove(int id, Vec2 viewPoint);
    void touchUp(int id, Vec2 viewPoint);
    void touchCancelAll();
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);
    // While paused (a scene transition runs) input is dropped; fingers down are forgotten.
    void setPaused(bool paused);
    [[nodiscard]] bool isPaused() const { return paused_; }
    [[nodiscard]] size_t activeTouchCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool paused_ = false;
};

}  // namespace ze
