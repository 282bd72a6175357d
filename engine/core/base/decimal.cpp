#include "engine/core/base/decimal.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>

namespace ze {
namespace {

// Digits past these cannot change the rounding of a float or a double (a tie between
// two neighbours has at most 767 significant digits), so a longer number is cut here
// with a 1 standing in for the nonzero digits dropped.
constexpr size_t kKeptDigits = 800;
// A leading digit this far from 10^0 is beyond every float and double, either way.
constexpr long long kFarthestPower = 400;
constexpr long long kLargestExponentRead = 1'000'000'000'000;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool sameLetters(std::string_view text, std::string_view lowerWord) {
    if (text.size() != lowerWord.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? char(text[i] - 'A' + 'a') : text[i];
        if (c != lowerWord[i]) return false;
    }
    return true;
}

// inf, infinity, nan and nan(chars) as a value; nullopt for any other text.
template <class T>
std::optional<T> specialValue(std::string_view text) {
    if (sameLetters(text, "inf") || sameLetters(text, "infinity")) return std::numeric_limits<T>::infinity();
    if (text.size() < 3 || !sameLetters(text.substr(0, 3), "nan")) return std::nullopt;
    std::string_view rest = text.substr(3);
    if (rest.empty()) return std::numeric_limits<T>::quiet_NaN();
    if (rest.size() < 2 || rest.front() != '(' || rest.back() != ')') return std::nullopt;
    for (char c : rest.substr(1, rest.size() - 2)) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !isDigit(c) && c != '_') return std::nullopt;
    }
    return std::numeric_limits<T>::quiet_NaN();
}

// A decimal number as significant digits (no leading or trailing zeros; none for zero)
// times a power of ten.
struct Significand {
    std::string digits;
    long long power = 0;
};

std::optional<Significand> readDecimal(std::string_view text) {
    Significand s;
    size_t i = 0;
    bool anyDigit = false;
    auto readDigits = [&](bool fraction) {
        for (; i < text.size() && isDigit(text[i]); ++i) {
            anyDigit = true;
            if (!s.digits.empty() || text[i] != '0') s.digits += text[i];
            if (fraction) --s.power;
        }
    };
    readDigits(false);
    if (i < text.size() && text[i] == '.') {
        ++i;
        readDigits(true);
    }
    if (!anyDigit) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool negative = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        if (i == text.size()) return std::nullopt;
        long long exponent = 0;
        for (; i < text.size() && isDigit(text[i]); ++i)
            exponent = std::min(exponent * 10 + (text[i] - '0'), kLargestExponentRead);
        s.power += negative ? -exponent : exponent;
    }
    if (i != text.size()) return std::nullopt;
    while (!s.digits.empty() && s.digits.back() == '0') {
        s.digits.pop_back();
        ++s.power;
    }
    if (s.digits.size() > kKeptDigits) {
        s.power += static_cast<long long>(s.digits.size() - kKeptDigits) - 1;
        s.digits.resize(kKeptDigits);
        s.digits += '1';
    }
    return s;
}

template <class T>
ParsedDecimal<T> parse(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    auto sign = [negative](T v) { return negative ? -v : v; };
    if (auto special = specialValue<T>(text)) return {sign(*special)};
    const std::optional<Significand> s = readDecimal(text);
    if (!s) return {};
    if (s->digits.empty()) return {sign(T(0))};
    const long long leading = s->power + static_cast<long long>(s->digits.size()) - 1;
    if (leading > kFarthestPower || leading < -kFarthestPower) return {std::nullopt, true};
    // Only digits and an exponent reach the C library: no decimal point, the one part
    // of a number its locale changes.
    const std::string plain = s->digits + "e" + std::to_string(s->power);
    const int savedErrno = errno;
    T v;
    if constexpr (std::is_same_v<T, float>)
        v = std::strtof(plain.c_str(), nullptr);
    else
        v = std::strtod(plain.c_str(), nullptr);
    errno = savedErrno;
    if (v == 0 || v == std::numeric_limits<T>::infinity()) return {std::nullopt, true};
    return {sign(v)};
}

}  // namespace

ParsedDecimal<double> parseDouble(std::string_view text) { return parse<double>(text); }
ParsedDecimal<float> parseFloat(std::string_view text) { return parse<float>(text); }

}  // namespace ze
