#pragma once
// The host's two callbacks as a script can fire them (`host resetViewScale 0.9`,
// `host saveShareCallback`). Header-only and kept out of the game library, which
// must not depend on the script runner: only the runner's callers include it.
#include <cstdlib>
#include <optional>
#include <string>

#include "bridge/comman_bridge.h"
#include "engine/headless/host_callbacks.h"

namespace bridge_script {

inline ze::HostCallbacks callbacks() {
    ze::HostCallbacks all;
    all["resetViewScale"] = [](const std::optional<std::string>& arg) {
        if (arg) postResetViewScale(std::strtof(arg->c_str(), nullptr));
    };
    all["saveShareCallback"] = [](const std::optional<std::string>&) { postSaveShareCallback(); };
    return all;
}

// Bad arguments are refused when the script is read, before anything plays.
inline ze::HostArgumentChecks argumentChecks() {
    ze::HostArgumentChecks checks;
    checks["resetViewScale"] = ze::numberArgument();
    checks["saveShareCallback"] = [](const std::optional<std::string>& arg) -> std::optional<std::string> {
        if (arg) return "takes no argument, e.g. host saveShareCallback";
        return std::nullopt;
    };
    return checks;
}

}  // namespace bridge_script
