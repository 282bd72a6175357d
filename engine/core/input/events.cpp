#include "engine/core/input/events.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "engine/core/base/ref.h"
#include "engine/core/scene/draw_order.h"
#include "engine/core/scene/layer.h"
#include "engine/core/scene/node.h"

namespace ze {

Vec2 Touch::location() const { return Engine::get().director().convertToGL(viewLocation); }
Vec2 Touch::previousLocation() const { return Engine::get().director().convertToGL(previousViewLocation); }
Vec2 Touch::startLocation() const { return Engine::get().director().convertToGL(startViewLocation); }

namespace {

enum class Kind { AllAtOnce, OneByOne, Keyboard };

struct Listener {
    ListenerId id = 0;
    Node* owner = nullptr;
    Kind kind = Kind::AllAtOnce;
    bool swallow = false;
    bool enabled = true;
    // Set when the listener is removed; a dispatch already under way skips it from then on.
    bool removed = false;
    TouchesHandlers all;
    TouchOneByOneHandlers one;
    KeyHandlers keys;
};

using ListenerPtr = std::shared_ptr<Listener>;

// A finger that is down, with the one-by-one listeners that claimed it.
struct ActiveTouch {
    std::shared_ptr<Touch> touch;
    std::vector<ListenerPtr> claimers;
    bool swallowed = false;
};

using ActivePtr = std::shared_ptr<ActiveTouch>;

// Where a listener's node is drawn. The overlay is drawn above the whole scene,
// whatever the global z-orders inside either.
struct Rank {
    int layer = 0;  // 0 the running scene, 1 the overlay above it
    DrawRank drawn;
};

bool drawnAbove(const Rank& a, const Rank& b) { return a.layer != b.layer ? a.layer > b.layer : drawnBefore(b.drawn, a.drawn); }

void rankLayer(Node* root, int layer, uint64_t& next, std::unordered_map<const Node*, Rank>& out) {
    if (root) rankSubtree(*root, next, [&](Node& node, DrawRank drawn) { out[&node] = Rank{layer, drawn}; });
}

bool mayHear(const Listener& l) { return !l.removed && l.enabled && l.owner->isRunning(); }

}  // namespace

struct EventDispatcher::Impl {
    std::vector<ListenerPtr> listeners;  // in order of registration
    std::vector<ActivePtr> touches;      // in the order the fingers went down
    ListenerId nextId = 1;
    // Bumped whenever the fingers down are forgotten, so a dispatch under way stops.
    uint64_t epoch = 0;

    ListenerId add(Node* owner, Kind kind, Listener proto) {
        if (!owner) {
            notice("input listener without an owner node ignored: pass the node the listener belongs to");
            return 0;
        }
        auto l = std::make_shared<Listener>(std::move(proto));
        l->id = nextId++;
        l->owner = owner;
        l->kind = kind;
        listeners.push_back(l);
        return l->id;
    }

    // Listeners of one kind whose owners are in the running scene or the overlay,
    // the one drawn on top first.
    std::vector<ListenerPtr> ordered(Kind kind) const {
        std::unordered_map<const Node*, Rank> ranks;
        uint64_t counter = 0;
        Director& director = Engine::get().director();
        rankLayer(director.runningScene(), 0, counter, ranks);
        rankLayer(director.overlay(), 1, counter, ranks);

        std::vector<std::pair<Rank, ListenerPtr>> found;
        for (const auto& l : listeners) {
            if (l->kind != kind || !l->enabled) continue;
            auto it = ranks.find(l->owner);
            if (it != ranks.end() && l->owner->isRunning()) found.emplace_back(it->second, l);
        }
        // Stable: listeners of one node keep their order of registration.
        std::stable_sort(found.begin(), found.end(),
                         [](const auto& a, const auto& b) { return drawnAbove(a.first, b.first); });
        std::vector<ListenerPtr> out;
        out.reserve(found.size());
        for (auto& f : found) out.push_back(std::move(f.second));
        return out;
    }

