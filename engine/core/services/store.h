#pragma once
// A small durable key-value store (bool and float). Writes are kept in memory
// until flush(), which replaces the file atomically (temporary file, sync, rename).
#include <map>
#include <string>
#include <variant>

namespace ze {

class KeyValueStore {
public:
    // Loads the store from path. A damaged file is moved aside to "<path>.broken"
    // and reported in one log line: the values of its good lines are kept, a bad
    // line loses only its own key. Anything but a regular file of at most
    // kMaxFileBytes counts as damaged and loads nothing.
    void open(std::string path);
    [[nodiscard]] const std::string& path() const { return path_; }

    [[nodiscard]] bool getBool(const std::string& key, bool fallback = false) const;
    [[nodiscard]] float getFloat(const std::string& key, float fallback = 0) const;
    void setBool(const std::string& key, bool value);
    void setFloat(const std::string& key, float value);
    [[nodiscard]] bool contains(const std::string& key) const { return values_.count(key) != 0; }
    // Writes every value to disk when one changed since the file was last written
    // or read. False when the disk refused: one log line when saving starts to
    // fail, and one when it works again.
    [[nodiscard]] bool flush();
    void clear();

    static constexpr long kMaxFileBytes = 1 << 20;

private:
    using Value = std::variant<bool, float>;
    void set(const std::string& key, Value value);

    std::string path_;
    std::map<std::string, Value> values_;
    bool changed_ = false;      // values_ differ from the file on disk
    bool saveFailing_ = false;  // the last flush was refused
};

}  // namespace ze
