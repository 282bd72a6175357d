#pragma once
// Command-line options shared by the headless and desktop runtimes.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/geometry.h"
#include "engine/core/services/asset_reader.h"

namespace ze {

struct RuntimeOptions {
    bool headless = false;
    std::optional<std::string> scriptFile;
    std::optional<std::string> dataDir;   // the writable directory
    std::vector<std::string> assetDirs;   // empty: the caller's default pack directory
    std::optional<std::string> assetArchive;  // --assets FILE.zip: the pack as one zip archive
    // Read from before assetDirs: the host opens assetArchive into one (the core reads no archive itself).
    std::vector<std::shared_ptr<const AssetReader>> assetSources;
    std::optional<uint64_t> seed;
    bool demo = false;
    bool frameReport = false;
    bool verbose = false;                 // in a window: the debug lines too
    std::optional<Size> window;           // frame size in pixels
    std::optional<uint64_t> frames;       // headless without a script: frames to run
    bool help = false;
};

// A flag of the application's own, parsed beside the runtime's flags.
struct AppFlag {
    std::string name;                // "--splash"
    const char* valueName = nullptr; // nullptr: a switch without a value
    std::string help;                // one line for --help
    // Takes the value ("" for a switch); returns a complaint about it, or "" when it is good.
    std::function<std::string(std::string_view value)> apply;
};

// Parses the command line: the runtime's flags and the application's. On an unknown
// flag or a bad value: nothing, and one line in *error that says what to change.
// --help gives options with help set.
[[nodiscard]] std::optional<RuntimeOptions> parseRuntimeOptions(int argc, char** argv, std::string* error,
                                                                const std::vector<AppFlag>& appFlags = {});

// The text printed for --help.
[[nodiscard]] std::string runtimeUsage(const std::string& program, const std::vector<AppFlag>& appFlags = {});

// File name of the key-value store inside the writable directory.
inline constexpr const char* kStoreFileName = "settings.store";

// Points the engine's services at the asset sources, directories and seed of the options and
// opens the store; both runtimes call it before the application launches.
void prepareEngine(const RuntimeOptions& opts);

class Application;
// The application's launch, with the texture cache decoding ahead: the first
// screen's images decode on worker threads while the runtime goes on to make its
// window and renderer. False when the application did not launch.
[[nodiscard]] bool launchDecodingAhead(Application& app);

}  // namespace ze