    ActivePtr moveFinger(int id, Vec2 viewPoint, std::function<void(Touch&)> TouchOneByOneHandlers::*one,
                         std::function<void(const std::vector<Touch*>&)> TouchesHandlers::*all);

    ActivePtr find(int id) const {
        for (const auto& a : touches)
            if (a->touch->id == id) return a;
        return nullptr;
    }

    // The touches multi-touch listeners see: every finger down that no swallowing listener holds.
    static std::vector<Touch*> visibleTouches(const std::vector<ActivePtr>& from) {
        std::vector<Touch*> out;
        for (const auto& a : from)
            if (!a->swallowed) out.push_back(a->touch.get());
        return out;
    }

    // Calls fn(listener) for each listener that may still hear, keeping its owner
    // alive meanwhile. Stops when the fingers down were forgotten during the walk.
    template <class Fn>
    void each(const std::vector<ListenerPtr>& list, Fn&& fn) {
        const uint64_t start = epoch;
        for (const auto& l : list) {
            if (epoch != start) return;
            if (!mayHear(*l)) continue;
            RefPtr<Node> keep(l->owner);
            fn(*l);
        }
    }

    void toAllAtOnce(const std::vector<ListenerPtr>& list, const std::vector<ActivePtr>& fingers,
                     std::function<void(const std::vector<Touch*>&)> TouchesHandlers::*which) {
        if (list.empty()) return;
        const auto current = visibleTouches(fingers);
        if (current.empty()) return;
        // Keep the touches alive even if a handler forgets them.
        const std::vector<ActivePtr> hold = fingers;
        each(list, [&](Listener& l) {
            if (l.all.*which) (l.all.*which)(current);
        });
    }

    void toClaimers(const ActivePtr& a, std::function<void(Touch&)> TouchOneByOneHandlers::*which) {
        auto claimers = a->claimers;  // a handler may change the list
        each(claimers, [&](Listener& l) {
            if (l.one.*which) (l.one.*which)(*a->touch);
        });
    }

    void remove(const ActivePtr& a) {
        auto it = std::find(touches.begin(), touches.end(), a);
        if (it != touches.end()) touches.erase(it);
    }

