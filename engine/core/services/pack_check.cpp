/*
 * Checks pack files against the manifest of the source they came from. useSource parses a manifest
 * into one process-wide table; readPackFile looks up a file's line there, reads the file through
 * its source and compares length and checksum. What it finds goes back into that table: a damaged
 * path is refused from then on, and a verified one has only its length compared later. A source
 * must go through useSource before its files are read, or they pass unchecked.
 */
#include "engine/core/services/pack_check.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>
#include <mutex>
#include <unordered_set>
#include <vector>

#include "engine/core/base/bounded_file.h"
#include "engine/core/base/log.h"

namespace ze {
namespace {

// The generator's manifest is some tens of bytes a file; this is room for a hundred thousand files.
constexpr uint64_t kMaxManifestBytes = 4u << 20;

// Succeeds only when the number uses up all of the text, so "12a", " 12" and "" are refused.
// from_chars accepts no "0x" prefix in base 16.
template <typename T>
bool parseWhole(std::string_view text, T& value, int base = 10) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// With / standing for a tab, "a.png/120/0012abcd/36x36" gives length 120, checksum 0x0012abcd and
// a size of 36 by 36. A fifth field makes the line invalid, and name is written only on success.
std::optional<PackEntry> parseLine(std::string_view line, std::string& name) {
    std::string_view fields[4];
    for (int i = 0; i < 4; ++i) {
        const size_t tab = i < 3 ? line.find('\t') : line.size();
        if (tab == std::string_view::npos || (i == 3 && line.find('\t') != std::string_view::npos)) return std::nullopt;
        fields[i] = line.substr(0, tab);
        line.remove_prefix(std::min(line.size(), tab + 1));
    }
    PackEntry entry;
    if (fields[0].empty() || !parseWhole(fields[1], entry.length) || fields[2].size() != 8 ||
        !parseWhole(fields[2], entry.checksum, 16))
        return std::nullopt;
    // "-" leaves width and height at 0, which sizeDamage takes as no size to compare. A listed
    // size of 0 is refused, so it cannot be mistaken for that.
    if (fields[3] != "-") {
        const size_t x = fields[3].find('x');
        if (x == std::string_view::npos || !parseWhole(fields[3].substr(0, x), entry.width) ||
            !parseWhole(fields[3].substr(x + 1), entry.height) || entry.width <= 0 || entry.height <= 0)
            return std::nullopt;
    }
    name.assign(fields[0]);
    return entry;
}

std::string hex(uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08x", v);
    return buf;
}

// What is known of the pack directories in use. Readers on decoding threads ask too,
// so everything is under one lock; the manifests themselves never change once read.
struct Known {
    std::mutex mutex;
    std::vector<std::pair<std::string, std::shared_ptr<const PackManifest>>> dirs;
    std::unordered_map<std::string, std::string> damaged;  // path -> what is wrong
    std::unordered_set<std::string> verified;              // paths whose bytes matched their line
    std::unordered_set<std::string> reported;              // damaged paths already said

    // Picks the longest directory that is a prefix of path and lists the file. With "a/" and
    // "a/b/" in use, "a/b/c.png" is looked up as "b/c.png" in the first and "c.png" in the second,
    // and the second wins if it has the line. The caller must hold mutex.
    std::optional<PackEntry> entryFor(const std::string& path) {
        const PackEntry* best = nullptr;
        size_t bestLength = 0;
        for (const auto& [dir, manifest] : dirs) {
            if (dir.size() <= bestLength || path.compare(0, dir.size(), dir) != 0) continue;
            if (const PackEntry* e = manifest->find(path.substr(dir.size()))) {
                best = e;
                bestLength = dir.size();
            }
        }
        if (!best) return std::nullopt;
        // Copied out, because useSource can drop the manifest that best points into once the lock
        // is released.
        return *best;
    }

