#include "engine/core/services/store.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "engine/core/base/durable_file.h"
#include "engine/core/base/log.h"

// The store file is text, one value per line, between a header and an end mark:
//
//   zenthora-store 1
//   isMusicOn bool true
//   AdScaleRatio float 1
//   end
//
// Keys hold no blanks; booleans are true/false; floats are written with enough
// digits to read back the same value. The end mark makes a cut-off file
// detectable even when it was cut at a line boundary.

namespace ze {
namespace {

namespace fs = std::filesystem;

constexpr const char* kHeader = "zenthora-store 1";
constexpr const char* kEnd = "end";

using Value = std::variant<bool, float>;
using Values = std::map<std::string, Value>;

bool isValidKey(const std::string& key) {
    if (key.empty()) return false;
    for (unsigned char c : key) {
        if (c <= ' ' || c == 0x7f) return false;
    }
    return true;
}

std::optional<float> parseFloat(const std::string& text) {
    if (text.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Splits "a b c" into exactly three words separated by single blanks.
bool splitLine(const std::string& line, std::string& key, std::string& type, std::string& value) {
    const size_t a = line.find(' ');
    if (a == std::string::npos) return false;
    const size_t b = line.find(' ', a + 1);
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

// The values of a store file, or nothing with the reason.
std::optional<Values> parseStore(const std::string& text, std::string& reason) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kHeader) {
        reason = "first line is not \"" + std::string(kHeader) + "\"";
        return std::nullopt;
    }
    Values values;
    int lineNo = 1;
    while (std::getline(in, line)) {
        ++lineNo;
        if (line == kEnd) {
            if (in.peek() != std::char_traits<char>::eof() || text.back() != '\n') {
                reason = "text after the end mark";
                return std::nullopt;
            }
            return values;
        }
        std::string key, type, value;
        if (!splitLine(line, key, type, value) || !isValidKey(key)) {
            reason = "line " + std::to_string(lineNo) + " is not \"key type value\"";
            return std::nullopt;
        }
        auto parsed = parseValue(type, value);
        if (!parsed) {
            reason = "line " + std::to_string(lineNo) + " has a bad " + type + " value";
            return std::nullopt;
        }
        if (!values.emplace(key, *parsed).second) {
            reason = "key " + key + " appears twice";
            return std::nullopt;
        }
    }
    reason = "the end mark is missing (the file was cut off)";
    return std::nullopt;
}

std::string formatStore(const Values& values) {
    std::string out = std::string(kHeader) + "\n";
    for (const auto& [key, value] : values) {
        out += key;
        if (const bool* b = std::get_if<bool>(&value)) {
            out += *b ? " bool true\n" : " bool false\n";
        } else {
            char buf[48];
            std::snprintf(buf, sizeof buf, " float %.9g\n", static_cast<double>(std::get<float>(value)));
            out += buf;
        }
    }
    out += std::string(kEnd) + "\n";
    return out;
}

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

// A temporary file is only ever complete once it has been renamed, so a leftover
// one is an interrupted flush and worth nothing.
void removeLeftoverTemporary(const std::string& path) {
    std::error_code ec;
    fs::remove(temporaryFileFor(path), ec);
}

void setAside(const std::string& path, const std::string& reason) {
    const std::string broken = path + ".broken";
    std::error_code ec;
    fs::rename(path, broken, ec);
    if (ec) {
        notice("settings file %s is damaged (%s) and cannot be moved aside (%s); starting from default settings",
               path.c_str(), reason.c_str(), ec.message().c_str());
    } else {
        notice("settings file %s is damaged (%s); kept as %s, starting from default settings", path.c_str(),
               reason.c_str(), broken.c_str());
    }
}

}  // namespace

void KeyValueStore::open(std::string path) {
    path_ = std::move(path);
    values_.clear();
    removeLeftoverTemporary(path_);
    std::error_code ec;
    if (!fs::exists(path_, ec)) return;
    const auto text = readWholeFile(path_);
    if (!text) {
        notice("settings file %s cannot be read; starting from default settings", path_.c_str());
        return;
    }
    std::string reason;
    if (auto values = parseStore(*text, reason)) {
        values_ = std::move(*values);
    } else {
        setAside(path_, reason);
    }
}

bool KeyValueStore::getBool(const std::string& key, bool fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const bool* b = std::get_if<bool>(&it->second);
    return b ? *b : fallback;
}

float KeyValueStore::getFloat(const std::string& key, float fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const float* f = std::get_if<float>(&it->second);
    return f ? *f : fallback;
}

void KeyValueStore::setBool(const std::string& key, bool value) {
    trace::emit("store", key + " " + trace::boolean(value));
    if (!isValidKey(key)) {
        notice("store key \"%s\" not kept: keys must be non-empty and hold no blanks", key.c_str());
        return;
    }
    values_[key] = value;
}

void KeyValueStore::setFloat(const std::string& key, float value) {
    trace::emit("store", key + " " + trace::num(value));
    if (!isValidKey(key) || !std::isfinite(value)) {
        notice("store value \"%s\" not kept: keys must hold no blanks and floats must be finite", key.c_str());
        return;
    }
    values_[key] = value;
}

bool KeyValueStore::flush() {
    if (path_.empty()) {
        static bool told = false;
        if (!told) notice("settings are kept in memory only: the store was never opened with a file");
        told = true;
        return false;
    }
    std::string error;
    if (!replaceFileDurably(path_, formatStore(values_), &error)) {
        notice("settings not saved: %s", error.c_str());
        return false;
    }
    return true;
}

void KeyValueStore::clear() { values_.clear(); }

}  // namespace ze
