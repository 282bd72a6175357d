/*
 * Builds the table of command-line flags, whose handlers store what they parse through the
 * captured pointer.
 */
#include "startup/game_options.h"

#include <cmath>

#include "engine/core/base/decimal.h"

std::vector<ze::AppFlag> gameFlags(GameOptions* into) {
    auto bannerScale = [into](std::string_view text) -> std::string {
        const std::optional<float> r = ze::parseFloat(text).value;
        // The finite check also catches NaN, which would pass the comparison with 0. For 0.9 the
        // scale is stored; for 0 or -1 it stays unset and the hint is returned.
        if (!r || !std::isfinite(*r) || *r <= 0) return "a number above 0, e.g. --banner-scale 0.9";
        into->bannerScale = *r;
        return {};
    };
    return {
        {"--splash", nullptr, "start with the splash screen",
         [into](std::string_view) {
             into->splash = true;
             return std::string();
         }},
        {"--banner-scale", "R", "the host reports this view scale after start", bannerScale},
        {"--host-lacks", "METHOD", "the script host acts as if it lacked METHOD",
         [into](std::string_view method) {
             into->hostLacks.emplace(method);
             return std::string();
         }},
    };
}
