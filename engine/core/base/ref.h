#pragma once
// Intrusive reference counting for scene-graph objects.
//
// Factories hand back an auto-released object: it lives until the end of the
// current frame unless something retains it (adding a node to a parent does).
// The frame loop drains the pool once per frame.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace ze {

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() { ++refs_; }
    // Drops one reference; deletes the object when none is left.
    void release();
    // Hands one reference to the autorelease pool, released at the end of the frame.
    Ref* autorelease();
    [[nodiscard]] uint32_t referenceCount() const { return refs_; }

private:
    uint32_t refs_ = 1;
};

class AutoreleasePool {
public:
    static AutoreleasePool& get();
    void add(Ref* object);
    // Releases every object added since the last drain (also those added while draining).
    void drain();
    [[nodiscard]] size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

// A strong pointer for engine code that must keep a Ref alive across a call.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    explicit RefPtr(T* p) : p_(p) { if (p_) p_->retain(); }
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    RefPtr& operator=(RefPtr o) noexcept { std::swap(p_, o.p_); return *this; }
    ~RefPtr() { if (p_) p_->release(); }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& o) noexcept { std::swap(p_, o.p_); }

private:
    T* p_ = nullptr;
};

// Allocates a value-initialised (zero-filled) T, runs its init() and returns it
// auto-released, or destroys it and returns nullptr when init() fails.
template <class T, class... Args>
[[nodiscard]] T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (!object->init(static_cast<Args&&>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace ze
