#include "state/settings.h"

#include "engine/core/app/engine.h"
#include "engine/core/app/runtime_options.h"

namespace settings {
namespace {

int heldFlushes = 0;  // FlushOnce objects alive

void flushUnlessHeld() {
    if (heldFlushes == 0) (void)ze::Engine::get().store().flush();
}

}  // namespace

void openStore() {
    auto& engine = ze::Engine::get();
    if (engine.store().path().empty()) {
        engine.store().open(engine.files().writableDirectory() + ze::kStoreFileName);
    }
}

// A refused flush is reported by the store in its own log line; the value stays
// in memory and the game goes on.
void writeBool(const char* key, bool value) {
    auto& store = ze::Engine::get().store();
    store.setBool(key, value);
    flushUnlessHeld();
}

void writeFloat(const char* key, float value) {
    auto& store = ze::Engine::get().store();
    store.setFloat(key, value);
    flushUnlessHeld();
}

void keepFloat(const char* key, float value) { ze::Engine::get().store().setFloat(key, value); }

void save() { flushUnlessHeld(); }

FlushOnce::FlushOnce() { ++heldFlushes; }

FlushOnce::~FlushOnce() {
    --heldFlushes;
    flushUnlessHeld();
}

}  // namespace settings
