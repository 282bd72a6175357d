#include "engine/core/services/store_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>

namespace ze::store_format {
namespace {

constexpr const char* kHeader = "zenthora-store 1";
// Cannot be mistaken for an entry, because an entry line holds two blanks.
constexpr const char* kEnd = "end";

std::optional<float> parseFloat(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // A range error with a finite result is still the nearest float to the text (a
    // value below the smallest normal float, and on some C libraries the smallest
    // normal float itself): exactly what format() wrote, so it is kept.
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Splits "a b c" into exactly three words separated by single blanks.
bool splitLine(std::string_view line, std::string& key, std::string& type, std::string& value) {
    const size_t a = line.find(' ');
    if (a == std::string::npos) return false;
    const size_t b = line.find(' ', a + 1);
    // A third blank refuses the line. Two blanks in a row leave an empty type, which parseValue
    // then turns down.
    if (b == std::string::npos || line.find(' ', b + 1) != std::string::npos) return false;
    key = line.substr(0, a);
    type = line.substr(a + 1, b - a - 1);
    value = line.substr(b + 1);
    return true;
}

std::optional<Value> parseValue(const std::string& type, const std::string& value) {
    if (type == "bool") {
        if (value == "true") return Value(true);
        if (value == "false") return Value(false);
        return std::nullopt;
    }
    if (type == "float") {
        if (auto f = parseFloat(value)) return Value(*f);
    }
    return std::nullopt;
}

void noteProblem(Parsed& parsed, std::string problem) {
    if (parsed.problem.empty()) parsed.problem = std::move(problem);
}

// One line between the header and the end mark; a bad one loses its own key only.
void parseEntry(std::string_view line, int lineNo, Parsed& parsed, std::set<std::string>& seen) {
    const std::string where = "line " + std::to_string(lineNo);
    std::string key, type, value;
    if (!splitLine(line, key, type, value) || !isValidKey(key)) {
        noteProblem(parsed, where + " is not \"key type value\"");
        const size_t blank = line.find(' ');
        const std::string_view first = line.substr(0, blank);
        parsed.dropped.push_back(blank != std::string_view::npos && isValidKey(first) ? std::string(first) : where);
        return;
    }
    // The key is noted before its value is checked, so a repeat is caught even when the first
    // value was bad.
    if (!seen.insert(key).second) {
        // Which of two values is meant cannot be known: the key goes.
        noteProblem(parsed, "key " + key + " appears twice");
        // erase finds something only if a good value was stored. A key already dropped is thus not
        // listed twice.
        if (parsed.values.erase(key)) parsed.dropped.push_back(key);
        return;
    }
    if (auto v = parseValue(type, value)) {
        parsed.values.emplace(key, *v);
    } else {
        noteProblem(parsed, where + " has a bad " + (type == "bool" || type == "float" ? type : "type of") + " value");
        parsed.dropped.push_back(key);
    }
}

}  // namespace

bool isValidKey(std::string_view key) {
    if (key.empty()) return false;
    // Unsigned, so that the bytes of non-ASCII UTF-8 letters are not negative and taken for
    // control characters.
    for (unsigned char c : key) {
        if (c <= ' ' || c == 0x7f) return false;
    }
    return true;
}

Parsed parse(std::string_view text) {
    Parsed parsed;
    size_t pos = 0;
    auto nextLine = [&](std::string_view& line) {
        if (pos >= text.size()) return false;
        // A last line without a newline makes find return npos. Without the cap, end + 1 would
        // wrap to 0 and the reading would start over.
        const size_t end = std::min(text.find('\n', pos), text.size());
        line = text.substr(pos, end - pos);
        pos = end + 1;
        return true;
    };
    std::string_view line;
    // The whole line must match, so even a trailing blank or carriage return makes the file
    // unusable.
    if (!nextLine(line) || line != kHeader) {
        parsed.problem = "first line is not \"" + std::string(kHeader) + "\"";
        parsed.unusable = true;
        return parsed;
    }
    std::set<std::string> seen;
    for (int lineNo = 2; nextLine(line); ++lineNo) {
        if (line == kEnd) {
            if (pos != text.size()) noteProblem(parsed, "text after the end mark");
            return parsed;
        }
        parseEntry(line, lineNo, parsed, seen);
    }
    // Reached only when the lines run out before an end mark; the values read so far are still
    // returned.
    noteProblem(parsed, "the end mark is missing (the file was cut off)");
    return parsed;
}

std::string format(const Values& values) {
    std::string out = std::string(kHeader) + "\n";
    for (const auto& [key, value] : values) {
        out += key;
        if (const bool* b = std::get_if<bool>(&value)) {
            out += *b ? " bool true\n" : " bool false\n";
        } else {
            char buf[48];
            // Nine significant digits tell any two floats apart: 0.1f is written as 0.100000001
            // and reads back as the same float.
            std::snprintf(buf, sizeof buf, " float %.9g\n", static_cast<double>(std::get<float>(value)));
            out += buf;
        }
    }
    out += std::string(kEnd) + "\n";
    return out;
}

}  // namespace ze::store_format
