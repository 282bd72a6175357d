/*
 * Sets up the view, the frame interval and the first scene at launch, and stops and restarts the
 * director's animation when the app goes to the background and returns.
 */
#include "engine/demo/demo_app.h"

#include <memory>

#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "engine/demo/demo_layer.h"

namespace ze {

bool DemoApp::onLaunch() {
    Director& director = Engine::get().director();
    // A view that is already set is kept, and only its design resolution is changed.
    if (!director.view()) director.setView(std::make_unique<View>("Zenthora engine demo"));
    director.view()->setDesignResolution({768, 1024}, View::Policy::StretchToFill);
    director.setAnimationInterval(1.0 / 60);
    Scene* scene = DemoLayer::scene();
    if (!scene) return false;
    director.runWithScene(scene);
    return true;
}

void DemoApp::onBackground() {
    Engine::get().director().stopAnimation();
    debugLog("demo: background");
}

void DemoApp::onForeground() {
    Engine::get().director().startAnimation();
    debugLog("demo: foreground");
}

}  // namespace ze
