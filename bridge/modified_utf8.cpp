/*
 * Rewrites UTF-8 text into the form JNI strings expect, one decoded sequence at a time. Sequences
 * of one to three bytes are copied as they stand, except U+0000; four-byte ones are split into two
 * surrogate halves. Where decoding fails, a replacement character is written and reading resumes
 * at the very next byte.
 */
#include "bridge/modified_utf8.h"

#include <cstdint>
#include <optional>

namespace {

struct Decoded {
    uint32_t codePoint;
    size_t length;
};

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Decodes one well-formed sequence (no overlongs, no surrogates, at most U+10FFFF).
std::optional<Decoded> decode(std::string_view s, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return Decoded{lead, 1};
    }
    size_t length = 0;
    uint32_t cp = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0F;
        // Narrowing the second byte is what rejects bad values early: E0 80 80 would be an
        // overlong U+0000, ED A0 80 a surrogate, and F4 90 80 80 lies just past U+10FFFF.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return std::nullopt;
    }
    // The length is tested first, so byte(1) is not read past the end of a cut-off sequence.
    if (i + length > s.size() || byte(1) < low || byte(1) > high) {
        return std::nullopt;
    }
    for (size_t k = 1; k < length; ++k) {
        if (!isContinuation(byte(k))) {
            return std::nullopt;
        }
        cp = (cp << 6) | (byte(k) & 0x3F);
    }
    return Decoded{cp, length};
}

void appendThreeBytes(std::string& out, uint32_t unit) {
    out += static_cast<char>(0xE0 | (unit >> 12));
    out += static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (unit & 0x3F));
}

}  // namespace

std::string toModifiedUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() + utf8.size() / 2);
    for (size_t i = 0; i < utf8.size();) {
        const std::optional<Decoded> d = decode(utf8, i);
        if (!d) {
            appendThreeBytes(out, 0xFFFD);
            // Steps one byte, not a whole sequence: E2 82 41 gives two replacement characters and
            // then a readable "A".
            ++i;
            continue;
        }
        if (d->codePoint == 0) {
            out += "\xC0\x80";
        } else if (d->codePoint >= 0x10000) {
            // U+1F600 leaves v = F600, which gives the halves D83D and DE00, written as ED A0 BD
            // ED B8 80.
            const uint32_t v = d->codePoint - 0x10000;
            appendThreeBytes(out, 0xD800 + (v >> 10));
            appendThreeBytes(out, 0xDC00 + (v & 0x3FF));
        } else {
            out.append(utf8.substr(i, d->length));
        }
        i += d->length;
    }
    return out;
}
