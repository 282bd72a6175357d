// Text handed to the Java VM: standard UTF-8 in, modified UTF-8 out.
#include <gtest/gtest.h>

#include <string>

#include "bridge/modified_utf8.h"

namespace {

// Takes unsigned values, because a byte such as 0xF4 in a braced list of char would be a narrowing
// error where char is signed.
std::string bytes(std::initializer_list<unsigned char> list) { return std::string(list.begin(), list.end()); }

TEST(ModifiedUtf8, ConvertsNulAndSupplementaryCharactersAndReplacesBrokenBytes) {
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        const char* name;
        std::string in, out;
    };
    // U+1F600 less 0x10000 is 0xF600. Its upper ten bits, 0x3D, give D83D and its lower ten,
    // 0x200, give DE00, each written as three bytes. In the broken cases each rejected byte yields
    // its own replacement, so C0 AF gives two. The literal "a\xC0\x80" "b" is split because the
    // hex escape would otherwise take in the b.
    const Case cases[] = {
        {"ascii path", "/data/Saved_Image.png", "/data/Saved_Image.png"},
        {"two and three byte letters stay", "\xC3\xBC\xE6\x97\xA5", "\xC3\xBC\xE6\x97\xA5"},
        {"NUL becomes C0 80", std::string("a\0b", 3), "a\xC0\x80" "b"},
        {"U+1F600 becomes a surrogate pair", "\xF0\x9F\x98\x80", "\xED\xA0\xBD\xED\xB8\x80"},
        {"U+10000, the first beyond 16 bits", "\xF0\x90\x80\x80", "\xED\xA0\x80\xED\xB0\x80"},
        {"U+10FFFF, the last", "\xF4\x8F\xBF\xBF", "\xED\xAF\xBF\xED\xBF\xBF"},
        {"lone continuation byte", "a\x80z", "a" + replacement + "z"},
        {"sequence cut short at the end", "\xE6\x97", replacement + replacement},
        {"overlong slash", "\xC0\xAF", replacement + replacement},
        {"encoded surrogate is not UTF-8", "\xED\xA0\x80", replacement + replacement + replacement},
        {"beyond U+10FFFF", bytes({0xF4, 0x90, 0x80, 0x80}), replacement + replacement + replacement + replacement},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toModifiedUtf8(c.in), c.out) << c.name;
    }
}

}  // namespace
