#pragma once
// A small durable key-value store (bool and float). Writes are kept in memory
// until flush(), which replaces the file atomically (temporary file, sync, rename).
// Several copies of the game may share one file: each saves only the keys it set.
#include <cstdint>
#include <map>
#include <set>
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
    // Saves the keys set since the last save over what the file holds now, so what
    // another copy of the game saved meanwhile under other keys stays: under a lock
    // on "<path>.lock" the file is read, the keys merged in and the file replaced,
    // and only when that changes a value. False when the disk refused (or another
    // copy held the lock for kLockWaitMs): one log line when saving starts to fail,
    // and one when it works again; the keys are saved by a later flush.
    [[nodiscard]] bool flush();
    // Forgets every value; the next flush leaves the file holding only what is set after.
    void clear();
    // How many times flush() has written the file (saves per frame are counted by it).
    [[nodiscard]] uint64_t fileWrites() const { return fileWrites_; }

    static constexpr long kMaxFileBytes = 1 << 20;
    // A save takes a few milliseconds; a copy of the game that holds the lock this
    // long is stuck, and this one goes on without saving rather than freeze.
    static constexpr int kLockWaitMs = 2000;

private:
    using Value = std::variant<bool, float>;
    void set(const std::string& key, Value value);
    bool save(std::string& error);

    std::string path_;
    std::map<std::string, Value> values_;
    std::set<std::string> unsaved_;  // keys set since the last save
    bool cleared_ = false;           // clear() since the last save: the file's values go too
    bool saveFailing_ = false;       // the last flush was refused
    uint64_t fileWrites_ = 0;
};

}  // namespace ze
