#include "bridge/comman_bridge.h"

#include <memory>

#include "engine/core/action/action.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "engine/core/scene/layer.h"
#include "state/state.h"

namespace {

struct HostCall {
    const char* method;
    const char* signature;
    const char* logLine;  // written after a made call; nullptr: none
};

constexpr HostCall kShowAd{"showAd", "()V", nullptr};
constexpr HostCall kHideAd{"hideAd", "()V", nullptr};
constexpr HostCall kInterstitial{"displayInterstitial", "()V", nullptr};
constexpr HostCall kExitPop{"showExitPop", "()V", "show exit pop"};
constexpr HostCall kLoadingBar{"showLoadingBar", "()V", "Loading..."};
constexpr HostCall kSharePhoto{"sharePhoto", "(Ljava/lang/String;)V", "SharePhoto"};

// Marks the running scene's view-scale action, so a newer report replaces it.
constexpr int kViewScaleActionTag = 0x5ca1e;

// A host without the method (or no host at all) skips the call silently:
// the look-up service has already said why in its own log.
void callHost(const HostCall& call, const std::string* argument = nullptr) {
    ze::MethodLookup* lookup = ze::Engine::get().methodLookup();
    if (!lookup) {
        return;
    }
    std::unique_ptr<ze::HostMethod> method = lookup->find(AppActivityClassName, call.method, call.signature);
    if (!method) {
        return;
    }
    if (argument) {
        method->callVoid(*argument);
    } else {
        method->callVoid();
    }
    method.reset();  // releases the class reference the look-up acquired
    if (call.logLine) {
        ze::debugLog("%s", call.logLine);
    }
}

}  // namespace

// The banner is the host's business; nothing needs to be asked at launch.
void CommanBridge::loadBannerAd() {}

void CommanBridge::showBannerAd() { callHost(kShowAd); }

void CommanBridge::hideBannerAd() { callHost(kHideAd); }

void CommanBridge::showFullAd() { callHost(kInterstitial); }

void CommanBridge::showExitDialog() { callHost(kExitPop); }

void CommanBridge::showLoadingBar() { callHost(kLoadingBar); }

void CommanBridge::openShareSheet(const std::string& path) { callHost(kSharePhoto, &path); }

void CommanBridge::resetViewScale1() {
    ze::Scene* scene = ze::Engine::get().director().runningScene();
    if (scene) {
        scene->stopActionByTag(kViewScaleActionTag);
        ze::ActionPtr squash = ze::act::scaleTo(1.0f, 1.0f, viewScaleRatio);
        squash->setTag(kViewScaleActionTag);
        scene->runAction(std::move(squash));
    }
}
