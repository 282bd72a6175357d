/*
 * Holds settings in memory and merges them into a file shared with other copies of the game. The
 * setters change values_ and list the key in unsaved_; flush hands those keys to save, which lays
 * them over what the file holds at that moment. open resets this state, so it has to come before
 * the first set. Keys saved by another copy stay in the file but are not seen by the getters until
 * the next open.
 */
#include "engine/core/services/store.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/base/bounded_file.h"
#include "engine/core/base/durable_file.h"
#include "engine/core/base/log.h"
#include "engine/core/services/store_format.h"

namespace ze {
namespace {

namespace fs = std::filesystem;
using store_format::isValidKey;
using store_format::Value;

// Values of different types differ, even true and 1.
bool sameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (const bool* x = std::get_if<bool>(&a)) return *x == std::get<bool>(b);
    // Bit for bit, so -0 replaces 0.
    return std::bit_cast<uint32_t>(std::get<float>(a)) == std::bit_cast<uint32_t>(std::get<float>(b));
}

// Moves the damaged file aside for inspection; says where it went.
std::string setAside(const std::string& path) {
    const std::string broken = path + ".broken";
    std::error_code ec;
    // Replaces an earlier ".broken" file, so only the latest damaged one is kept. The error_code
    // overload reports failure without throwing.
    fs::rename(path, broken, ec);
    if (ec) return "it cannot be moved aside (" + ec.message() + ")";
    return "kept as " + broken;
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& name : names) out += (out.empty() ? "" : ", ") + name;
    return out;
}

// Moves the file away as well as reporting it. A null kept means nothing was loaded; otherwise
// kept->dropped decides whether lost keys are named.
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
    using Status = BoundedFile::Status;
    path_ = std::move(path);
    values_.clear();
    unsaved_.clear();
    cleared_ = false;
    saveFailing_ = false;
    removeLeftoverTemporaries(path_);
    const BoundedFile file = readBoundedFile(path_, kMaxFileBytes);
    switch (file.status) {
        case Status::Absent: return;
        case Status::Unreadable:
            notice("settings file %s cannot be read (%s); starting from default settings", path_.c_str(),
                   file.error.c_str());
            return;
        case Status::NotRegular: reportDamage(path_, "it is not a regular file", nullptr); return;
        case Status::TooLarge: reportDamage(path_, "it is larger than 1 MiB", nullptr); return;
        case Status::Read: break;
    }
    store_format::Parsed parsed = store_format::parse(file.bytes);
    if (parsed.unusable) {
        reportDamage(path_, parsed.problem, nullptr);
        return;
    }
    values_ = std::move(parsed.values);
    if (!parsed.problem.empty()) {
        reportDamage(path_, parsed.problem, &parsed);
        // Without this, flush would find nothing to save and the recovered values would be lost at
        // the next start.
        for (const auto& kept : values_) unsaved_.insert(kept.first);  // the file that held them is gone
    }
}

// A key that holds a float gives the fallback; nothing is converted.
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

// Saved even when this copy held the value already: another copy may have saved
// something else under the key since.
void KeyValueStore::set(const std::string& key, Value value) {
    values_.insert_or_assign(key, value);
    unsaved_.insert(key);
}

void KeyValueStore::setBool(const std::string& key, bool value) {
    trace::emit("store", key + " " + trace::boolean(value));
    // The file format separates words with blanks, so a key containing one would spoil its own
    // line at the next load.
    if (!isValidKey(key)) {
        notice("store key \"%s\" not kept: keys must be non-empty and hold no blanks", key.c_str());
        return;
    }
    set(key, value);
}

void KeyValueStore::setFloat(const std::string& key, float value) {
    trace::emit("store", key + " " + trace::num(value));
    // The parser refuses infinities and NaN, so saving one would make the next open report damage
    // and drop the key.
    if (!isValidKey(key) || !std::isfinite(value)) {
        notice("store value \"%s\" not kept: keys must hold no blanks and floats must be finite", key.c_str());
        return;
    }
    set(key, value);
}

bool KeyValueStore::flush() {
    if (path_.empty()) {
        static bool told = false;
        if (!told) notice("settings are kept in memory only: the store was never opened with a file");
        told = true;
        return false;
    }
    if (unsaved_.empty() && !cleared_) return true;
    std::string error;
    if (!save(error)) {
        // Said only when saving starts to fail, as flush may be called often. unsaved_ and
        // cleared_ stay as they are, so the next flush tries again.
        if (!saveFailing_) notice("settings not saved: %s", error.c_str());
        saveFailing_ = true;
        return false;
    }
    if (saveFailing_) notice("settings saved again in %s", path_.c_str());
    saveFailing_ = false;
    unsaved_.clear();
    cleared_ = false;
    return true;
}

// Read, merge and write under the lock, so two copies saving at once each keep
// the other's keys. A file that does not read as a store (damaged since it was
// opened) is replaced by what this copy holds.
bool KeyValueStore::save(std::string& error) {
    ExclusiveFileLock lock;
    // The lock is a separate file because the store itself is replaced on each write, and a lock
    // on the old file would not guard the new one.
    if (!lock.acquire(path_ + ".lock", kLockWaitMs, &error)) return false;
    const BoundedFile file = readBoundedFile(path_, kMaxFileBytes);
    store_format::Values onDisk;
    bool sound = file.status == BoundedFile::Status::Absent;
    if (file.status == BoundedFile::Status::Read) {
        store_format::Parsed parsed = store_format::parse(file.bytes);
        sound = !parsed.unusable && parsed.problem.empty();
        onDisk = std::move(parsed.values);
    }
    // If the file holds a=1 and b=2 and this copy set b=3, the result is a=1 and b=3. After
    // clear() the base is empty, so only b=3 remains. at() finds each unsaved key because set()
    // adds to both containers and clear() empties both.
    store_format::Values merged = !sound ? values_ : cleared_ ? store_format::Values{} : onDisk;
    for (const std::string& key : unsaved_) merged.insert_or_assign(key, values_.at(key));
    // The size test comes first so that std::equal cannot run past the end of onDisk. Both maps
    // are sorted by key, so equal contents line up pair by pair.
    const bool unchanged =
        sound && merged.size() == onDisk.size() &&
        std::equal(merged.begin(), merged.end(), onDisk.begin(), [](const auto& a, const auto& b) {
            return a.first == b.first && sameValue(a.second, b.second);
        });
    if (unchanged) return true;
    if (!replaceFileDurably(path_, store_format::format(merged), &error)) return false;
    ++fileWrites_;
    return true;
}

// The file is untouched until the next flush; cleared_ makes that flush go ahead although unsaved_
// is empty.
void KeyValueStore::clear() {
    values_.clear();
    unsaved_.clear();
    cleared_ = true;
}

}  // namespace ze
