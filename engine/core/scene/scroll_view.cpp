#include "engine/core/scene/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/app/engine.h"
#include "engine/core/render/draw_list.h"

namespace ze {

namespace {

// Inertia after a fling: speed falls by e every 1/kDecay seconds, and the
// content stops once slower than kStopSpeed (units per second).
constexpr float kDecay = 3.0f;
constexpr float kStopSpeed = 10.0f;
// Releases slower than this are a plain drag, not a fling.
constexpr float kMinFlingSpeed = 40.0f;
// Seconds over which the release velocity follows the finger.
constexpr float kVelocitySmoothing = 0.04f;

// The share of a scrollTo glide done at time fraction t: eased in and out.
float eased(float t) { return t * t * (3 - 2 * t); }

bool shownOnScreen(const Node* node) {
    for (const Node* n = node; n; n = n->parent())
        if (!n->isVisible()) return false;
    return true;
}

// A world point in the node's space; nothing while the node is squashed to nothing.
std::optional<Vec2> toNodeSpace(const Node& node, Vec2 worldPoint) {
    const Affine world = node.nodeToWorldTransform();
    if (std::fabs(world.a * world.d - world.b * world.c) < 1e-12f) return std::nullopt;
    return world.inverse().apply(worldPoint);
}

// The window in the scroll view's own space.
Rect windowRect(const ScrollView& view) { return {0, 0, view.viewSize().width, view.viewSize().height}; }

// The offset on one axis after moving from `from` to `to`: the content's far edge
// may not come inside the window. Content that fits the window does not scroll.
float scrollAxis(float from, float to, float view, float content) {
    if (content <= view) return from;
    return std::clamp(to, view - content, 0.0f);
}

}  // namespace

ScrollView* ScrollView::create() { return createAutoreleased<ScrollView>(); }

ScrollView* ScrollView::create(Size viewSize) {
    ScrollView* view = create();
    if (view) view->setViewSize(viewSize);
    return view;
}

bool ScrollView::init() {
    if (!Node::init()) return false;
    // The position is the window's lower-left corner, and scaling keeps that corner in place.
    setAnchorPoint({0, 0});
    setIgnoreAnchorForPosition(true);
    container_ = Node::create();
    if (!container_) return false;
    container_->setAnchorPoint({0, 0});
    container_->setIgnoreAnchorForPosition(true);
    Node::addChild(container_, 0, kTagNone);
    setViewSize({200, 200});
    return true;
}

void ScrollView::setInnerSize(Size s) { container_->setContentSize(s); }
Size ScrollView::innerSize() const { return container_->contentSize(); }

// Taken as given, also outside the scrolling range: callers align a short column's top with the window's.
void ScrollView::setContentOffset(Vec2 offset) {
    stopScrolling();
    container_->setPosition(offset);
}

Vec2 ScrollView::contentOffset() const { return container_->position(); }

void ScrollView::scrollTo(Vec2 offset, float seconds, std::function<void()> arrived) {
    velocity_ = {};
    glide_ = Glide{true, contentOffset(), offset, std::max(seconds, 0.0f), 0, std::move(arrived)};
}

void ScrollView::stopScrolling() {
    velocity_ = {};
    glide_ = {};
}

bool ScrollView::isAtRest() const { return !dragging_ && !glide_.active && velocity_ == Vec2{}; }

void ScrollView::cameToRest() {
    if (!onRest_ || !isRunning()) return;
    const std::function<void()> fn = onRest_;  // the call may set another
    fn();
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    if (container_)
        container_->addChild(child, localZOrder, tag);
    else
        Node::addChild(child, localZOrder, tag);
}

void ScrollView::visit(DrawList& out, const Affine& parentWorld, uint8_t parentOpacity) {
    if (!isVisible()) return;
    const Affine world = parentWorld * nodeToParentTransform();
    out.pushClip(world.applyRect(windowRect(*this)));
    Node::visit(out, parentWorld, parentOpacity);
    out.popClip();
}

void ScrollView::onEnter() {
    Node::onEnter();
    // Scrolls one drag at a time and claims without swallowing, so every other
    // listener still hears the touch.
    TouchOneByOneHandlers h;
    h.began = [this](Touch& t) {
        if (dragging_ || !isRunning() || !shownOnScreen(this)) return false;
        const auto p = toNodeSpace(*this, t.location());
        if (!p || !windowRect(*this).containsPoint(*p)) return false;
        dragging_ = true;
        touchId_ = t.id;
        lastTouch_ = *p;
        dragSinceFrame_ = {};
        stopScrolling();  // a finger on a gliding strip stops it where it is
        return true;
    };
    auto follow = [this](Touch& t) {
        if (!dragging_ || t.id != touchId_) return;
        const auto p = toNodeSpace(*this, t.location());
        if (!p) return;
        Vec2 delta = *p - lastTouch_;
        lastTouch_ = *p;
        if (direction_ == Direction::Horizontal) delta.y = 0;
        if (direction_ == Direction::Vertical) delta.x = 0;
        const Vec2 before = contentOffset();
        const Size content = innerSize();
        const Size view = viewSize();
        const Vec2 after{scrollAxis(before.x, before.x + delta.x, view.width, content.width),
                         scrollAxis(before.y, before.y + delta.y, view.height, content.height)};
        container_->setPosition(after);
        dragSinceFrame_ = dragSinceFrame_ + (after - before);
    };
    h.moved = follow;
    h.ended = [this, follow](Touch& t) {
        if (!dragging_ || t.id != touchId_) return;
        follow(t);
        dragging_ = false;
        touchId_ = -1;
        if (velocity_.length() < kMinFlingSpeed) velocity_ = {};
        if (velocity_ == Vec2{}) cameToRest();
    };
    h.cancelled = [this](Touch& t) {
        if (t.id != touchId_) return;
        const bool wasDragging = dragging_;
        dragging_ = false;
        touchId_ = -1;
        velocity_ = {};
        if (wasDragging) cameToRest();
    };
    listener_ = Engine::get().director().eventDispatcher().addTouchOneByOne(this, std::move(h), false);
    scheduleUpdate();
}

void ScrollView::onExit() {
    Engine::get().director().eventDispatcher().removeListener(listener_);
    listener_ = 0;
    unscheduleUpdate();
    dragging_ = false;
    touchId_ = -1;
    stopScrolling();
    Node::onExit();
}

void ScrollView::update(float dt) {
    if (dt <= 0) return;
    if (dragging_) {
        // The release velocity follows the finger's recent speed.
        const float follow = 1 - std::exp(-dt / kVelocitySmoothing);
        velocity_ = velocity_ + (dragSinceFrame_ * (1 / dt) - velocity_) * follow;
        dragSinceFrame_ = {};
        return;
    }
    if (glide_.active) {
        glide_.elapsed += dt;
        const float t = glide_.seconds > 0 ? std::min(glide_.elapsed / glide_.seconds, 1.0f) : 1.0f;
        container_->setPosition(glide_.from + (glide_.to - glide_.from) * eased(t));
        if (t < 1) return;
        container_->setPosition(glide_.to);
        const std::function<void()> arrived = std::move(glide_.arrived);
        glide_ = {};
        if (arrived) arrived();
        return;
    }
    if (velocity_ == Vec2{}) return;
    const Vec2 from = contentOffset();
    const Vec2 free = from + velocity_ * dt;
    const Size content = innerSize();
    const Size view = viewSize();
    const Vec2 bounded{scrollAxis(from.x, free.x, view.width, content.width),
                       scrollAxis(from.y, free.y, view.height, content.height)};
    // Reaching an edge ends the glide on that axis.
    if (bounded.x != free.x) velocity_.x = 0;
    if (bounded.y != free.y) velocity_.y = 0;
    container_->setPosition(bounded);
    velocity_ = velocity_ * std::exp(-kDecay * dt);
    if (velocity_.length() < kStopSpeed) velocity_ = {};
    if (velocity_ == Vec2{}) cameToRest();
}

}  // namespace ze
