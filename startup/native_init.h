#pragma once
// The native-initialisation entry. The host's start-up code calls it once, when
// the native library is initialised: the JNI library with its JNIEnv*, the
// desktop and script runs with nullptr. It creates the one GameApp, which the
// application base class registers; the object lives until the process ends.
#include "engine/core/app/application.h"

ze::Application* nativeAppInit(void* jniEnv);
