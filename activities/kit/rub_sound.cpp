/*
 * Starts a rub sound and locks out further ones until a timer on the owner node calls clear().
 */
#include "activities/kit/rub_sound.h"

#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "engine/core/scene/node.h"

namespace kit {

bool RubSound::rub() {
    if (owner_ == nullptr) {
        if (!warned_) ze::notice("rub sound \"%s\" has no timer owner: call attach(screen) in the screen's set-up", file_.c_str());
        warned_ = true;
        return false;
    }
    if (busy_) return false;
    busy_ = true;
    ze::Engine::get().audio().playEffect(file_, false, 1, 0, 1);
    // The callback holds this, so the RubSound must outlive the pending timer.
    owner_->scheduleOnce([this] { clear(); }, kRubSoundSeconds, kRubSoundKey);
    return true;
}

}  // namespace kit
