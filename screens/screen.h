#pragma once
// The base of the game's screens. A screen states only what is its own: its
// nodes, its handlers and its name; the factories, the listener bindings and
// the touch lock are here.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/input/events.h"
#include "engine/core/scene/layer.h"
#include "screens/screen_helpers.h"

namespace screens {

class ScreenLayer : public ze::Layer {
protected:
    // The screen's multi-touch listener: began, moved, ended and cancelled reach the
    // four handlers below, never with an empty list.
    void listenForTouches();
    // The screen's key listener: a release of the back key reaches onBackKey(), at
    // most once a frame and never while a scene change is on its way (the key has
    // already taken the child somewhere, or something else has).
    void listenForBackKey();

    virtual void touchesBegan(const TouchList& touches) { (void)touches; }
    virtual void touchesMoved(const TouchList& touches) { (void)touches; }
    virtual void touchesEnded(const TouchList& touches) { (void)touches; }
    // A finger the system takes away ends like a lifted one.
    virtual void touchesCancelled(const TouchList& touches) { touchesEnded(touches); }
    virtual void onBackKey() {}

    // The last touch of the list in this screen's coordinates.
    [[nodiscard]] ze::Vec2 lastTouch(const TouchList& touches) const { return lastTouchIn(this, touches); }
    // True when the screen takes touches and the point lies on the node's box.
    [[nodiscard]] bool hits(const ze::Node* node, ze::Vec2 point) const {
        return !touchLocked && boxContains(node, point);
    }

    bool touchLocked = false;

private:
    std::optional<uint64_t> backKeyFrame_;  // the frame whose back press reached onBackKey()
};

// The factory and the scene factory of a screen class.
template <class Derived>
class Screen : public ScreenLayer {
public:
    // A fresh, auto-released screen, or nothing when its set-up fails.
    [[nodiscard]] static Derived* create() { return ze::createAutoreleased<Derived>(); }
    // A new scene holding a fresh screen.
    [[nodiscard]] static ze::Scene* createScene() { return sceneWith<Derived>(); }
};

}  // namespace screens