    // Forgets every finger first, so a handler that cancels again finds nothing left.
    void cancelAll() {
        if (touches.empty()) return;
        const std::vector<ActivePtr> gone = std::move(touches);
        touches.clear();
        ++epoch;
        const auto list = ordered(Kind::AllAtOnce);
        for (const auto& a : gone) toClaimers(a, &TouchOneByOneHandlers::cancelled);
        toAllAtOnce(list, gone, &TouchesHandlers::cancelled);
    }
};

EventDispatcher::EventDispatcher() : impl_(std::make_unique<Impl>()) {}
EventDispatcher::~EventDispatcher() = default;

ListenerId EventDispatcher::addTouchAllAtOnce(Node* owner, TouchesHandlers handlers) {
    Listener l;
    l.all = std::move(handlers);
    return impl_->add(owner, Kind::AllAtOnce, std::move(l));
}

ListenerId EventDispatcher::addTouchOneByOne(Node* owner, TouchOneByOneHandlers handlers, bool swallow) {
    Listener l;
    l.one = std::move(handlers);
    l.swallow = swallow;
    return impl_->add(owner, Kind::OneByOne, std::move(l));
}

ListenerId EventDispatcher::addKeyboard(Node* owner, KeyHandlers handlers, bool swallow) {
    Listener l;
    l.keys = std::move(handlers);
    l.swallow = swallow;
    return impl_->add(owner, Kind::Keyboard, std::move(l));
}

void EventDispatcher::removeListener(ListenerId id) {
    auto& ls = impl_->listeners;
    auto it = std::find_if(ls.begin(), ls.end(), [id](const ListenerPtr& l) { return l->id == id; });
    if (it == ls.end()) return;
    (*it)->removed = true;
    ls.erase(it);
}

void EventDispatcher::removeListenersFor(const Node* owner) {
    auto& ls = impl_->listeners;
    std::erase_if(ls, [owner](const ListenerPtr& l) {
        if (l->owner != owner) return false;
        l->removed = true;
        return true;
    });
}

void EventDispatcher::setListenerEnabled(ListenerId id, bool enabled) {
    for (const auto& l : impl_->listeners)
        if (l->id == id) l->enabled = enabled;
}

size_t EventDispatcher::listenerCount() const { return impl_->listeners.size(); }
size_t EventDispatcher::activeTouchCount() const { return impl_->touches.size(); }

void EventDispatcher::touchDown(int id, Vec2 viewPoint) {
    if (paused_ || impl_->find(id)) return;
    auto a = std::make_shared<ActiveTouch>();
    a->touch = std::make_shared<Touch>();
    a->touch->id = id;
    a->touch->viewLocation = a->touch->previousViewLocation = a->touch->startViewLocation = viewPoint;
    impl_->touches.push_back(a);

    // Listeners added while this touch is dispatched hear from its next event on.
    const auto oneByOne = impl_->ordered(Kind::OneByOne);
    const auto allAtOnce = impl_->ordered(Kind::AllAtOnce);
    // One-by-one listeners first, top to bottom, until one that swallows claims the touch.
    const uint64_t start = impl_->epoch;
    for (const auto& l : oneByOne) {
        if (impl_->epoch != start) return;
        if (!mayHear(*l) || !l->one.began) continue;
        RefPtr<Node> keep(l->owner);
        if (!l->one.began(*a->touch)) continue;
        a->claimers.push_back(l);
        if (l->swallow) {
            a->swallowed = true;
            return;
        }
    }
    if (impl_->epoch == start) impl_->toAllAtOnce(allAtOnce, impl_->touches, &TouchesHandlers::began);
}

// Moves a finger that is down and tells its claimers, then (unless swallowed) the
// multi-touch listeners. Returns the finger, or nothing when it is not down.
ActivePtr EventDispatcher::Impl::moveFinger(
    int id, Vec2 viewPoint, std::function<void(Touch&)> TouchOneByOneHandlers::*one,
    std::function<void(const std::vector<Touch*>&)> TouchesHandlers::*all) {
    ActivePtr a = find(id);
    if (!a) return nullptr;
    a->touch->previousViewLocation = a->touch->viewLocation;
    a->touch->viewLocation = viewPoint;
    const auto allAtOnce = a->swallowed ? std::vector<ListenerPtr>{} : ordered(Kind::AllAtOnce);
    const uint64_t start = epoch;
    toClaimers(a, one);
    if (!a->swallowed && epoch == start) toAllAtOnce(allAtOnce, touches, all);
    return a;
}

void EventDispatcher::touchMove(int id, Vec2 viewPoint) {
    if (paused_) return;
    impl_->moveFinger(id, viewPoint, &TouchOneByOneHandlers::moved, &TouchesHandlers::moved);
}

void EventDispatcher::touchUp(int id, Vec2 viewPoint) {
    if (paused_) return;
    // The lifted finger is still in the list multi-touch listeners get, at its last position.
    if (auto a = impl_->moveFinger(id, viewPoint, &TouchOneByOneHandlers::ended, &TouchesHandlers::ended))
        impl_->remove(a);
}

void EventDispatcher::touchCancelAll() { impl_->cancelAll(); }

void EventDispatcher::keyPressed(KeyCode key) {
    if (paused_) return;
    bool swallowed = false;
    impl_->each(impl_->ordered(Kind::Keyboard), [key, &swallowed](Listener& l) {
        if (swallowed) return;
        if (l.keys.pressed) l.keys.pressed(key);
        swallowed = l.swallow;
    });
}

void EventDispatcher::keyReleased(KeyCode key) {
    if (paused_) return;
    bool swallowed = false;
    impl_->each(impl_->ordered(Kind::Keyboard), [key, &swallowed](Listener& l) {
        if (swallowed) return;
        if (l.keys.released) l.keys.released(key);
        swallowed = l.swallow;
    });
}

void EventDispatcher::setPaused(bool paused) {
    // Fingers down when input stops are cancelled, so a press begun before a scene
    // change can never end on the next scene.
    if (paused) impl_->cancelAll();
    paused_ = paused;
}

}  // namespace ze
