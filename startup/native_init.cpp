#include "startup/native_init.h"

#include "engine/core/base/log.h"
#include "startup/game_app.h"

ze::Application* nativeAppInit(void* jniEnv) {
    ze::platformLog("debug", "main", "native init: creating the game application%s",
                    jniEnv ? " (JNI)" : "");
    // An activity recreated in a living process initialises again: keep the one object.
    if (ze::Application* existing = ze::Application::instance()) {
        return existing;
    }
    return new GameApp();  // registered by the base class; never deleted
}
