#pragma once
// The scene-graph node: transform, draw order, opacity, children, and the
// timers, actions and input listeners that live and die with it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/base/ref.h"
#include "engine/core/math/geometry.h"

namespace ze {

class Action;
class DrawList;
class Scene;

// Default tag of a node nobody tagged. Games use small positive tags as markers,
// so the default stays out of their way.
inline constexpr int kTagNone = -1;

class Node : public Ref {
public:
    [[nodiscard]] static Node* create();
    ~Node() override;
    [[nodiscard]] virtual bool init() { return true; }

    // --- tree -------------------------------------------------------------
    // Adds a retained child. Equal local z-orders draw in order of addition.
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    // Containers that keep their children elsewhere (a scroll view's content) override this one.
    virtual void addChild(Node* child, int localZOrder, int tag);
    // Detaches, cancels the child's timers, actions and listeners (recursively) and releases it.
    void removeChild(Node* child);
    void removeFromParent();
    void removeAllChildren();
    [[nodiscard]] Node* parent() const { return parent_; }
    [[nodiscard]] const std::vector<Node*>& children() const { return children_; }
    [[nodiscard]] Node* childByTag(int tag) const;

    // --- transform --------------------------------------------------------
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    [[nodiscard]] Vec2 position() const { return position_; }
    // Fraction of the content size that sits at position(); default (0.5, 0.5).
    void setAnchorPoint(Vec2 a);
    [[nodiscard]] Vec2 anchorPoint() const { return anchor_; }
    // When set, the anchor only pivots rotation and scale; position() places the lower-left corner.
    void setIgnoreAnchorForPosition(bool ignore);
    [[nodiscard]] bool ignoresAnchorForPosition() const { return ignoreAnchor_; }
    void setScale(float s);
    void setScale(float sx, float sy);
    void setScaleX(float sx);
    void setScaleY(float sy);
    [[nodiscard]] float scaleX() const { return scaleX_; }
    [[nodiscard]] float scaleY() const { return scaleY_; }
    // Clockwise, in degrees.
    void setRotation(float degrees);
    [[nodiscard]] float rotation() const { return rotation_; }
    void setContentSize(Size s);
    [[nodiscard]] Size contentSize() const { return contentSize_; }

    [[nodiscard]] Affine nodeToParentTransform() const;
    [[nodiscard]] Affine nodeToWorldTransform() const;
    [[nodiscard]] Affine worldToNodeTransform() const;
    // Axis-aligned box of the node's content rectangle in its parent's space
    // (rotation, scale and anchor included). A node of scale 0 has a box of no extent.
    [[nodiscard]] Rect boundingBox() const;
    [[nodiscard]] Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    [[nodiscard]] Vec2 convertToWorldSpace(Vec2 nodePoint) const;

    // --- draw order and look ---------------------------------------------
    void setLocalZOrder(int z);
    [[nodiscard]] int localZOrder() const { return localZ_; }
    // Nodes of a lower global z-order draw beneath; the default is 0.
    void setGlobalZOrder(float z) { globalZ_ = z; }
    [[nodiscard]] float globalZOrder() const { return globalZ_; }
    void setVisible(bool v) { visible_ = v; }
    [[nodiscard]] bool isVisible() const { return visible_; }
    // 0..255; reading gives the current value, also in the middle of a fade.
    void setOpacity(uint8_t o) { opacity_ = o; }
    [[nodiscard]] uint8_t opacity() const { return opacity_; }
    // When on, children's drawn opacity is multiplied by this node's.
    void setCascadeOpacity(bool on) { cascadeOpacity_ = on; }
    [[nodiscard]] bool cascadesOpacity() const { return cascadeOpacity_; }
    void setTag(int t) { tag_ = t; }
    [[nodiscard]] int tag() const { return tag_; }
    void setName(std::string n) { name_ = std::move(n); }
    [[nodiscard]] const std::string& name() const { return name_; }

    // --- running scene ----------------------------------------------------
    [[nodiscard]] bool isRunning() const { return running_; }
    // True while the node's scene is the outgoing half of a transition: its timers are frozen.
    [[nodiscard]] bool isLeaving() const { return leaving_; }
    virtual void onEnter();
    virtual void onExit();
    // Marks this subtree as leaving (timers stop; actions and particles go on).
    void setLeaving(bool leaving);
    // Cancels timers, actions and listeners of this subtree.
    void cleanup();

    // --- actions ------------------------------------------------------------
    // Hands no pointer back: the action is freed when it ends. Stop one by its tag.
    void runAction(std::unique_ptr<Action> action);
    void stopAllActions();
    void stopActionByTag(int tag);
    [[nodiscard]] size_t numberOfRunningActions() const;

    // --- keyed timers -------------------------------------------------------
    // One-shot after delay seconds. Re-arming a pending key leaves that call unchanged.
    void scheduleOnce(std::function<void()> fn, float delay, std::string_view key);
    // Every interval seconds until cancelled (interval 0: every frame).
    void schedule(std::function<void()> fn, float interval, std::string_view key);
    void unschedule(std::string_view key);
    [[nodiscard]] bool isScheduled(std::string_view key) const;
    void unscheduleAll();
    // Per-frame update hook for nodes that animate themselves (particles, scroll inertia).
    // Unlike timers it keeps running on a leaving scene.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }

    // --- drawing ------------------------------------------------------------
    // Emits this node's own quads; children are visited by the engine.
    virtual void draw(DrawList& out, const Affine& world, uint8_t displayedOpacity);
    // The kind word and details printed by the scene dump ("sprite", "menu", ...).
    [[nodiscard]] virtual std::string describeKind() const { return "node"; }
    [[nodiscard]] virtual std::string describeFile() const { return {}; }
    // Children ordered for drawing: local z, then order of addition.
    void sortChildren();
    [[nodiscard]] uint64_t orderOfArrival() const { return arrival_; }

    // Draws the subtree into `out` (used by the director and by off-screen captures).
    virtual void visit(DrawList& out, const Affine& parentWorld, uint8_t parentOpacity);

protected:
    Node();

private:
    void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanupChild);

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    bool childrenSorted_ = true;

    Vec2 position_;
    Vec2 anchor_{0.5f, 0.5f};
    bool ignoreAnchor_ = false;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    Size contentSize_;
    // nodeToParentTransform() of the values above, made again only after one changes.
    mutable Affine toParent_;
    mutable bool toParentDirty_ = true;

    int localZ_ = 0;
    float globalZ_ = 0;
    uint64_t arrival_ = 0;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    int tag_ = kTagNone;
    std::string name_;

    bool running_ = false;
    bool leaving_ = false;
};

}  // namespace ze
