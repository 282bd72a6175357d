// Entry points the Java side calls: the VM loading the library, the host
// activity's native initialisation and its two callbacks into the game.
#include <jni.h>

#include <memory>

#include "bridge/comman_bridge.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "hosts/android/jni_lookup.h"
#include "hosts/android/jni_names.h"
#include "startup/native_init.h"
#include "state/state.h"

namespace {

// The activity class's loader finds the host classes from any thread; FindClass
// on a thread the VM attached later would only see the system classes.
jobject activityClassLoader(JNIEnv* env) {
    jclass activity = env->FindClass(AppActivityClassName);
    if (!activity) {
        env->ExceptionClear();
        ze::platformLog("error", "host", "host activity class %s not found; host calls are skipped (check "
                        "ZEN_APP_ACTIVITY_CLASS)", AppActivityClassName);
        return nullptr;
    }
    jclass classClass = env->GetObjectClass(activity);
    jmethodID getLoader = env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = getLoader ? env->CallObjectMethod(activity, getLoader) : nullptr;
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        loader = nullptr;
    }
    env->DeleteLocalRef(classClass);
    env->DeleteLocalRef(activity);
    return loader;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    zen_jni::setJavaVm(vm);
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL ZEN_JNI_CLASS_NATIVE(nativeInit)(JNIEnv* env, jclass /*activity*/) {
    if (jobject loader = activityClassLoader(env)) {
        ze::Engine::get().setMethodLookup(std::make_unique<zen_jni::JniMethodLookup>(env, loader));
        env->DeleteLocalRef(loader);
    }
    nativeAppInit(env);
}

// The host may call these on any of its threads: the steps are queued for the
// game's main thread, which runs them at the start of its next frame.
JNIEXPORT void JNICALL ZEN_JNI_CLASS_NATIVE(resetViewScale)(JNIEnv* /*env*/, jobject /*activity*/, jfloat ratio) {
    postResetViewScale(ratio);
}

JNIEXPORT void JNICALL ZEN_JNI_CLASS_NATIVE(saveShareCallback)(JNIEnv* /*env*/, jobject /*activity*/) {
    postSaveShareCallback();
}

}  // extern "C"
