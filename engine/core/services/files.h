#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace ze {

// Where assets are read from and where the game may write.
class FileLocator {
public:
    // Asset directories, searched in order by file name. The pack manifest of each
    // (engine/core/services/pack_check.h) is read now, if it has one.
    void setAssetDirectories(std::vector<std::string> dirs);
    void addAssetDirectory(std::string dir);
    [[nodiscard]] const std::vector<std::string>& assetDirectories() const { return assetDirs_; }
    // Full path of an asset by file name, or nothing. Names with "..", absolute paths
    // and empty names are refused.
    [[nodiscard]] std::optional<std::string> find(const std::string& file) const;
    // find() for a file that another reader opens by its path (the audio backends
    // read sounds themselves): nothing when it is missing, larger than `limit` bytes
    // (known from its size) or damaged (checked against its pack's manifest, read for
    // that once), and then one line, said once, naming the file (`kind` "sound": what it is).
    [[nodiscard]] std::optional<std::string> findChecked(const std::string& file, uint64_t limit, const char* kind);
    // True the first time a bad asset (missing or broken) is noted, so a game that
    // asks for it on every visit to a screen reports it once.
    [[nodiscard]] bool firstReportOf(const std::string& file) { return reported_.insert(file).second; }

    // The writable directory, created on demand; defaults to $XDG_DATA_HOME/zenthora
    // (or ~/.local/share/zenthora). Always ends with '/'.
    void setWritableDirectory(std::string dir);
    [[nodiscard]] std::string writableDirectory() const;
    [[nodiscard]] static std::string defaultWritableDirectory();

private:
    std::vector<std::string> assetDirs_;
    std::string writableDir_;
    std::unordered_set<std::string> reported_;
};

}  // namespace ze
