#include "engine/core/base/ref.h"

#include <cassert>

namespace ze {

Ref::~Ref() = default;

void Ref::release() {
    assert(refs_ > 0 && "release() on an object with no reference left: a retain is missing");
    if (--refs_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::get().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::get() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) {
    if (object) objects_.push_back(object);
}

void AutoreleasePool::drain() {
    // Indexing (not iterators) because a destructor may auto-release new objects,
    // which land at the end of the same vector and are released in this pass too.
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->release();
    objects_.clear();
}

}  // namespace ze
