#pragma once
// Where the pack's files come from. Every read of an asset (images, particle files,
// sounds, the pack manifest) goes through an AssetReader by the asset's name, so the
// pack may be a folder on the desktop or an archive no file path reaches (an Android
// package). A reader is called from the decoding threads too: read() and has() are
// safe to call from any thread at once.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace ze {

struct AssetBytes {
    enum class Status { Read, Missing, Unreadable, TooLarge };
    Status status = Status::Missing;
    std::string bytes;  // Read: the asset whole, or as much of its start as was asked for
    uint64_t size = 0;  // Read and TooLarge: the asset's length
    std::string error;  // Unreadable: what is wrong, e.g. "cannot be read (CRC error)", "is not a regular file"
};

// read()'s count for the whole asset.
inline constexpr uint64_t kWholeAsset = std::numeric_limits<uint64_t>::max();

class AssetReader {
public:
    virtual ~AssetReader() = default;
    // What the names are looked up in, as messages name it and as the pack's checks key
    // its files: a folder "DIR/", an archive "FILE.zip:". origin() + name names one asset.
    [[nodiscard]] virtual const std::string& origin() const = 0;
    // Whether an asset (not a folder) of that name is there.
    [[nodiscard]] virtual bool has(const std::string& name) const = 0;
    // The asset's length and its first `count` bytes (kWholeAsset: all of it, 0: none);
    // an asset longer than limit is refused from its length, unread.
    [[nodiscard]] virtual AssetBytes read(const std::string& name, uint64_t limit, uint64_t count) const = 0;
};

// Names come from game code and scripts; none may reach outside the pack: empty names,
// absolute ones and any with a ".." part are refused (names are looked up, never
// joined to a path unchecked).
[[nodiscard]] bool isSafeAssetName(const std::string& name);

// The pack as a folder of files (the desktop's).
class DirectoryReader final : public AssetReader {
public:
    explicit DirectoryReader(const std::string& dir);
    [[nodiscard]] const std::string& origin() const override { return dir_; }
    [[nodiscard]] bool has(const std::string& name) const override;
    [[nodiscard]] AssetBytes read(const std::string& name, uint64_t limit, uint64_t count) const override;

private:
    std::string dir_;  // ends with '/'
};

// One asset found: the reader that has it and its name there. Holding it keeps the
// reader alive, for a decoding thread still reading after the pack was changed.
struct Asset {
    std::shared_ptr<const AssetReader> source;
    std::string name;
    // origin() + name: the asset as messages and the pack's checks name it.
    [[nodiscard]] std::string location() const { return source->origin() + name; }
};

// A file outside the pack (a picture the game saved), read as an asset of its folder.
[[nodiscard]] Asset fileAsset(const std::string& path);

}  // namespace ze
