#pragma once
// Keyed timers and per-frame updates of nodes. Timers count only while their
// node is on stage (running) and not leaving; entries die with their node.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace ze {

class Node;

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    // repeat == false: once after `seconds`; true: every `seconds` (0: every frame).
    // Re-arming a key that is pending on the node leaves that timer unchanged.
    void schedule(Node* node, std::string_view key, float seconds, bool repeat, std::function<void()> fn);
    void unschedule(Node* node, std::string_view key);
    void unscheduleAll(Node* node);
    [[nodiscard]] bool isScheduled(const Node* node, std::string_view key) const;
    // Per-frame Node::update(dt) calls; these also run while the node is leaving.
    void scheduleUpdate(Node* node);
    void unscheduleUpdate(Node* node);
    // Forgets everything about a node (its cleanup calls this).
    void removeNode(Node* node);
    // Advances timers by dt and runs the ones due, in the order they were armed.
    // A timer or update whose node is removed meanwhile is not run.
    void tick(double dt);
    [[nodiscard]] size_t timerCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace ze
