#pragma once
// JNI's NewStringUTF takes "modified UTF-8": U+0000 is written as the two bytes
// C0 80 and characters beyond U+FFFF as a UTF-16 surrogate pair, each half in
// three bytes. Handing it standard UTF-8 with a 4-byte sequence garbles the text.
#include <string>
#include <string_view>

// Converts standard UTF-8 to modified UTF-8. Bytes that are not valid UTF-8
// become U+FFFD, one per offending byte, so the result is always well formed.
std::string toModifiedUtf8(std::string_view utf8);
