#pragma once
// Method look-up for the host bridge: find a static method of the host by
// class path, name and signature, then call it. The JNI implementation talks to
// a Java VM; native hosts (desktop, script runner) register functions here.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

namespace ze {

class HostMethod {
public:
    virtual ~HostMethod() = default;  // releases what the look-up acquired
    virtual void callVoid() = 0;
    virtual void callVoid(const std::string& utf8Argument) = 0;
};

class MethodLookup {
public:
    virtual ~MethodLookup() = default;
    // Nothing when the class or method is missing (the look-up logs why).
    [[nodiscard]] virtual std::unique_ptr<HostMethod> find(std::string_view classPath, std::string_view method,
                                                           std::string_view signature) = 0;
};

// A host made of native functions, keyed by method name and signature (any class path).
class NativeHost : public MethodLookup {
public:
    using Fn = std::function<void(const std::string* argument)>;
    void add(std::string method, std::string signature, Fn fn);
    void remove(const std::string& method, const std::string& signature);
    [[nodiscard]] std::unique_ptr<HostMethod> find(std::string_view classPath, std::string_view method,
                                                   std::string_view signature) override;

private:
    std::map<std::pair<std::string, std::string>, Fn> methods_;
};

}  // namespace ze
