#pragma once
// What the pack's files should be, and the one way they are read. The generator
// writes, beside the files, a manifest (kPackManifestName) with one line a file:
//
//   NAME <tab> LENGTH <tab> CHECKSUM <tab> SIZE
//
// LENGTH in bytes, CHECKSUM the file's CRC-32 (as zlib computes it) in eight hex
// digits, SIZE an image's WIDTHxHEIGHT or "-"; lines starting with '#' are comments.
// FileLocator reads the manifest of each asset source (a folder, an archive) that
// has one (a source without it is checked for nothing); every reader of a pack file,
// on whatever thread, reads it through readPackFile, which refuses it past the
// reader's bound and checks it against its line the first time it is read. A damaged file is
// treated as a missing one, reported once: asset damaged "NAME" (what is wrong).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/services/asset_reader.h"

namespace ze {

inline constexpr const char* kPackManifestName = "pack-manifest.txt";

struct PackEntry {
    uint64_t length = 0;
    uint32_t checksum = 0;
    int width = 0, height = 0;  // images only
};

class PackManifest {
public:
    // The manifest's lines; nothing (and *problem naming the line) when one is not a manifest line.
    [[nodiscard]] static std::optional<PackManifest> parse(std::string_view text, std::string* problem);
    [[nodiscard]] const PackEntry* find(const std::string& name) const;
    [[nodiscard]] size_t size() const { return entries_.size(); }

private:
    std::unordered_map<std::string, PackEntry> entries_;
};

// CRC-32 of the bytes, as zlib.crc32 gives it.
[[nodiscard]] uint32_t packChecksum(std::string_view bytes);
// What is wrong with a file against its line, "" when nothing is:
// "length 123, expected 456", "checksum 0x1a2b3c4d, expected 0x...", "size 10x10, expected 36x36".
[[nodiscard]] std::string lengthDamage(const PackEntry& entry, uint64_t length);
[[nodiscard]] std::string contentDamage(const PackEntry& entry, std::string_view bytes);
[[nodiscard]] std::string sizeDamage(const PackEntry& entry, int width, int height);

// The manifests in use, by asset source, for readers on every thread. A file is
// named by its Asset::location().
namespace pack {
// Reads the manifest of source (forgetting what was known of its files before); a
// source without one is checked for nothing. A manifest that cannot be used is
// said in one line and its source is not checked.
void useSource(const AssetReader& source);
// The line of the file at path (an Asset::location()), if its source's manifest lists it.
[[nodiscard]] std::optional<PackEntry> entryFor(const std::string& path);
// Damage a reader found itself (an image's size in its header): the file is refused from now on.
void noteDamage(const std::string& path, const std::string& problem);
// The damage found in the file at path so far, if any.
[[nodiscard]] std::optional<std::string> damageOf(const std::string& path);
// Says once per file that it is damaged: the trace line asset damaged "NAME" (PROBLEM),
// or a notice when nothing is tracing.
void reportDamage(const std::string& name, const std::string& path, const std::string& problem);
}  // namespace pack

struct PackFile {
    enum class Status { Read, Missing, Unreadable, TooLarge, Damaged };
    Status status = Status::Missing;
    std::string bytes;    // with PackReading::Whole
    uint64_t size = 0;    // the file's length, when known
    std::string problem;  // for every status but Read, what is wrong, e.g. "larger than 1 MiB"
};

enum class PackReading {
    Whole,      // the bytes, checked
    Check,      // checked, the bytes not kept: read only when the manifest lists the file, once
    SizeOnly,   // only what the file's size tells (the bound, the listed length): never read
};

// A pack file read as every reader of the pack reads one: through its source,
// refused past limit from its size before reading, checked against its manifest
// line. A file found damaged once is refused without reading.
[[nodiscard]] PackFile readPackFile(const Asset& asset, uint64_t limit, PackReading how = PackReading::Whole);

}  // namespace ze
