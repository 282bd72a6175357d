/*
 * Keeps native functions in a map keyed by method name and signature and hands them out as
 * callable objects. find wraps a copy of the function, so a method found earlier still works after
 * remove or a new add under the same key.
 */
#include "engine/core/services/host.h"

#include "engine/core/base/log.h"

namespace ze {
namespace {

class NativeMethod final : public HostMethod {
public:
    explicit NativeMethod(NativeHost::Fn fn) : fn_(std::move(fn)) {}
    // Null tells the function that there was no argument; an empty string arrives as a valid
    // pointer.
    void callVoid() override { fn_(nullptr); }
    void callVoid(const std::string& utf8Argument) override { fn_(&utf8Argument); }

private:
    NativeHost::Fn fn_;
};

}  // namespace

void NativeHost::add(std::string method, std::string signature, Fn fn) {
    // Adding the same pair again replaces its function.
    methods_[{std::move(method), std::move(signature)}] = std::move(fn);
}

void NativeHost::remove(const std::string& method, const std::string& signature) {
    methods_.erase({method, signature});
}

std::unique_ptr<HostMethod> NativeHost::find(std::string_view classPath, std::string_view method,
                                             std::string_view signature) {
    const auto it = methods_.find({std::string(method), std::string(signature)});
    // An empty function counts as missing, since calling it would throw.
    if (it == methods_.end() || !it->second) {
        // The lengths are passed along because a string_view need not end in a null character.
        notice("host method %.*s%.*s not found on %.*s; the call is skipped", static_cast<int>(method.size()),
               method.data(), static_cast<int>(signature.size()), signature.data(),
               static_cast<int>(classPath.size()), classPath.data());
        return nullptr;
    }
    return std::make_unique<NativeMethod>(it->second);
}

}  // namespace ze