    // Goes by path prefix, so results for a source nested below dir are dropped too. The caller
    // must hold mutex.
    void forgetFilesOf(const std::string& dir) {
        const auto under = [&](const std::string& path) { return path.compare(0, dir.size(), dir) == 0; };
        std::erase_if(damaged, [&](const auto& kv) { return under(kv.first); });
        std::erase_if(verified, under);
        std::erase_if(reported, under);
    }
};

// Never destroyed: images still queued for decoding when the game exits are read
// (and so checked) by their worker threads after the statics are gone.
Known& known() {
    static Known* const k = new Known;
    return *k;
}

}  // namespace

// One bad line discards the whole manifest, while empty text gives a manifest that lists nothing.
// When a name is listed twice, the last line wins.
std::optional<PackManifest> PackManifest::parse(std::string_view text, std::string* problem) {
    PackManifest out;
    int number = 0;
    while (!text.empty()) {
        ++number;
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(text.size(), end + 1));
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        std::string name;
        const auto entry = parseLine(line, name);
        if (!entry) {
            if (problem) *problem = "line " + std::to_string(number) + " is not NAME, LENGTH, CHECKSUM and SIZE";
            return std::nullopt;
        }
        out.entries_[name] = *entry;
    }
    return out;
}

const PackEntry* PackManifest::find(const std::string& name) const {
    const auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

uint32_t packChecksum(std::string_view bytes) {
    uLong crc = ::crc32(0L, Z_NULL, 0);
    while (!bytes.empty()) {
        // zlib takes the length as a uInt, commonly 32 bits, so larger input goes in pieces of at
        // most 1 GiB. crc carries over between them, which gives the same result as a single pass.
        const size_t n = std::min<size_t>(bytes.size(), 1u << 30);
        crc = ::crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(n));
        bytes.remove_prefix(n);
    }
    return static_cast<uint32_t>(crc);
}

std::string lengthDamage(const PackEntry& entry, uint64_t length) {
    if (length == entry.length) return {};
    return "length " + std::to_string(length) + ", expected " + std::to_string(entry.length);
}

std::string contentDamage(const PackEntry& entry, std::string_view bytes) {
    if (std::string problem = lengthDamage(entry, bytes.size()); !problem.empty()) return problem;
    const uint32_t sum = packChecksum(bytes);
    if (sum == entry.checksum) return {};
    return "checksum " + hex(sum) + ", expected " + hex(entry.checksum);
}

std::string sizeDamage(const PackEntry& entry, int width, int height) {
    if (entry.width == 0 || (width == entry.width && height == entry.height)) return {};
    return "size " + std::to_string(width) + "x" + std::to_string(height) + ", expected " +
           std::to_string(entry.width) + "x" + std::to_string(entry.height);
}

namespace pack {

void useSource(const AssetReader& source) {
    const std::string& dir = source.origin();
    // Names are joined to origin() with nothing between, so the origin of a folder has to end with
    // its separator.
    const std::string path = dir + kPackManifestName;
    // Read and parsed before the lock is taken, so readers on other threads do not wait for it.
    const AssetBytes file = source.read(kPackManifestName, kMaxManifestBytes, kWholeAsset);
    std::shared_ptr<const PackManifest> manifest;
    std::string problem;
    switch (file.status) {
        case AssetBytes::Status::Missing: break;
        case AssetBytes::Status::Read:
            if (auto parsed = PackManifest::parse(file.bytes, &problem))
                manifest = std::make_shared<const PackManifest>(std::move(*parsed));
            break;
        case AssetBytes::Status::TooLarge: problem = "it is larger than " + byteCount(kMaxManifestBytes); break;
        case AssetBytes::Status::Unreadable: problem = "it " + file.error; break;
    }
    if (!problem.empty())
        notice("pack manifest %s cannot be used (%s); the files of %s are not checked", path.c_str(), problem.c_str(),
               dir.c_str());
    Known& k = known();
    std::lock_guard lock(k.mutex);
    // The old manifest goes even when the new one is missing or unusable, or files would be held
    // to outdated lines. Old results go under the same lock, so no thread sees them beside the new
    // manifest.
    std::erase_if(k.dirs, [&](const auto& d) { return d.first == dir; });
    k.forgetFilesOf(dir);
    if (manifest) k.dirs.emplace_back(dir, std::move(manifest));
}

std::optional<PackEntry> entryFor(const std::string& path) {
    Known& k = known();
    std::lock_guard lock(k.mutex);
    return k.entryFor(path);
}

void noteDamage(const std::string& path, const std::string& problem) {
    Known& k = known();
    std::lock_guard lock(k.mutex);
    k.damaged.try_emplace(path, problem);
}

std::optional<std::string> damageOf(const std::string& path) {
    Known& k = known();
    std::lock_guard lock(k.mutex);
    const auto it = k.damaged.find(path);
    if (it == k.damaged.end()) return std::nullopt;
    return it->second;
}

void reportDamage(const std::string& name, const std::string& path, const std::string& problem) {
    {
        Known& k = known();
        std::lock_guard lock(k.mutex);
        if (!k.reported.insert(path).second) return;
    }
    if (trace::enabled()) {
        trace::emit("asset", "damaged " + trace::quoted(name) + " (" + problem + ")");
    } else {
        notice("asset damaged: %s (%s); it is left out as a missing file would be: build the pack again",
               trace::quoted(name).c_str(), problem.c_str());
    }
}

}  // namespace pack

