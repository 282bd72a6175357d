#pragma once
// Timed actions that animate a node. Build them with the functions in
// namespace act and hand them to Node::runAction; they stop when their node
// leaves the scene.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math/geometry.h"

namespace ze {

class Node;

class Action {
public:
    virtual ~Action() = default;
    // Starts (or restarts) the action on the target; called by the engine.
    virtual void start(Node* target);
    // Advances by dt seconds. Returns the part of dt left over once the action has
    // finished (0 while it is still running), so sequences and repeats stay on time.
    virtual double advance(double dt) = 0;
    [[nodiscard]] virtual bool isDone() const = 0;
    [[nodiscard]] virtual double duration() const = 0;
    [[nodiscard]] Node* target() const { return target_; }
    void setTag(int t) { tag_ = t; }
    [[nodiscard]] int tag() const { return tag_; }

protected:
    Node* target_ = nullptr;
    int tag_ = -1;
};

using ActionPtr = std::unique_ptr<Action>;

// A frame animation: image files shown one after another, delay seconds each.
struct Animation {
    std::vector<std::string> frames;
    float delayPerFrame = 0.1f;
};

namespace act {
[[nodiscard]] ActionPtr moveTo(float seconds, Vec2 to);
[[nodiscard]] ActionPtr moveBy(float seconds, Vec2 by);
[[nodiscard]] ActionPtr scaleTo(float seconds, float s);
[[nodiscard]] ActionPtr scaleTo(float seconds, float sx, float sy);
[[nodiscard]] ActionPtr fadeTo(float seconds, uint8_t opacity);
// Linear from the angle the node has when the action starts: 0 to 720 is two full turns.
[[nodiscard]] ActionPtr rotateTo(float seconds, float degrees);
[[nodiscard]] ActionPtr delay(float seconds);
[[nodiscard]] ActionPtr show();
[[nodiscard]] ActionPtr hide();
[[nodiscard]] ActionPtr call(std::function<void()> fn);
[[nodiscard]] ActionPtr sequence(std::vector<ActionPtr> steps);
[[nodiscard]] ActionPtr spawn(std::vector<ActionPtr> together);  // side by side; lasts as long as the longest
[[nodiscard]] ActionPtr repeat(ActionPtr inner, uint32_t times);
[[nodiscard]] ActionPtr repeatForever(ActionPtr inner);
[[nodiscard]] ActionPtr easeBackIn(ActionPtr inner);
[[nodiscard]] ActionPtr easeBackOut(ActionPtr inner);
[[nodiscard]] ActionPtr animate(Animation animation);

// Variadic conveniences: act::seq(a, b, c).
template <class... A>
[[nodiscard]] ActionPtr seq(A&&... a) {
    std::vector<ActionPtr> v;
    (v.push_back(std::forward<A>(a)), ...);
    return sequence(std::move(v));
}
template <class... A>
[[nodiscard]] ActionPtr together(A&&... a) {
    std::vector<ActionPtr> v;
    (v.push_back(std::forward<A>(a)), ...);
    return spawn(std::move(v));
}
}  // namespace act

}  // namespace ze
