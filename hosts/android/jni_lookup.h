#pragma once
// The engine's method look-up service over a Java VM: static methods of the host
// classes, found through the application's class loader from any thread.
#include <jni.h>

#include "engine/core/services/host.h"

namespace zen_jni {

// The VM the library was loaded into (kept by JNI_OnLoad).
void setJavaVm(JavaVM* vm);
[[nodiscard]] JavaVM* javaVm();

// The calling thread's environment; a thread the VM does not know is attached
// first and detached again when it ends. nullptr without a VM.
[[nodiscard]] JNIEnv* currentEnv();

class JniMethodLookup final : public ze::MethodLookup {
public:
    // Takes a global reference to classLoader.
    JniMethodLookup(JNIEnv* env, jobject classLoader);
    ~JniMethodLookup() override;
    JniMethodLookup(const JniMethodLookup&) = delete;
    JniMethodLookup& operator=(const JniMethodLookup&) = delete;

    [[nodiscard]] std::unique_ptr<ze::HostMethod> find(std::string_view classPath, std::string_view method,
                                                       std::string_view signature) override;

private:
    [[nodiscard]] jclass loadClass(JNIEnv* env, std::string_view classPath);

    jobject classLoader_ = nullptr;
    jmethodID loadClassMethod_ = nullptr;
};

}  // namespace zen_jni
