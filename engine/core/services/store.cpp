/*
 * Keeps bool and float settings in memory and moves them to and from one text file. open resets
 * the store, reads the file within a size limit and has store_format::parse take it apart; a
 * damaged file is moved aside and its usable values stay. Both setters end in set, which raises
 * changed_ only when a value really differs, and flush writes only while changed_ is up. A refused
 * write leaves changed_ up, so the next flush tries again.
 */
#include "engine/core/services/store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/base/durable_file.h"
#include "engine/core/base/log.h"
#include "engine/core/services/store_format.h"

namespace ze {
namespace {

namespace fs = std::filesystem;
using store_format::isValidKey;
using store_format::Value;

// The held types are compared first, because std::get throws on the wrong one. A bool true and a
// float 1 therefore count as different.
bool sameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (const bool* x = std::get_if<bool>(&a)) return *x == std::get<bool>(b);
    // Bit for bit, so -0 replaces 0.
    return std::bit_cast<uint32_t>(std::get<float>(a)) == std::bit_cast<uint32_t>(std::get<float>(b));
}

// text is filled only for Read. Absent is kept apart from Unreadable so that open can start
// without a notice when there is simply no file yet.
struct FileText {
    enum class Status { Absent, Read, Unreadable, NotRegular, TooLarge } status;
    std::string text;
};

// Opened without blocking (a FIFO in the file's place would wait for a writer
// forever) and read only when it is a regular file, and never past the limit.
FileText readStoreFile(const std::string& path, std::string& error) {
    using Status = FileText::Status;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // Copied at once, as a later library call may change errno before it is compared with
        // ENOENT.
        const int openError = errno;
        error = std::strerror(openError);
        return {openError == ENOENT ? Status::Absent : Status::Unreadable, {}};
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the file that was checked is the one that
    // is read even if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return {Status::NotRegular, {}};
    }
    std::string text;
    char buf[16384];
    const size_t limit = KeyValueStore::kMaxFileBytes;
    while (text.size() <= limit) {
        // Reads at most one byte past the limit. With 1048576 bytes allowed the text stops at
        // 1048577, which is enough to tell a file that is too large from one of exactly the limit.
        const ssize_t n = ::read(fd, buf, std::min(sizeof buf, limit + 1 - text.size()));
        // A signal interrupted the read before any data came, so it is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::strerror(errno);
            ::close(fd);
            return {Status::Unreadable, {}};
        }
        if (n == 0) break;
        text.append(buf, size_t(n));
    }
    ::close(fd);
    if (text.size() > limit) return {Status::TooLarge, {}};
    return {Status::Read, std::move(text)};
}

// Moves the damaged file aside for inspection; says where it went.
std::string setAside(const std::string& path) {
    const std::string broken = path + ".broken";
    std::error_code ec;
    // An earlier ".broken" file is replaced, so only the latest damaged one is kept.
    fs::rename(path, broken, ec);
    if (ec) return "it cannot be moved aside (" + ec.message() + ")";
    return "kept as " + broken;
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& name : names) out += (out.empty() ? "" : ", ") + name;
    return out;
}

// kept is null when nothing could be used; otherwise its dropped list decides the wording. The
// file is moved first, so that a single notice can tell both the damage and where the file went.
void reportDamage(const std::string& path, const std::string& problem, const store_format::Parsed* kept) {
    const std::string aside = setAside(path);
    if (!kept) {
        notice("settings file %s is damaged (%s); %s, starting from default settings", path.c_str(), problem.c_str(),
               aside.c_str());
    } else if (kept->dropped.empty()) {
        notice("settings file %s is damaged (%s); %s, every setting in it is kept", path.c_str(), problem.c_str(),
               aside.c_str());
    } else {
        notice("settings file %s is damaged (%s); %s, dropped %s and kept the other settings", path.c_str(),
               problem.c_str(), aside.c_str(), joined(kept->dropped).c_str());
    }
}

}  // namespace

