#pragma once
// The game's own command-line flags, parsed beside the runtimes' flags:
//   --splash              start with the splash screen
//   --banner-scale R      the desktop host reports this view scale after start
//   --host-lacks METHOD   the script host acts as if it lacked METHOD
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/app/runtime_options.h"

struct GameOptions {
    bool splash = false;
    std::optional<float> bannerScale;
    std::set<std::string> hostLacks;
};

// The flags, each writing into *into when it is parsed; *into must outlive the parse.
[[nodiscard]] std::vector<ze::AppFlag> gameFlags(GameOptions* into);
