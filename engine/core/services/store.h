#pragma once
// A small durable key-value store (bool and float). Writes are kept in memory
// until flush(), which replaces the file atomically (temporary file, sync, rename).
#include <map>
#include <string>
#include <variant>

namespace ze {

class KeyValueStore {
public:
    // Loads the store from path. A file that cannot be parsed is moved aside to
    // "<path>.broken" (reported in one log line) and the store starts empty.
    void open(std::string path);
    [[nodiscard]] const std::string& path() const { return path_; }

    [[nodiscard]] bool getBool(const std::string& key, bool fallback = false) const;
    [[nodiscard]] float getFloat(const std::string& key, float fallback = 0) const;
    void setBool(const std::string& key, bool value);
    void setFloat(const std::string& key, float value);
    [[nodiscard]] bool contains(const std::string& key) const { return values_.count(key) != 0; }
    // Writes every value to disk; false (and one log line) when the disk refused.
    [[nodiscard]] bool flush();
    void clear();

private:
    std::string path_;
    std::map<std::string, std::variant<bool, float>> values_;
};

}  // namespace ze
