/*
 * Turns a class path, method name and signature into an object that calls that static Java method.
 * setJavaVm() has to run first: until then currentEnv() gives nullptr and find() finds nothing.
 * find() takes the calling thread's environment, loads the class, looks up the method id and hands
 * both to a JniMethod. A Java exception raised on the way is cleared before the code goes on, so a
 * failed look-up ends as nullptr and a failed call as a log line.
 */
#include "hosts/android/jni_lookup.h"

#include <atomic>
#include <string>

#include "bridge/modified_utf8.h"
#include "engine/core/base/log.h"

namespace zen_jni {
namespace {

std::atomic<JavaVM*> gVm{nullptr};

// Detaches a thread that currentEnv() attached, when the thread ends.
struct AttachedThread {
    // Stays null on a thread that was attached already, so the destructor leaves Java's own
    // threads attached.
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) {
            vm->DetachCurrentThread();
        }
    }
};
thread_local AttachedThread tAttached;

// Clears a pending Java exception; true when there was one.
bool clearException(JNIEnv* env) {
    // JNI permits hardly any calls while an exception is pending, so this has to come before the
    // next ordinary one.
    if (!env->ExceptionCheck()) {
        return false;
    }
    env->ExceptionClear();
    return true;
}

std::string text(std::string_view s) { return std::string(s); }

// Bound to the thread that called find(): env_ and the local reference class_ are valid only
// there, so call it and destroy it there.
class JniMethod final : public ze::HostMethod {
public:
    JniMethod(JNIEnv* env, jclass cls, jmethodID id, std::string name)
        : env_(env), class_(cls), id_(id), name_(std::move(name)) {}
    ~JniMethod() override { env_->DeleteLocalRef(class_); }

    void callVoid() override {
        env_->CallStaticVoidMethod(class_, id_);
        reportThrown();
    }

    void callVoid(const std::string& utf8Argument) override {
        // NewStringUTF reads modified UTF-8, in which a character beyond U+FFFF takes six bytes,
        // not four.
        jstring argument = env_->NewStringUTF(toModifiedUtf8(utf8Argument).c_str());
        if (!argument) {
            clearException(env_);
            ze::platformLog("error", "host", "host method %s: out of memory making its text argument",
                            name_.c_str());
            return;
        }
        env_->CallStaticVoidMethod(class_, id_, argument);
        env_->DeleteLocalRef(argument);
        reportThrown();
    }

private:
    void reportThrown() {
        if (clearException(env_)) {
            ze::platformLog("error", "host", "host method %s threw an exception; the game goes on",
                            name_.c_str());
        }
    }

    JNIEnv* env_;
    jclass class_;
    jmethodID id_;
    std::string name_;
};

}  // namespace

void setJavaVm(JavaVM* vm) { gVm.store(vm); }

JavaVM* javaVm() { return gVm.load(); }

JNIEnv* currentEnv() {
    JavaVM* vm = javaVm();
    if (!vm) {
        return nullptr;
    }
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK) {
        return static_cast<JNIEnv*>(env);
    }
    JavaVMAttachArgs args{JNI_VERSION_1_6, const_cast<char*>("zenthora host call"), nullptr};
    if (vm->AttachCurrentThread(&env, &args) != JNI_OK) {
        ze::platformLog("error", "host", "cannot attach this thread to the Java VM; the host call is skipped");
        return nullptr;
    }
    // Set only once this code has attached the thread itself; that arms the detach at thread end.
    tAttached.vm = vm;
    return static_cast<JNIEnv*>(env);
}

JniMethodLookup::JniMethodLookup(JNIEnv* env, jobject classLoader) {
    // A local reference would die with the native call that brought it; the global one lasts until
    // the destructor.
    classLoader_ = env->NewGlobalRef(classLoader);
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    loadClassMethod_ = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    env->DeleteLocalRef(loaderClass);
}

JniMethodLookup::~JniMethodLookup() {
    if (JNIEnv* env = currentEnv(); env && classLoader_) {
        env->DeleteGlobalRef(classLoader_);
    }
}

jclass JniMethodLookup::loadClass(JNIEnv* env, std::string_view classPath) {
    std::string dotted = text(classPath);
    // ClassLoader.loadClass wants dots: org/example/Host becomes org.example.Host.
    for (char& c : dotted) {
        if (c == '/') c = '.';
    }
    jstring name = env->NewStringUTF(toModifiedUtf8(dotted).c_str());
    if (!name) {
        clearException(env);
        return nullptr;
    }
    auto cls = static_cast<jclass>(env->CallObjectMethod(classLoader_, loadClassMethod_, name));
    env->DeleteLocalRef(name);
    if (clearException(env) || !cls) {
        ze::platformLog("error", "host", "host class %s not found; check ZEN_APP_ACTIVITY_CLASS",
                        dotted.c_str());
        return nullptr;
    }
    return cls;
}

std::unique_ptr<ze::HostMethod> JniMethodLookup::find(std::string_view classPath, std::string_view method,
                                                      std::string_view signature) {
    JNIEnv* env = currentEnv();
    if (!env || !classLoader_ || !loadClassMethod_) {
        return nullptr;
    }
    jclass cls = loadClass(env, classPath);
    if (!cls) {
        return nullptr;
    }
    const std::string name = text(method), sig = text(signature);
    jmethodID id = env->GetStaticMethodID(cls, name.c_str(), sig.c_str());
    if (clearException(env) || !id) {
        ze::platformLog("error", "host", "host method %s%s not found on %s; the call is skipped", name.c_str(),
                        sig.c_str(), text(classPath).c_str());
        // Until a JniMethod takes cls over, this function has to release it.
        env->DeleteLocalRef(cls);
        return nullptr;
    }
    return std::make_unique<JniMethod>(env, cls, id, name);
}

}  // namespace zen_jni
