#pragma once
#include <optional>
#include <string_view>

namespace ze {

// A number as the game's scripts and flags write it: the whole text is one decimal
// number ("12", "-0.5", ".5", "5.", "2e-3"), or inf, infinity, nan or nan(letters,
// digits, _) in any case; an optional '-' leads, never a '+', a space or a hexadecimal
// form. The same text gives the same number whatever C library and locale the game
// runs with (the nearest value, ties to even).
template <class T>
struct ParsedDecimal {
    std::optional<T> value;   // set when the text is a number that T holds
    bool outOfRange = false;  // a number, but one that rounds to 0 or to infinity as a T
};

[[nodiscard]] ParsedDecimal<double> parseDouble(std::string_view text);
[[nodiscard]] ParsedDecimal<float> parseFloat(std::string_view text);

}  // namespace ze
