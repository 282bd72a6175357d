#include "engine/core/app/engine.h"

#include "engine/core/base/ref.h"

namespace ze {
namespace {

// Deliberately never destroyed at exit: nodes still alive then would call into a
// half-destroyed engine. reset() replaces it explicitly.
Engine* instance = nullptr;

}  // namespace

Engine::Engine() = default;

Engine& Engine::get() {
    if (!instance) instance = new Engine();
    return *instance;
}

void Engine::reset() {
    if (instance) {
        // Scenes end while their own services are still the current ones, so their
        // cleanup reaches the scheduler, actions and listeners that know them.
        instance->director().end();
        AutoreleasePool::get().drain();
    }
    Engine* old = instance;
    instance = new Engine();
    delete old;
    AutoreleasePool::get().drain();
}

}  // namespace ze
