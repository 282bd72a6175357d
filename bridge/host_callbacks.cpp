// The host's two callbacks into the game. The host may call from any thread;
// the steps touch the scene and the store, so they always run on the main thread.
#include "app/settings.h"
#include "app/state.h"
#include "bridge/comman_bridge.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"

void onResetViewScale(float ratio) {
    viewScaleRatio = ratio;
    settings::writeFloat(settings::kAdScaleRatio, ratio);
    CommanBridge::resetViewScale1();
    ze::debugLog("SCALE AD = %f", static_cast<double>(ratio));
}

void onSaveShareCallback() {
    isShareRunning = false;
    ze::debugLog("Share Done");
}

void postResetViewScale(float ratio) {
    ze::Engine::get().director().postToMainThread([ratio] { onResetViewScale(ratio); });
}

void postSaveShareCallback() { ze::Engine::get().director().postToMainThread([] { onSaveShareCallback(); }); }
