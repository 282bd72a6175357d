#pragma once
// The host of a headless run: every method is found (except those it is told
// to lack) and each call is written to the trace as `host METHOD [ARG]`.
#include <memory>
#include <set>
#include <string>

#include "engine/core/services/host.h"

namespace ze {

class ScriptHost : public MethodLookup {
public:
    explicit ScriptHost(std::set<std::string> lacking = {});
    [[nodiscard]] std::unique_ptr<HostMethod> find(std::string_view classPath, std::string_view method,
                                                   std::string_view signature) override;

private:
    std::set<std::string> lacking_;
};

}  // namespace ze
