/*
 * Keeps the scene tree, places its nodes and walks it for drawing. A parent holds one reference to
 * each child from insertChild() until detachChild() or its own destructor, and running and leaving
 * states are passed down the tree as children come and go. Transforms are cached per node and
 * remade when a setter marks them dirty, while the child list is sorted lazily on the next visit.
 * Timers, actions and listeners are kept by the director's services under the node's pointer, so
 * cleanup() and the destructor must cancel them there.
 */
#include "engine/core/scene/node.h"

#include <algorithm>

#include "engine/core/action/action_manager.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "engine/core/input/events.h"
#include "engine/core/render/draw_list.h"
#include "engine/core/scene/draw_order.h"
#include "engine/core/sched/scheduler.h"

namespace ze {
namespace {

// Stamps every insertion so children of equal local z keep the order they were added in.
uint64_t nextArrival = 0;

Director& director() { return Engine::get().director(); }

// Multiplies two opacities as fractions of 255, rounded to nearest: 128 and 3 give (384 + 127) /
// 255 = 2, and 255 leaves the other value unchanged. The product is formed as unsigned because it
// does not fit in a byte.
uint8_t multiplyOpacity(uint8_t a, uint8_t b) { return uint8_t((unsigned(a) * b + 127) / 255); }

// Children are visited over a retained snapshot so a callback that adds or
// removes siblings cannot invalidate the walk or free a node mid-call.
template <class Fn>
void forEachChildSafely(const std::vector<Node*>& children, Fn&& fn) {
    std::vector<RefPtr<Node>> snapshot;
    snapshot.reserve(children.size());
    for (Node* c : children) snapshot.emplace_back(c);
    for (const RefPtr<Node>& c : snapshot) fn(c.get());
}

}  // namespace

Node::Node() = default;

Node* Node::create() {
    Node* node = new Node();
    if (!node->init()) {
        // A new node starts with one reference owned by its creator; releasing it here frees the
        // node whose init() failed.
        node->release();
        return nullptr;
    }
    node->autorelease();
    return node;
}

Node::~Node() {
    // A node that never reached a scene may still have timers, actions or
    // listeners registered; they must not outlive it.
    Director& d = director();
    d.scheduler().removeNode(this);
    d.actionManager().removeAll(this);
    d.eventDispatcher().removeListenersFor(this);
    for (Node* child : children_) {
        // A child may outlive its parent if someone else retains it, so its parent pointer must
        // not be left dangling.
        child->parent_ = nullptr;
        child->release();
    }
}

// --- tree -------------------------------------------------------------------

void Node::addChild(Node* child) {
    if (child) addChild(child, child->localZ_, child->tag_);
}

void Node::addChild(Node* child, int localZOrder) {
    if (child) addChild(child, localZOrder, child->tag_);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        notice("addChild: the child is null (did its factory fail?); nothing added");
        return;
    }
    if (child == this || child->parent_) {
        notice("addChild: the node already has a parent; remove it from there first");
        return;
    }
    child->tag_ = tag;
    insertChild(child, localZOrder);
    // The leaving mark goes on before onEnter(), so code run on entry already sees the right
    // isLeaving().
    if (leaving_) child->setLeaving(true);
    if (running_) child->onEnter();
}

void Node::insertChild(Node* child, int z) {
    child->retain();
    child->parent_ = this;
    child->localZ_ = z;
    // The stamp is renewed on each insertion: a child removed and added again goes behind its
    // siblings of equal z in the sort, and so draws above them.
    child->arrival_ = ++nextArrival;
    children_.push_back(child);
    childrenSorted_ = false;
}

void Node::removeChild(Node* child) {
    if (!child || child->parent_ != this) return;
    detachChild(child, true);
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

void Node::removeAllChildren() {
    while (!children_.empty()) detachChild(children_.back(), true);
}

void Node::detachChild(Node* child, bool cleanupChild) {
    // Keeps the child alive through the calls below, even if its onExit() makes others drop their
    // references.
    RefPtr<Node> keep(child);
    if (child->running_) child->onExit();
    // Runs after onExit(), so timers, actions or listeners registered during the exit are
    // cancelled too.
    if (cleanupChild) child->cleanup();
    // onExit may have run game code that already took the child away.
    if (child->parent_ != this) return;
    // Searched for only now, since onExit() may have changed the list and moved the child's place
    // in it.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    child->parent_ = nullptr;
    child->release();
}

Node* Node::childByTag(int tag) const {
    // Looks at direct children, not deeper ones. With duplicate tags the first in the current list
    // order wins, and sorting can change that order.
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

// --- transform --------------------------------------------------------------

void Node::setPosition(Vec2 p) {
    position_ = p;
    toParentDirty_ = true;
}
void Node::setAnchorPoint(Vec2 a) {
    anchor_ = a;
    toParentDirty_ = true;
}
void Node::setIgnoreAnchorForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    toParentDirty_ = true;
}
void Node::setScale(float s) { setScale(s, s); }
void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
    toParentDirty_ = true;
}
void Node::setScaleX(float sx) { setScale(sx, scaleY_); }
void Node::setScaleY(float sy) { setScale(scaleX_, sy); }
void Node::setRotation(float degrees) {
    rotation_ = degrees;
    toParentDirty_ = true;
}
void Node::setContentSize(Size s) {
    contentSize_ = s;
    toParentDirty_ = true;
}

