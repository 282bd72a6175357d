#pragma once
// Runs the actions of all nodes, frame by frame. Actions of a node die with it;
// removing actions or the node itself from inside an action callback is safe.
#include <cstddef>
#include <memory>

#include "engine/core/action/action.h"

namespace ze {

class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    // Starts the action on node; it advances from the next tick on. The manager owns
    // it from here and frees it once it ends, so no pointer to it is handed back.
    void add(Node* node, ActionPtr action);
    // Opens a frame: actions added from now on (by timers, say) wait for the next
    // frame's tick, like those added during a tick, instead of advancing in this one.
    void beginFrame();
    void removeAll(Node* node);
    void removeByTag(Node* node, int tag);
    [[nodiscard]] size_t count(const Node* node) const;
    // Advances every action of running nodes by dt; finished ones are dropped.
    void tick(double dt);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace ze