void KeyValueStore::open(std::string path) {
    using Status = FileText::Status;
    path_ = std::move(path);
    // Drops everything from an earlier open, unsaved changes included, so each early return below
    // leaves an empty store with nothing to save.
    values_.clear();
    changed_ = false;
    saveFailing_ = false;
    removeLeftoverTemporaries(path_);
    std::string error;
    const FileText file = readStoreFile(path_, error);
    switch (file.status) {
        case Status::Absent: return;
        case Status::Unreadable:
            notice("settings file %s cannot be read (%s); starting from default settings", path_.c_str(),
                   error.c_str());
            return;
        case Status::NotRegular: reportDamage(path_, "it is not a regular file", nullptr); return;
        case Status::TooLarge: reportDamage(path_, "it is larger than 1 MiB", nullptr); return;
        case Status::Read: break;
    }
    store_format::Parsed parsed = store_format::parse(file.text);
    if (parsed.unusable) {
        reportDamage(path_, parsed.problem, nullptr);
        return;
    }
    // Only the values are moved out; problem and dropped are still read below.
    values_ = std::move(parsed.values);
    if (!parsed.problem.empty()) {
        reportDamage(path_, parsed.problem, &parsed);
        // With no value kept the flag stays down, and flush writes nothing until a setting
        // changes.
        changed_ = !values_.empty();  // the file that held them is gone
    }
}

bool KeyValueStore::getBool(const std::string& key, bool fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // A key that holds the other type gives the fallback; nothing is converted, though contains()
    // is true for it.
    const bool* b = std::get_if<bool>(&it->second);
    return b ? *b : fallback;
}

float KeyValueStore::getFloat(const std::string& key, float fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const float* f = std::get_if<float>(&it->second);
    return f ? *f : fallback;
}

void KeyValueStore::set(const std::string& key, Value value) {
    // A missing key is inserted and always counts as a change, so setting it to false is saved
    // even though getBool would have returned false anyway. An existing key with an equal value
    // returns early and causes no write.
    auto [it, added] = values_.try_emplace(key, value);
    if (!added && sameValue(it->second, value)) return;
    it->second = value;
    changed_ = true;
}

void KeyValueStore::setBool(const std::string& key, bool value) {
    trace::emit("store", key + " " + trace::boolean(value));
    // A blank in the key would break the three-word line that the store file uses.
    if (!isValidKey(key)) {
        notice("store key \"%s\" not kept: keys must be non-empty and hold no blanks", key.c_str());
        return;
    }
    set(key, value);
}

void KeyValueStore::setFloat(const std::string& key, float value) {
    trace::emit("store", key + " " + trace::num(value));
    // Infinity and NaN are kept out because parse() refuses them when the file is read back.
    if (!isValidKey(key) || !std::isfinite(value)) {
        notice("store value \"%s\" not kept: keys must hold no blanks and floats must be finite", key.c_str());
        return;
    }
    set(key, value);
}

bool KeyValueStore::flush() {
    if (path_.empty()) {
        // Static, so the notice comes once for all stores in the process, while each such call
        // still returns false.
        static bool told = false;
        if (!told) notice("settings are kept in memory only: the store was never opened with a file");
        told = true;
        return false;
    }
    if (!changed_) return true;
    std::string error;
    if (!replaceFileDurably(path_, store_format::format(values_), &error)) {
        // Only the change from working to failing is reported, not each further failure.
        if (!saveFailing_) notice("settings not saved: %s", error.c_str());
        saveFailing_ = true;
        return false;
    }
    if (saveFailing_) notice("settings saved again in %s", path_.c_str());
    saveFailing_ = false;
    changed_ = false;
    return true;
}

void KeyValueStore::clear() {
    // Emptying a store that held values is a change to save. The old flag is kept as well, so a
    // second clear() before flush does not lose the first.
    changed_ = changed_ || !values_.empty();
    values_.clear();
}

}  // namespace ze
