// The host's two callbacks into the game. The host may call from any thread;
// the steps touch the scene and the store, so they always run on the main thread.
#include <cmath>

#include "bridge/comman_bridge.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "state/settings.h"
#include "state/state.h"

void onResetViewScale(float ratio) {
    // The ratio only ever frees a strip at the bottom for a banner: anything else
    // (NaN, infinity, zero, growth) would leave the scene unusable for good.
    if (!(std::isfinite(ratio) && ratio > 0.0f && ratio <= 1.0f)) {
        ze::notice("view scale %g from the host ignored: a ratio must be above 0 and at most 1",
                   static_cast<double>(ratio));
        return;
    }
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
