#pragma once
// Command-line options shared by the headless and desktop runtimes.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math/geometry.h"

namespace ze {

struct RuntimeOptions {
    bool headless = false;
    std::optional<std::string> scriptFile;
    std::optional<std::string> dataDir;   // the writable directory
    std::vector<std::string> assetDirs;   // empty: the caller's default pack directory
    std::optional<uint64_t> seed;
    bool splash = false;
    bool demo = false;
    bool frameReport = false;
    std::optional<float> bannerScale;
    std::optional<Size> window;           // frame size in pixels
    std::set<std::string> hostLacks;      // host methods the script host pretends not to have
    std::optional<uint64_t> frames;       // headless without a script: frames to run
    bool help = false;
};

// Parses the command line. On an unknown flag or a bad value: nothing, and one
// line in *error that says what to change. --help gives options with help set.
[[nodiscard]] std::optional<RuntimeOptions> parseRuntimeOptions(int argc, char** argv, std::string* error);

// The text printed for --help.
[[nodiscard]] std::string runtimeUsage(const std::string& program);

// File name of the key-value store inside the writable directory.
inline constexpr const char* kStoreFileName = "settings.store";

// Points the engine's services at the directories and seed of the options and
// opens the store; both runtimes call it before the application launches.
void prepareEngine(const RuntimeOptions& opts);

}  // namespace ze
