/*
 * Answers the engine's lookups of host methods with objects that only write their calls to the
 * trace, or with null for methods listed as lacking.
 */
#include "engine/headless/script_host.h"

#include "engine/core/base/log.h"

namespace ze {
namespace {

class TracedMethod final : public HostMethod {
public:
    explicit TracedMethod(std::string name) : name_(std::move(name)) {}
    void callVoid() override { trace::emit("host", name_); }
    // Name and argument are joined by one blank, with the argument written unchanged.
    void callVoid(const std::string& utf8Argument) override { trace::emit("host", name_ + " " + utf8Argument); }

private:
    std::string name_;
};

}  // namespace

ScriptHost::ScriptHost(std::set<std::string> lacking) : lacking_(std::move(lacking)) {}

std::unique_ptr<HostMethod> ScriptHost::find(std::string_view classPath, std::string_view method,
                                             std::string_view signature) {
    std::string name(method);
    // Only the method name is compared, so a listed name is lacking in every class and with every
    // signature.
    if (lacking_.count(name)) {
        // A string_view need not end in a zero byte, hence the explicit length.
        notice("script host: %.*s has no method %s (--host-lacks)", int(classPath.size()), classPath.data(),
               name.c_str());
        return nullptr;
    }
    return std::make_unique<TracedMethod>(std::move(name));
}

}  // namespace ze
