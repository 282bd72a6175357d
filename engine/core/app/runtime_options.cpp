/*
 * Turns the command line into RuntimeOptions and applies those options to the shared Engine.
 * parseRuntimeOptions looks each argument up through findFlag and lets the entry found store its
 * value or return a complaint, which ends the parse with one error line. Rules about combinations
 * are checked after the last argument, so the order of flags does not matter to them.
 * prepareEngine works from the finished options and needs assetSources filled by then, as parsing
 * only records the archive's path.
 */
#include "engine/core/app/runtime_options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <string_view>

#include "engine/core/app/application.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/random.h"

namespace ze {
namespace {

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "12x" leaves ptr short of end and gives nothing. Empty text, a leading space or '+', and a value
// too large for T are refused too, as is '-' for the unsigned types used here.
template <class T>
std::optional<T> parseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Splits at the first 'x': "768x1024" gives 768 and 1024, while "768x10x2" fails because "10x2" is
// not a whole number. Both sides must lie in 1 to 16384, which float holds exactly.
std::optional<Size> parseWindowSize(std::string_view text) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    auto w = parseNumber<unsigned>(text.substr(0, x));
    auto h = parseNumber<unsigned>(text.substr(x + 1));
    if (!w || !h || *w == 0 || *h == 0 || *w > 16384 || *h > 16384) return std::nullopt;
    return Size(float(*w), float(*h));
}

// Compares backwards from the last character and lowers the case of the value only, so "Pack.ZIP"
// matches. The value must be longer than the suffix: this keeps the reverse walk in bounds and
// leaves a bare ".zip" to count as a directory. The cast is needed because tolower is undefined
// for negative char values.
bool namesZipArchive(std::string_view value) {
    constexpr std::string_view kZip = ".zip";
    return value.size() > kZip.size() &&
           std::equal(kZip.rbegin(), kZip.rend(), value.rbegin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// A folder of the pack (several may be given), or the pack as one zip archive.
std::string addAssets(RuntimeOptions& o, std::string_view v) {
    if (!namesZipArchive(v)) {
        o.assetDirs.emplace_back(v);
        return {};
    }
    // The parser puts this text after "expected ", so it is worded to complete that sentence.
    if (o.assetArchive) return "one archive (--assets " + *o.assetArchive + " was given already)";
    o.assetArchive = std::string(v);
    return {};
}

struct Flag {
    const char* valueName;  // nullptr: a switch without a value
    // Stores the value; returns a complaint about it, or "" when it is good.
    std::function<std::string(RuntimeOptions&, std::string_view)> apply;
};

// Built on the first call and kept for the whole run. The keys are views of string literals, so
// they stay valid as long as the table does.
const std::map<std::string_view, Flag>& flags() {
    static const std::map<std::string_view, Flag> table = {
        {"--headless", {nullptr, [](RuntimeOptions& o, std::string_view) { o.headless = true; return std::string(); }}},
        {"--demo", {nullptr, [](RuntimeOptions& o, std::string_view) { o.demo = true; return std::string(); }}},
        {"--frame-report",
         {nullptr, [](RuntimeOptions& o, std::string_view) { o.frameReport = true; return std::string(); }}},
        {"--verbose", {nullptr, [](RuntimeOptions& o, std::string_view) { o.verbose = true; return std::string(); }}},
        {"--help", {nullptr, [](RuntimeOptions& o, std::string_view) { o.help = true; return std::string(); }}},
        {"--script", {"FILE", [](RuntimeOptions& o, std::string_view v) { o.scriptFile = std::string(v); return std::string(); }}},
        {"--data", {"DIR", [](RuntimeOptions& o, std::string_view v) { o.dataDir = std::string(v); return std::string(); }}},
        {"--assets", {"DIR|FILE.zip", addAssets}},
        {"--seed",
         {"N",
          [](RuntimeOptions& o, std::string_view v) {
              // A failed parse leaves the optional empty, and that is what the next line tests.
              // The number itself is not tested, so --seed 0 is good.
              o.seed = parseNumber<uint64_t>(v);
              return o.seed ? std::string() : std::string("a whole number of 0 or more, e.g. --seed 1");
          }}},
        {"--frames",
         {"N",
          [](RuntimeOptions& o, std::string_view v) {
              o.frames = parseNumber<uint64_t>(v);
              return o.frames ? std::string() : std::string("a whole number of frames, e.g. --frames 600");
          }}},
        {"--window",
         {"WxH",
          [](RuntimeOptions& o, std::string_view v) {
              o.window = parseWindowSize(v);
              return o.window ? std::string() : std::string("width x height in pixels, e.g. --window 768x1024");
          }}},
    };
    return table;
}

// The runtime's flag of that name, or the application's, as one kind of entry.
std::optional<Flag> findFlag(std::string_view name, const std::vector<AppFlag>& appFlags) {
    // The runtime's table comes first, so an application flag with the same name as one of these
    // is not reached.
    if (auto it = flags().find(name); it != flags().end()) return it->second;
    for (const AppFlag& app : appFlags) {
        if (app.name == name) {
            // The lambda holds its own copy of apply and drops the RuntimeOptions argument: an
            // application flag keeps its value wherever its own function puts it.
            return Flag{app.valueName, [apply = app.apply](RuntimeOptions&, std::string_view v) { return apply(v); }};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<RuntimeOptions> parseRuntimeOptions(int argc, char** argv, std::string* error,
                                                  const std::vector<AppFlag>& appFlags) {
    RuntimeOptions opts;
    auto fail = [&](std::string message) -> std::optional<RuntimeOptions> {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    // Starts at 1 because argv[0] is the program. A repeated flag overwrites its earlier value,
    // except --assets, which collects directories.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const std::optional<Flag> flag = findFlag(arg, appFlags);
        if (!flag) return fail("unknown option '" + std::string(arg) + "' (see --help)");
        std::string_view value;
        if (flag->valueName) {
            if (i + 1 >= argc) return fail(std::string(arg) + " needs a value: " + arg.data() + " " + flag->valueName);
            // The next argument is taken as the value whatever it looks like: "--data --demo"
            // names a directory "--demo". The increment keeps the loop from reading it again as a
            // flag.
            value = argv[++i];
        }
        if (std::string complaint = flag->apply(opts, value); !complaint.empty())
            return fail("bad value '" + std::string(value) + "' for " + std::string(arg) + ": expected " + complaint);
    }
    // Returns before the combination checks, so "--headless --help" is accepted. An unknown flag
    // or bad value has already failed in the loop, even when --help came first.
    if (opts.help) return opts;
    // These checks ask whether a value was given, not what it is, so --frames 0 counts as given.
    if (opts.scriptFile && opts.frames) return fail("give either --script FILE or --frames N, not both");
    if (opts.scriptFile && !opts.headless) return fail("--script plays in the headless runtime: add --headless");
    if (opts.headless && !opts.scriptFile && !opts.frames)
        return fail("--headless needs something to run: add --script FILE or --frames N");
    return opts;
}

std::string runtimeUsage(const std::string& program, const std::vector<AppFlag>& appFlags) {
    std::string usage = "usage: " + program + " [options]\n"
           "  --headless            run without a window on a simulated clock\n"
           "  --script FILE         play a script of input and waits (headless)\n"
           "  --frames N            run N frames, then exit (headless, without a script)\n"
           "  --data DIR            writable directory (settings, screenshots)\n"
           "  --assets DIR          asset directory; may be given several times\n"
           "  --assets FILE.zip     the asset pack as one zip archive, read before any directory\n"
           "  --seed N              make random numbers repeatable\n"
           "  --window WxH          frame size in pixels\n"
           "  --demo                run the engine demonstration scene\n"
           "  --frame-report        print frame times and peak memory at exit\n"
           "  --verbose             in a window, print the debug lines too\n"
           "  --help                show this text\n";
    for (const AppFlag& flag : appFlags) {
        std::string left = "  " + flag.name + (flag.valueName ? std::string(" ") + flag.valueName : "");
        // Pads to column 24, where the help texts above begin: "  --splash" has 10 characters and
        // gets 14 spaces. A longer left part still gets one space before its help.
        left.resize(std::max<size_t>(left.size() + 1, 24), ' ');
        usage += left + flag.help + "\n";
    }
    return usage;
}

void prepareEngine(const RuntimeOptions& opts) {
    Engine& engine = Engine::get();
    engine.files().setAssetSources(opts.assetSources);
    for (const std::string& dir : opts.assetDirs) engine.files().addAssetDirectory(dir);
    // Must come before the store is opened, which reads the directory back from the file locator.
    engine.files().setWritableDirectory(opts.dataDir ? *opts.dataDir : FileLocator::defaultWritableDirectory());
    if (opts.seed) seedRandom(*opts.seed);
    // The two strings are joined as they are, so any separator has to come from
    // writableDirectory().
    engine.store().open(engine.files().writableDirectory() + kStoreFileName);
}

bool launchDecodingAhead(Application& app) {
    TextureCache& textures = Engine::get().textures();
    textures.setDecodeAhead(true);
    // The result is kept so that decoding ahead is switched off again whether or not the launch
    // succeeded.
    const bool launched = app.onLaunch();
    textures.setDecodeAhead(false);
    return launched;
}

}  // namespace ze
