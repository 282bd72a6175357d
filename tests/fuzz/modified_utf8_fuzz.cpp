// The text handed to the JVM: whatever bytes the game has, the result is
// well-formed modified UTF-8 (no zero byte, no four-byte sequence), and text
// that is already so passes unchanged.
#include <cstdint>
#include <string>
#include <string_view>

#include "bridge/modified_utf8.h"
#include "fuzz_check.h"

namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the modified-UTF-8 sequence at i, or 0 when it is not one.
size_t sequenceAt(std::string_view s, size_t i) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char lead = b(0);
    if (lead >= 0x01 && lead <= 0x7F) return 1;
    if (lead == 0xC0) return i + 1 < s.size() && b(1) == 0x80 ? 2 : 0;  // U+0000
    if (lead >= 0xC2 && lead <= 0xDF) return i + 1 < s.size() && isContinuation(b(1)) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (i + 2 >= s.size() || !isContinuation(b(1)) || !isContinuation(b(2))) return 0;
        return lead == 0xE0 && b(1) < 0xA0 ? 0 : 3;  // no overlong forms
    }
    return 0;
}

bool isModifiedUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const size_t n = sequenceAt(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

// Standard UTF-8 with nothing beyond U+FFFF, no U+0000 and no surrogates reads the same in both forms.
bool isPlainBmpUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const size_t n = sequenceAt(s, i);
        if (n == 0 || (n == 2 && static_cast<unsigned char>(s[i]) == 0xC0)) return false;
        if (n == 3 && static_cast<unsigned char>(s[i]) == 0xED && static_cast<unsigned char>(s[i + 1]) >= 0xA0)
            return false;
        i += n;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view in(reinterpret_cast<const char*>(data), size);
    const std::string out = toModifiedUtf8(in);
    FUZZ_CHECK(isModifiedUtf8(out), "the result is not modified UTF-8");
    if (isPlainBmpUtf8(in)) FUZZ_CHECK(out == in, "plain text was changed");
    return 0;
}
