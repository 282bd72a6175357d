#pragma once
// The text of a store file, one value per line, between a header and an end mark:
//
//   zenthora-store 1
//   isMusicOn bool true
//   AdScaleRatio float 1
//   end
//
// Keys hold no blanks; booleans are true/false; floats are written with enough
// digits to read back the same value. The end mark makes a cut-off file
// detectable even when it was cut at a line boundary.
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ze::store_format {

using Value = std::variant<bool, float>;
using Values = std::map<std::string, Value>;

// What a store file holds: the values of its good lines, and what was wrong.
struct Parsed {
    Values values;
    std::vector<std::string> dropped;  // keys (or "line N" when no key reads) that were lost
    std::string problem;               // the first fault found; empty for a sound file
    bool unusable = false;             // not a store file at all: nothing in it is kept
};

[[nodiscard]] Parsed parse(std::string_view text);
// Text that parse() reads back to exactly these values (keys must pass isValidKey).
[[nodiscard]] std::string format(const Values& values);
[[nodiscard]] bool isValidKey(std::string_view key);

}  // namespace ze::store_format
