// Numbers read from scripts and flags: the same accepted and refused texts and the
// same values with every C++ library, whatever the C library's locale.
#include "engine/core/base/decimal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

namespace {

using ze::parseDouble;
using ze::parseFloat;

// Same bits, or both NaN.
template <class T>
bool same(T a, T b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b) && std::signbit(a) == std::signbit(b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(Decimal, ReadsNumbersAsWritten) {
    const std::pair<const char*, double> cases[] = {
        {"0", 0.0},         {"-0", -0.0},         {"12", 12.0},           {"00012", 12.0},
        {"0.85", 0.85},     {"-3.25", -3.25},     {".5", 0.5},            {"5.", 5.0},
        {"1.e3", 1000.0},   {"2E-3", 0.002},      {"1e+5", 1e5},          {"0e999999", 0.0},
        {"1e-310", 1e-310}, {"4.9e-324", 4.9e-324}, {"1.7976931348623157e308", 1.7976931348623157e308},
        {"0.1000000000000000055511151231257827021181583404541015625", 0.1},
        {"inf", INFINITY},  {"-Infinity", -INFINITY},
    };
    for (auto [text, expected] : cases) {
        SCOPED_TRACE(text);
        const auto parsed = parseDouble(text);
        ASSERT_TRUE(parsed.value);
        EXPECT_TRUE(same(*parsed.value, expected)) << *parsed.value;
        EXPECT_FALSE(parsed.outOfRange);
    }
    for (const char* text : {"nan", "-NaN", "nan(x_1)", "nan()"}) {
        ASSERT_TRUE(parseDouble(text).value) << text;
        EXPECT_TRUE(std::isnan(*parseDouble(text).value)) << text;
    }
    EXPECT_EQ(parseFloat("0.85").value, 0.85f);
    EXPECT_EQ(parseFloat("3.4028235e38").value, 3.4028235e38f);
    EXPECT_EQ(parseFloat("1e-45").value, 1e-45f);  // the smallest float, below the normal ones
}

TEST(Decimal, RefusesWhatIsNotOneWholeNumber) {
    for (const char* text : {"", "-", "+1", " 1", "1 ", ".", ".e3", "e5", "1e", "1e+", "1e-x", "0x10", "1,5",
                             "--1", "1.2.3", "infin", "nan(", "nan(a b)", "12abc", "1e5.0"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseDouble(text).value);
        EXPECT_FALSE(parseDouble(text).outOfRange);
        EXPECT_FALSE(parseFloat(text).value);
    }
}

TEST(Decimal, TellsNumbersBeyondTheTypeFromOtherText) {
    for (const char* text : {"1e-400", "-1e999", "2.4e-324", "1.797693134862316e308", "1e99999999999999999999"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseDouble(text).value);
        EXPECT_TRUE(parseDouble(text).outOfRange);
    }
    for (const char* text : {"1e39", "3.40282357e38", "7e-46", "1e-310"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(parseDouble(text).value);
        EXPECT_FALSE(parseFloat(text).value);
        EXPECT_TRUE(parseFloat(text).outOfRange);
    }
}

// A number longer than any that decides a rounding still rounds as its full text does.
TEST(Decimal, LongNumbersRoundOnTheirLastDigits) {
    // 2^-1075 exactly is the tie between 0 and the smallest double: ties to even give 0.
    std::string halfSmallest = "2.4703282292062327208828439643411068618252990130716238221279284125033775363510437593264991818081"
                               "799618989828234772285886546332835517796989819938739800539093906315035659515570226392290858392449"
                               "105184435931802849936536152500319370457678249219365623669863658480757001585769269903706311928279"
                               "558551332927834338409351978015531246597263579574622766465272827220056374006485499977096599470454"
                               "020828166226237857393450736339007967761930577506740176324673600968951340535537458516661134223766"
                               "678604162159680461914467291840300530057530849048765391711386591646239524912623653881879636239373"
                               "280423891018672348497668235089863388587925628302755995657524455507255189313690836254779186948667"
                               "994968324049705821028513185451396213837722826145437693412532098591327667236328125e-324";
    EXPECT_TRUE(parseDouble(halfSmallest).outOfRange);
    std::string above = halfSmallest;
    above.insert(above.size() - 5, std::string(900, '0') + "1");  // a hair above the tie, 900 digits further
    EXPECT_EQ(parseDouble(above).value, std::numeric_limits<double>::denorm_min());
    std::string below = halfSmallest;
    below.replace(below.size() - 6, 1, "4" + std::string(900, '9'));  // ...124999...: a hair below
    EXPECT_TRUE(parseDouble(below).outOfRange);

    const std::string oneAfterZeros = "0." + std::string(5'000'000, '0') + "1e5000001";
    EXPECT_EQ(parseDouble(oneAfterZeros).value, 1.0);
    EXPECT_EQ(parseDouble("1" + std::string(2000, '0') + "e-2000").value, 1.0);
}

// The C library's decimal point is the locale's; the reading is not.
TEST(Decimal, TheLocaleDoesNotChangeTheReading) {
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = before ? before : "C";
    bool found = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8", "nl_NL.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) {
            found = true;
            break;
        }
    if (!found) GTEST_SKIP() << "no locale with a decimal comma is installed (e.g. apt-get install locales-all)";
    EXPECT_EQ(parseDouble("0.85").value, 0.85);
    EXPECT_EQ(parseFloat("-2.5e-1").value, -0.25f);
    EXPECT_FALSE(parseDouble("0,85").value);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

#if defined(__cpp_lib_to_chars)
// Where the C++ library reads floating-point text itself (std::from_chars), the two
// agree on every text: which are numbers, which are out of range, and the bits.
template <class T>
void agreeWithFromChars(const std::string& text) {
    T expected{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, expected);
    ze::ParsedDecimal<T> parsed;
    if constexpr (std::is_same_v<T, float>)
        parsed = parseFloat(text);
    else
        parsed = parseDouble(text);
    SCOPED_TRACE(text);
    ASSERT_EQ(parsed.value.has_value(), ec == std::errc() && ptr == end);
    ASSERT_EQ(parsed.outOfRange, ec == std::errc::result_out_of_range && ptr == end);
    if (parsed.value) {
        ASSERT_TRUE(same(*parsed.value, expected)) << *parsed.value << " vs " << expected;
    }
}

TEST(Decimal, AgreesWithTheCppLibrarysOwnReading) {
    std::mt19937 random(7);
    auto pick = [&](std::string_view from) { return from[random() % from.size()]; };
    auto digits = [&](size_t most) {
        std::string s(random() % (most + 1), '0');
        for (char& c : s) c = pick("0123456789");
        return s;
    };
    for (int i = 0; i < 100'000; ++i) {
        std::string text;
        if (i % 2) {  // well-formed numbers of every size, many at the edges of the range
            text = (random() % 4 == 0 ? "-" : "") + digits(random() % 8 ? 6 : 40);
            if (random() % 2) text += "." + digits(random() % 8 ? 6 : 60);
            if (random() % 2) text += std::string("e") + (random() % 2 ? "-" : "") + std::to_string(random() % 360);
        } else {  // texts near the grammar: signs, letters and dots in odd places
            for (size_t n = random() % 9; n > 0; --n) text += pick("0123456789.eE+-infatyINF()_x ");
        }
        agreeWithFromChars<double>(text);
        agreeWithFromChars<float>(text);
    }
}
#endif

}  // namespace