PackFile readPackFile(const Asset& asset, uint64_t limit, PackReading how) {
    using Status = PackFile::Status;
    PackFile out;
    const std::string path = asset.location();
    if (auto problem = pack::damageOf(path)) {
        out.status = Status::Damaged;
        out.problem = std::move(*problem);
        return out;
    }
    const std::optional<PackEntry> entry = pack::entryFor(path);
    bool verified = false;
    if (entry) {
        // The lock is not held during the read below, so two threads may both check a new file;
        // they do the work twice and record the same path.
        Known& k = known();
        std::lock_guard lock(k.mutex);
        verified = k.verified.count(path) != 0;
    }
    // Check keeps no bytes, so it reads them only if there is a checksum still to compare.
    // Otherwise the source is asked for 0 bytes, and only the file's size is used.
    const bool read = how == PackReading::Whole || (how == PackReading::Check && entry && !verified);
    // A file longer than its line says is damaged: known from its size, never read.
    const uint64_t readLimit = entry ? std::min(limit, entry->length) : limit;
    // With limit 1000 and a listed length of 400, a file of 500 bytes is TooLarge against 400 but
    // within the caller's 1000, so the switch lets it through and the result is "length 500,
    // expected 400".
    AssetBytes file = asset.source->read(asset.name, readLimit, read ? kWholeAsset : 0);
    out.size = file.size;
    switch (file.status) {
        case AssetBytes::Status::Missing: out.status = Status::Missing; out.problem = "not found"; return out;
        case AssetBytes::Status::Unreadable:
            out.status = Status::Unreadable;
            out.problem = std::move(file.error);
            return out;
        case AssetBytes::Status::TooLarge:
            // Exceeding the caller's own limit is not noted as damage, so a later call with a
            // larger limit can still read the file.
            if (file.size > limit) {
                out.status = Status::TooLarge;
                out.problem = "is larger than " + byteCount(limit);
                return out;
            }
            break;  // within the bound but longer than listed: the length check says so
        case AssetBytes::Status::Read: break;
    }
    if (entry) {
        std::string problem;
        if (file.status == AssetBytes::Status::TooLarge || !read || verified)
            problem = lengthDamage(*entry, file.size);
        else
            problem = contentDamage(*entry, file.bytes);
        if (!problem.empty()) {
            pack::noteDamage(path, problem);
            out.status = Status::Damaged;
            out.problem = std::move(problem);
            return out;
        }
        // SizeOnly does not get in here: a matching length alone must not mark the path as
        // verified, or later reads would skip the checksum.
        if (read && !verified) {
            Known& k = known();
            std::lock_guard lock(k.mutex);
            k.verified.insert(path);
        }
    }
    out.status = Status::Read;
    if (how == PackReading::Whole) out.bytes = std::move(file.bytes);
    return out;
}

}  // namespace ze