Affine Node::nodeToParentTransform() const {
    // The cache covers this node's own values alone, so a moved parent need not mark its children
    // dirty.
    if (!toParentDirty_) return toParent_;
    const Vec2 pivot{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // With the anchor ignored for position, position() is where the lower-left corner
    // lands; the anchor still pivots rotation and scale.
    const Vec2 origin = ignoreAnchor_ ? position_ + pivot : position_;
    // Applied right to left: the pivot goes to the origin, then come scale, rotation and the move
    // into place. A 100x40 node with anchor (0.5, 0.5), scale 2 and position (200, 100) has its
    // lower-left corner at (200 - 100, 100 - 40) = (100, 60).
    toParent_ = Affine::translation(origin.x, origin.y) * Affine::rotationDegrees(rotation_) *
                Affine::scaling(scaleX_, scaleY_) * Affine::translation(-pivot.x, -pivot.y);
    toParentDirty_ = false;
    return toParent_;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // Each ancestor's matrix goes on the left, so a point passes through the nearest parent first.
    // The result is not cached, and each call walks up to the root.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Affine Node::worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyRect({0, 0, contentSize_.width, contentSize_.height});
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

// --- draw order -------------------------------------------------------------

void Node::setLocalZOrder(int z) {
    if (z == localZ_) return;
    localZ_ = z;
    // The order belongs to the parent's list, so the flag is cleared there; the sort waits for the
    // next sortChildren().
    if (parent_) parent_->childrenSorted_ = false;
}

void Node::sortChildren() {
    if (childrenSorted_) return;
    // std::sort does not keep equal elements in order, so the comparison itself has to settle ties
    // between equal z-orders.
    std::sort(children_.begin(), children_.end(), [](const Node* l, const Node* r) { return drawsBeforeSibling(*l, *r); });
    childrenSorted_ = true;
}

void Node::draw(DrawList& out, const Affine& world, uint8_t displayedOpacity) {}

void Node::visit(DrawList& out, const Affine& parentWorld, uint8_t parentOpacity) {
    if (!visible_) return;
    const Affine world = parentWorld * nodeToParentTransform();
    const uint8_t displayed = multiplyOpacity(opacity_, parentOpacity);
    // Without cascading the children start again from 255, so this node's opacity, and what it
    // received from above, stops here.
    const uint8_t passed = cascadeOpacity_ ? displayed : uint8_t(255);
    sortChildren();
    size_t i = 0;
    // Children of negative z are drawn beneath the node itself and the rest above it. The loop
    // relies on the sort having put the negative ones first.
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i) children_[i]->visit(out, world, passed);
    draw(out, world, displayed);
    for (; i < children_.size(); ++i) children_[i]->visit(out, world, passed);
}

// --- running scene ------------------------------------------------------------

void Node::onEnter() {
    // Set before the children enter, so a child added by one of their callbacks enters at once
    // through addChild(). The running_ test below then keeps a child from entering twice.
    running_ = true;
    forEachChildSafely(children_, [this](Node* c) {
        if (c->parent_ == this && !c->running_) c->onEnter();
    });
}

void Node::onExit() {
    forEachChildSafely(children_, [this](Node* c) {
        // The snapshot may hold a child that an earlier sibling's exit has removed; the parent
        // test skips it.
        if (c->parent_ == this && c->running_) c->onExit();
    });
    // Cleared last, so the children still see a running parent while they exit.
    running_ = false;
}

void Node::setLeaving(bool leaving) {
    leaving_ = leaving;
    for (Node* c : children_) c->setLeaving(leaving);
}

void Node::cleanup() {
    Director& d = director();
    d.scheduler().removeNode(this);
    d.actionManager().removeAll(this);
    d.eventDispatcher().removeListenersFor(this);
    // Descends into the children but leaves the tree as it is: nothing is detached or released.
    for (Node* c : children_) c->cleanup();
}

// --- actions ----------------------------------------------------------------

void Node::runAction(std::unique_ptr<Action> action) {
    if (!action) {
        notice("runAction: the action is null; nothing runs");
        return;
    }
    director().actionManager().add(this, std::move(action));
}

void Node::stopAllActions() { director().actionManager().removeAll(this); }
void Node::stopActionByTag(int tag) { director().actionManager().removeByTag(this, tag); }
size_t Node::numberOfRunningActions() const { return director().actionManager().count(this); }

// --- timers -----------------------------------------------------------------

void Node::scheduleOnce(std::function<void()> fn, float delay, std::string_view key) {
    // The flag before the function tells a one-shot (false) from a repeating timer (true).
    director().scheduler().schedule(this, key, delay, false, std::move(fn));
}

void Node::schedule(std::function<void()> fn, float interval, std::string_view key) {
    director().scheduler().schedule(this, key, interval, true, std::move(fn));
}

void Node::unschedule(std::string_view key) { director().scheduler().unschedule(this, key); }
bool Node::isScheduled(std::string_view key) const { return director().scheduler().isScheduled(this, key); }
void Node::unscheduleAll() { director().scheduler().unscheduleAll(this); }
void Node::scheduleUpdate() { director().scheduler().scheduleUpdate(this); }
void Node::unscheduleUpdate() { director().scheduler().unscheduleUpdate(this); }

}  // namespace ze
