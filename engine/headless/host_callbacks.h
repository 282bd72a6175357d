#pragma once
// The host's calls into the game that a script can fire: `host NAME [ARG]`.
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace ze {

using HostCallback = std::function<void(const std::optional<std::string>& arg)>;
using HostCallbacks = std::map<std::string, HostCallback>;

// Judges a script's argument for a callback before anything plays: a complaint
// (the script line is then refused), or nothing when the argument is good.
using HostArgumentCheck = std::function<std::optional<std::string>(const std::optional<std::string>& arg)>;
using HostArgumentChecks = std::map<std::string, HostArgumentCheck>;

// A check that wants one finite number ("host resetViewScale 0.9").
[[nodiscard]] HostArgumentCheck numberArgument();

}  // namespace ze
