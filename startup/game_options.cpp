#include "startup/game_options.h"

#include <charconv>
#include <cmath>

std::vector<ze::AppFlag> gameFlags(GameOptions* into) {
    auto bannerScale = [into](std::string_view text) -> std::string {
        float r = 0;
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, r);
        if (ec != std::errc() || ptr != end || !std::isfinite(r) || r <= 0)
            return "a number above 0, e.g. --banner-scale 0.9";
        into->bannerScale = r;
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
