// Test-only natives for the JVM test: drive the game's frames and report its
// state. They reach the engine and the game through the game's own library.
#include <jni.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bridge/comman_bridge.h"
#include "engine/core/app/application.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "engine/core/scene/layer.h"
#include "state/state.h"

namespace {

// Held by the sink while it appends and by takeLog while it swaps, since bridge calls can also run
// on a thread of their own.
std::mutex logMutex;
std::vector<std::string> logLines;

// The same path the Java side spells with escapes, written here in UTF-8.
const std::string kSharePath = std::string("/tmp/zen \xC3\xBC" "bung/\xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80 nul") +
                               std::string(1, '\0') + "end.png";

// Copies the characters before releasing them, as the pointer is invalid afterwards. JNI hands out
// modified UTF-8, where an embedded NUL is two non-zero bytes, so such a string is not cut short.
std::string text(JNIEnv* env, jstring s) {
    const char* chars = env->GetStringUTFChars(s, nullptr);
    std::string copy = chars ? chars : "";
    env->ReleaseStringUTFChars(s, chars);
    return copy;
}

void callBridge(const std::string& operation) {
    static const std::map<std::string, std::function<void()>> operations = {
        {"loadBannerAd", CommanBridge::loadBannerAd},
        {"showBannerAd", CommanBridge::showBannerAd},
        {"hideBannerAd", CommanBridge::hideBannerAd},
        {"showFullAd", CommanBridge::showFullAd},
        {"showExitDialog", CommanBridge::showExitDialog},
        {"showLoadingBar", CommanBridge::showLoadingBar},
        {"openShareSheet", [] { CommanBridge::openShareSheet(kSharePath); }},
    };
    // An unknown name calls nothing and reports nothing.
    if (auto it = operations.find(operation); it != operations.end()) it->second();
}

ze::Scene* scene() { return ze::Engine::get().director().runningScene(); }

}  // namespace

extern "C" {

// The sink goes in first so that lines logged during launch are kept, and the writable directory
// is set before onLaunch runs. One frame is then ticked, and the result tells whether a scene is
// running after it.
JNIEXPORT jboolean JNICALL Java_zen_jnitest_JniHostTest_launch(JNIEnv* env, jclass, jstring dataDir) {
    ze::trace::setSink([](std::string_view channel, std::string_view line) {
        if (channel != "log") return;
        std::lock_guard lock(logMutex);
        // Stores an owned string, because takeLog reads the line long after this call has
        // returned.
        logLines.emplace_back(line);
    });
    ze::Engine::get().files().setWritableDirectory(text(env, dataDir) + "/");
    ze::Application* app = ze::Application::instance();
    if (!app || !app->onLaunch()) return JNI_FALSE;
    ze::Engine::get().director().tick(1.0 / 60);
    return scene() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_zen_jnitest_JniHostTest_frames(JNIEnv*, jclass, jint n) {
    // Simulated time: 60 frames make one second however fast the loop runs, and a count of zero or
    // less ticks nothing.
    for (jint i = 0; i < n; ++i) ze::Engine::get().director().tick(1.0 / 60);
}

JNIEXPORT jfloat JNICALL Java_zen_jnitest_JniHostTest_sceneScaleY(JNIEnv*, jclass) { return scene()->scaleY(); }

JNIEXPORT jfloat JNICALL Java_zen_jnitest_JniHostTest_sceneTopEdge(JNIEnv*, jclass) {
    return scene()->boundingBox().maxY();
}

JNIEXPORT jfloat JNICALL Java_zen_jnitest_JniHostTest_storedFloat(JNIEnv* env, jclass, jstring key) {
    return ze::Engine::get().store().getFloat(text(env, key), -1);
}

JNIEXPORT jboolean JNICALL Java_zen_jnitest_JniHostTest_isShareRunning(JNIEnv*, jclass) {
    return isShareRunning ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_zen_jnitest_JniHostTest_setShareRunning(JNIEnv*, jclass, jboolean running) {
    isShareRunning = running == JNI_TRUE;
}

// Drains the log: a second call returns only the lines logged since the first.
JNIEXPORT jobjectArray JNICALL Java_zen_jnitest_JniHostTest_takeLog(JNIEnv* env, jclass) {
    std::vector<std::string> lines;
    {
        std::lock_guard lock(logMutex);
        // The swap keeps the lock short, so the JNI calls below run without blocking a thread that
        // logs.
        lines.swap(logLines);
    }
    jclass stringClass = env->FindClass("java/lang/String");
    jobjectArray out = env->NewObjectArray(static_cast<jsize>(lines.size()), stringClass, nullptr);
    for (size_t i = 0; i < lines.size(); ++i) {
        jstring line = env->NewStringUTF(lines[i].c_str());  // the game's log lines are ASCII
        env->SetObjectArrayElement(out, static_cast<jsize>(i), line);
        // Without this each line would hold a local reference until the method returns, and a long
        // log could fill the JVM's local reference table.
        env->DeleteLocalRef(line);
    }
    env->DeleteLocalRef(stringClass);
    return out;
}

JNIEXPORT void JNICALL Java_zen_jnitest_JniHostTest_callBridge(JNIEnv* env, jclass, jstring operation) {
    callBridge(text(env, operation));
}

JNIEXPORT void JNICALL Java_zen_jnitest_JniHostTest_callBridgeFromNativeThread(JNIEnv* env, jclass,
                                                                                jstring operation) {
    // The name is converted here, on the calling thread, because a JNIEnv is valid only on its own
    // thread. The new thread starts unattached to the JVM.
    std::thread native([name = text(env, operation)] { callBridge(name); });
    // Waits, so the operation has returned before Java goes on.
    native.join();
}

}  // extern "C"
