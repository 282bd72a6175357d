/*
 * Supplies a ready-made check for callbacks that take one number, using the script parser's own
 * number rules and wording.
 */
#include "engine/headless/host_callbacks.h"

#include "engine/headless/script.h"

namespace ze {

HostArgumentCheck numberArgument() {
    return [](const std::optional<std::string>& arg) -> std::optional<std::string> {
        if (!arg) return std::string("needs a number, e.g. 0.9");
        if (!parseFiniteNumber(*arg)) return numberComplaint(*arg);
        return std::nullopt;
    };
}

}  // namespace ze
