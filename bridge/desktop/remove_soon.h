#pragma once
#include "engine/core/app/engine.h"
#include "engine/core/scene/node.h"

namespace desktop {

// Takes a node off the overlay at the start of the next frame. Nodes close
// themselves from their own listeners, actions and timers; removing them there
// would pull the running handler out from under itself.
inline void removeSoon(ze::Node* node) {
    ze::Engine::get().director().postToMainThread([keep = ze::RefPtr<ze::Node>(node)] {
        if (keep->parent()) {
            keep->removeFromParent();
        }
    });
}

}  // namespace desktop
