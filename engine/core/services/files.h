#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/services/asset_reader.h"

namespace ze {

// Where assets are read from and where the game may write.
class FileLocator {
public:
    // Where assets are read from, searched in order by name: folders (a DirectoryReader
    // each) or any other AssetReader (an archive). The pack manifest of each
    // (engine/core/services/pack_check.h) is read now, if it has one.
    void setAssetDirectories(const std::vector<std::string>& dirs);
    void addAssetDirectory(const std::string& dir);
    void setAssetSources(std::vector<std::shared_ptr<const AssetReader>> sources);
    void addAssetSource(std::shared_ptr<const AssetReader> source);
    // An asset by name, from the first source that has it, or nothing. Names with "..",
    // absolute names and empty names are refused.
    [[nodiscard]] std::optional<Asset> find(const std::string& file) const;
    // find() for an asset that another reader reads later (the audio backends read
    // sounds themselves): nothing when it is missing, larger than `limit` bytes
    // (known from its size) or damaged (checked against its pack's manifest, read for
    // that once), and then one line, said once, naming the file (`kind` "sound": what it is).
    [[nodiscard]] std::optional<Asset> findChecked(const std::string& file, uint64_t limit, const char* kind);
    // True the first time a bad asset (missing or broken) is noted, so a game that
    // asks for it on every visit to a screen reports it once.
    [[nodiscard]] bool firstReportOf(const std::string& file) { return reported_.insert(file).second; }

    // The writable directory, created on demand; defaults to $XDG_DATA_HOME/zenthora
    // (or ~/.local/share/zenthora). Always ends with '/'.
    void setWritableDirectory(std::string dir);
    [[nodiscard]] std::string writableDirectory() const;
    [[nodiscard]] static std::string defaultWritableDirectory();

private:
    std::vector<std::shared_ptr<const AssetReader>> sources_;
    std::string writableDir_;
    std::unordered_set<std::string> reported_;
};

}  // namespace ze
