#pragma once
#include <functional>

#include "engine/core/input/events.h"
#include "engine/core/scene/node.h"

namespace ze {

// A clipped scroll container. Its position is the lower-left corner of its
// window in the parent; children live in the content, whose lower-left corner
// sits at contentOffset() from the window's lower-left corner. Dragging scrolls
// it, with inertia and bounded by the content; it consumes no touches. The game can
// also move the content itself (scrollTo) and hear when a drag has come to rest.
// As a node, its content size is its window: viewSize() and contentSize() agree,
// whichever pointer sets them. The scrolled content has a size of its own, innerSize().
class ScrollView : public Node {
public:
    enum class Direction { Horizontal, Vertical, Both };
    [[nodiscard]] static ScrollView* create();
    [[nodiscard]] static ScrollView* create(Size viewSize);
    [[nodiscard]] bool init() override;

    void setViewSize(Size s) { Node::setContentSize(s); }
    [[nodiscard]] Size viewSize() const { return Node::contentSize(); }
    void setInnerSize(Size s);
    [[nodiscard]] Size innerSize() const;
    // Refused on a scroll view, so that a call meant for the content does not build:
    // say setViewSize or setInnerSize. Through a Node* they are the window's.
    void setContentSize(Size s) = delete;
    Size contentSize() const = delete;
    void setDirection(Direction d) { direction_ = d; }
    [[nodiscard]] Direction direction() const { return direction_; }
    // Also stops a glide of scrollTo and the inertia.
    void setContentOffset(Vec2 offset);
    [[nodiscard]] Vec2 contentOffset() const;

    // Moves the content to `offset` in `seconds`, easing in and out, then calls `arrived`
    // (when given) from that frame's update. Taken as given, like setContentOffset. A
    // finger put on the window, setContentOffset, stopScrolling or another scrollTo stops
    // it where it is, and `arrived` is then not called. 0 seconds: there on the next frame.
    void scrollTo(Vec2 offset, float seconds, std::function<void()> arrived = {});
    // Stops a scrollTo glide and the inertia where they are.
    void stopScrolling();
    [[nodiscard]] bool isDragging() const { return dragging_; }
    [[nodiscard]] bool isScrollingTo() const { return glide_.active; }
    // No finger drags it, no inertia and no scrollTo moves it.
    [[nodiscard]] bool isAtRest() const;
    // Called each time a drag comes to rest: when its finger lifts (or is taken away)
    // without a fling, or else when the fling's inertia has died out. The call belongs to
    // the node: it is never made after the node has left the scene.
    void setOnRest(std::function<void()> fn) { onRest_ = std::move(fn); }
    [[nodiscard]] Node* container() const { return container_; }

    // Children added to the scroll view go into its content.
    using Node::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;
    // Pushes the window as a clip rectangle around the content.
    void visit(DrawList& out, const Affine& parentWorld, uint8_t parentOpacity) override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    [[nodiscard]] std::string describeKind() const override { return "scroll"; }

private:
    Node* container_ = nullptr;
    Direction direction_ = Direction::Both;
    ListenerId listener_ = 0;
    // drag state is kept by the implementation
    bool dragging_ = false;
    int touchId_ = -1;
    Vec2 lastTouch_;
    Vec2 dragSinceFrame_;  // finger travel since the last update, for the release velocity
    Vec2 velocity_;
    struct Glide {
        bool active = false;
        Vec2 from, to;
        float seconds = 0, elapsed = 0;
        std::function<void()> arrived;
    };
    Glide glide_;
    std::function<void()> onRest_;

    void cameToRest();
};

}  // namespace ze
