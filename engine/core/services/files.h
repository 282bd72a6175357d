#pragma once
#include <optional>
#include <string>
#include <vector>

namespace ze {

// Where assets are read from and where the game may write.
class FileLocator {
public:
    // Asset directories, searched in order by file name.
    void setAssetDirectories(std::vector<std::string> dirs);
    void addAssetDirectory(std::string dir);
    [[nodiscard]] const std::vector<std::string>& assetDirectories() const { return assetDirs_; }
    // Full path of an asset by file name, or nothing. Names with "..", absolute paths
    // and empty names are refused.
    [[nodiscard]] std::optional<std::string> find(const std::string& file) const;

    // The writable directory, created on demand; defaults to $XDG_DATA_HOME/zenthora
    // (or ~/.local/share/zenthora). Always ends with '/'.
    void setWritableDirectory(std::string dir);
    [[nodiscard]] std::string writableDirectory() const;
    [[nodiscard]] static std::string defaultWritableDirectory();

private:
    std::vector<std::string> assetDirs_;
    std::string writableDir_;
};

}  // namespace ze
