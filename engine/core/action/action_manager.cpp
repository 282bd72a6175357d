#include "engine/core/action/action_manager.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/action/interval.h"
#include "engine/core/base/ref.h"
#include "engine/core/scene/node.h"

namespace ze {

namespace {
struct Entry {
    ActionPtr action;
    bool stopped = false;
    bool fresh = true;  // added during this tick: first advance on the next one
};

struct Slot {
    Node* node = nullptr;
    std::vector<std::unique_ptr<Entry>> entries;
};
}  // namespace

// Slots are kept in the order nodes first got an action, so callbacks run in
// the same order on every run (traces must replay exactly).
struct ActionManager::Impl {
    std::vector<Slot> slots;
    std::unordered_map<const Node*, size_t> index;
    std::vector<std::unique_ptr<Entry>> graveyard;  // stopped while possibly running
    bool ticking = false;
    bool frameOpen = false;  // between beginFrame() and the end of tick()
    bool needsCompaction = false;

    Slot* find(const Node* node) {
        auto it = index.find(node);
        return it == index.end() ? nullptr : &slots[it->second];
    }

    void bury(Slot& slot, const std::function<bool(const Entry&)>& which) {
        for (auto& e : slot.entries) {
            if (e && !e->stopped && which(*e)) e->stopped = true;
        }
        needsCompaction = true;
        if (!ticking) compact();
    }

    void compact() {
        size_t out = 0;
        index.clear();
        for (size_t i = 0; i < slots.size(); ++i) {
            Slot& s = slots[i];
            auto& es = s.entries;
            for (auto& e : es) {
                if (e && (e->stopped || s.node == nullptr)) graveyard.push_back(std::move(e));
            }
            es.erase(std::remove(es.begin(), es.end(), nullptr), es.end());
            if (s.node == nullptr || es.empty()) continue;
            if (out != i) slots[out] = std::move(s);
            index[slots[out].node] = out;
            ++out;
        }
        slots.resize(out);
        needsCompaction = false;
        if (!ticking) graveyard.clear();
    }

    void advanceSlot(size_t slotIndex, double dt) {
        Node* node = slots[slotIndex].node;
        if (node == nullptr || !node->isRunning()) return;
        RefPtr<Node> keep(node);  // a callback may remove (and release) the node
        const size_t n = slots[slotIndex].entries.size();
        for (size_t i = 0; i < n; ++i) {
            // The vector may grow during a callback: index again each time.
            Entry* e = slots[slotIndex].entries[i].get();
            if (e == nullptr || e->stopped || e->fresh) continue;
            detail::setAbortFlag(&e->stopped);
            e->action->advance(dt);
            detail::setAbortFlag(nullptr);
            if (!e->stopped && e->action->isDone()) {
                e->stopped = true;
                needsCompaction = true;
            }
            if (slots[slotIndex].node != node) return;
        }
    }
};

ActionManager::ActionManager() : impl_(std::make_unique<Impl>()) {}
ActionManager::~ActionManager() = default;

void ActionManager::add(Node* node, ActionPtr action) {
    if (node == nullptr || !action) return;
    Slot* slot = impl_->find(node);
    if (slot == nullptr) {
        impl_->index[node] = impl_->slots.size();
        impl_->slots.push_back(Slot{node, {}});
        slot = &impl_->slots.back();
    }
    auto entry = std::make_unique<Entry>();
    entry->action = std::move(action);
    entry->fresh = impl_->ticking || impl_->frameOpen;
    entry->action->start(node);
    slot->entries.push_back(std::move(entry));
}

void ActionManager::removeAll(Node* node) {
    Slot* slot = impl_->find(node);
    if (slot == nullptr) return;
    // Orphan the slot: the node may be gone before the tick ends, and actions it
    // runs from now on start a fresh slot.
    slot->node = nullptr;
    impl_->index.erase(node);
    impl_->bury(*slot, [](const Entry&) { return true; });
}

void ActionManager::removeByTag(Node* node, int tag) {
    if (Slot* slot = impl_->find(node)) {
        bool first = true;
        impl_->bury(*slot, [&](const Entry& e) {
            if (!first || e.action->tag() != tag) return false;
            first = false;
            return true;
        });
    }
}

size_t ActionManager::count(const Node* node) const {
    Slot* slot = impl_->find(node);
    if (slot == nullptr) return 0;
    return size_t(std::count_if(slot->entries.begin(), slot->entries.end(),
                                [](const auto& e) { return e && !e->stopped; }));
}

void ActionManager::beginFrame() { impl_->frameOpen = true; }

void ActionManager::tick(double dt) {
    impl_->ticking = true;
    const size_t slotCount = impl_->slots.size();
    for (size_t i = 0; i < slotCount && i < impl_->slots.size(); ++i) impl_->advanceSlot(i, dt);
    for (auto& slot : impl_->slots) {
        for (auto& e : slot.entries) {
            if (e) e->fresh = false;
        }
    }
    impl_->ticking = false;
    impl_->frameOpen = false;
    if (impl_->needsCompaction) impl_->compact();
    impl_->graveyard.clear();
}

}  // namespace ze
