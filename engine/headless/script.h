#pragma once
// Scripts of the headless runtime: one command a line, parsed whole before
// anything plays. Coordinates are design points (origin bottom-left, y up).
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/geometry.h"
#include "engine/headless/host_callbacks.h"

namespace ze {

inline constexpr int kFramesPerSecond = 60;

struct ScriptCommand {
    enum class Kind { Wait, Down, Move, Up, Tap, Drag, Back, Host, Background, Foreground, Shot, Dump, Measure };
    Kind kind = Kind::Wait;
    int line = 0;
    Vec2 from, to;                    // down/move/up/tap use `from`; drag goes from -> to
    int finger = 0;                   // down/move/up: which finger (several can be down at once)
    uint64_t frames = 0;              // wait and drag
    std::string name;                 // host callback or shot file
    std::optional<std::string> arg;   // host argument
};

using Script = std::vector<ScriptCommand>;

// Parses a whole script. On the first bad line: nothing, and *error set to
// "FILE:LINE: message". `host` names must be among the callbacks; their
// arguments must pass the callback's check when it has one.
[[nodiscard]] std::optional<Script> parseScript(std::istream& in, const std::string& fileName,
                                                const HostCallbacks& callbacks, const HostArgumentChecks& checks,
                                                std::string* error);

inline constexpr int kMaxFinger = 9;

// A finite decimal number, the whole text and nothing else.
[[nodiscard]] std::optional<double> parseFiniteNumber(std::string_view text);
// Why text is no such number: "'TEXT' is not a number" or "'TEXT' is out of range".
[[nodiscard]] std::string numberComplaint(std::string_view text);
// A word of a script as a message shows it: at most 80 characters, control bytes
// written as \xNN, "..." when cut.
[[nodiscard]] std::string shownToken(std::string_view token);
// Whole frames of 1/60 s nearest to the seconds.
[[nodiscard]] uint64_t framesForSeconds(double seconds);
// Simulated time of a frame count with three decimals: 120 -> "2.000".
[[nodiscard]] std::string formatFrameTime(uint64_t frames);
// The point of a drag after `step` of its `steps` frames (steps > 0): step == steps is the end.
[[nodiscard]] Vec2 dragPoint(Vec2 from, Vec2 to, uint64_t step, uint64_t steps);

}  // namespace ze
