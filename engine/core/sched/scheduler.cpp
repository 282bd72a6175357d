#include "engine/core/sched/scheduler.h"

#include <algorithm>
#include <vector>

#include "engine/core/base/ref.h"
#include "engine/core/scene/node.h"

namespace ze {

namespace {
// Delays arrive as floats and frames step by 1/60 s: a tolerance far below one
// frame keeps a 0.1 s timer on its sixth frame instead of its seventh.
constexpr double kTimeEpsilon = 1e-4;

struct Timer {
    Node* node = nullptr;
    std::string key;
    double seconds = 0;
    double elapsed = 0;
    bool repeat = false;
    bool dead = false;
    bool fresh = true;  // armed during this tick: counts from the next one
    std::function<void()> fn;
};
}  // namespace

// Timers and updates are kept in the order they were armed, so callbacks run in
// the same order on every run.
struct Scheduler::Impl {
    std::vector<std::shared_ptr<Timer>> timers;
    std::vector<Node*> updates;  // nullptr marks a removed entry
    std::vector<std::shared_ptr<Timer>> due;  // reused every tick
    std::vector<Node*> updating;              // reused every tick
    bool ticking = false;

    Timer* find(const Node* node, std::string_view key) {
        for (auto& t : timers) {
            if (!t->dead && t->node == node && t->key == key) return t.get();
        }
        return nullptr;
    }

    void sweep() {
        timers.erase(std::remove_if(timers.begin(), timers.end(), [](const auto& t) { return t->dead; }),
                     timers.end());
        updates.erase(std::remove(updates.begin(), updates.end(), nullptr), updates.end());
    }

    void runUpdates(double dt) {
        updating.assign(updates.begin(), updates.end());
        for (Node* node : updating) {
            // Skip nodes unscheduled (and maybe freed) by an earlier update this frame.
            if (node == nullptr || std::find(updates.begin(), updates.end(), node) == updates.end()) continue;
            if (!node->isRunning()) continue;
            RefPtr<Node> keep(node);
            node->update(static_cast<float>(dt));
        }
    }

    void runTimers(double dt) {
        due.clear();
        for (auto& t : timers) {
            if (t->dead || t->fresh || !t->node->isRunning() || t->node->isLeaving()) continue;
            t->elapsed += dt;
            if (t->elapsed >= t->seconds - kTimeEpsilon) due.push_back(t);
        }
        for (auto& t : due) {
            if (t->dead) continue;  // cancelled by an earlier callback this frame
            Node* node = t->node;
            if (!node->isRunning() || node->isLeaving()) continue;
            RefPtr<Node> keep(node);
            if (t->repeat) {
                t->elapsed = t->seconds > 0 ? std::max(0.0, t->elapsed - t->seconds) : 0;
                auto fn = t->fn;  // the callback may cancel its own timer
                fn();
            } else {
                t->dead = true;  // re-arming the key inside the callback makes a new timer
                auto fn = std::move(t->fn);
                fn();
            }
        }
        due.clear();
    }
};

Scheduler::Scheduler() : impl_(std::make_unique<Impl>()) {}
Scheduler::~Scheduler() = default;

void Scheduler::schedule(Node* node, std::string_view key, float seconds, bool repeat, std::function<void()> fn) {
    if (node == nullptr || !fn) return;
    if (impl_->find(node, key) != nullptr) return;  // pending: that call stays as it is
    auto t = std::make_shared<Timer>();
    t->node = node;
    t->key = std::string(key);
    t->seconds = seconds < 0 ? 0 : seconds;
    t->repeat = repeat;
    t->fresh = impl_->ticking;
    t->fn = std::move(fn);
    impl_->timers.push_back(std::move(t));
}

void Scheduler::unschedule(Node* node, std::string_view key) {
    if (Timer* t = impl_->find(node, key)) {
        t->dead = true;
        t->fn = nullptr;
    }
    if (!impl_->ticking) impl_->sweep();
}

void Scheduler::unscheduleAll(Node* node) {
    for (auto& t : impl_->timers) {
        if (t->node == node) {
            t->dead = true;
            if (!impl_->ticking) t->fn = nullptr;
        }
    }
    if (!impl_->ticking) impl_->sweep();
}

bool Scheduler::isScheduled(const Node* node, std::string_view key) const { return impl_->find(node, key) != nullptr; }

void Scheduler::scheduleUpdate(Node* node) {
    if (node == nullptr) return;
    if (std::find(impl_->updates.begin(), impl_->updates.end(), node) == impl_->updates.end())
        impl_->updates.push_back(node);
}

void Scheduler::unscheduleUpdate(Node* node) {
    std::replace(impl_->updates.begin(), impl_->updates.end(), node, static_cast<Node*>(nullptr));
    if (!impl_->ticking) impl_->sweep();
}

void Scheduler::removeNode(Node* node) {
    unscheduleAll(node);
    unscheduleUpdate(node);
}

void Scheduler::tick(double dt) {
    impl_->ticking = true;
    impl_->runUpdates(dt);
    impl_->runTimers(dt);
    for (auto& t : impl_->timers) t->fresh = false;
    impl_->ticking = false;
    impl_->sweep();
}

size_t Scheduler::timerCount() const {
    return size_t(std::count_if(impl_->timers.begin(), impl_->timers.end(), [](const auto& t) { return !t->dead; }));
}

}  // namespace ze
