/*
 * Finds assets by name in an ordered list of readers and picks the folder the game saves to.
 * findChecked adds a check of the file found and turns each failure into a report and an empty
 * result. Folders and readers are both registered through addAssetSource, which also hands the
 * source to the pack checks. The writable folder is worked out, and created if needed, each time
 * it is asked for.
 */
#include "engine/core/services/files.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/base/bounded_file.h"
#include "engine/core/base/log.h"
#include "engine/core/services/pack_check.h"

namespace ze {
namespace {

namespace fs = std::filesystem;

std::string withSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace

void FileLocator::setAssetDirectories(const std::vector<std::string>& dirs) {
    sources_.clear();
    for (const std::string& dir : dirs) addAssetDirectory(dir);
}

void FileLocator::addAssetDirectory(const std::string& dir) { addAssetSource(std::make_shared<DirectoryReader>(dir)); }

void FileLocator::setAssetSources(std::vector<std::shared_ptr<const AssetReader>> sources) {
    sources_.clear();
    for (auto& source : sources) addAssetSource(std::move(source));
}

void FileLocator::addAssetSource(std::shared_ptr<const AssetReader> source) {
    // Has to come before the move below, which leaves source null.
    pack::useSource(*source);
    sources_.push_back(std::move(source));
}

std::optional<Asset> FileLocator::find(const std::string& file) const {
    if (!isSafeAssetName(file)) return std::nullopt;
    // The source added first wins: when two have the same name, the later one is not asked.
    for (const auto& source : sources_)
        if (source->has(file)) return Asset{source, file};
    return std::nullopt;
}

std::optional<Asset> FileLocator::findChecked(const std::string& file, uint64_t limit, const char* kind) {
    auto asset = find(file);
    if (!asset) {
        if (firstReportOf(file)) reportMissingAsset(file);
        return std::nullopt;
    }
    const PackFile checked = readPackFile(*asset, limit, PackReading::Check);
    switch (checked.status) {
        case PackFile::Status::Read: return asset;
        case PackFile::Status::Damaged: pack::reportDamage(file, asset->location(), checked.problem); break;
        case PackFile::Status::TooLarge:
            if (firstReportOf(file))
                notice("%s %s is %s, larger than the %s a %s may be; it is left out as a missing file would be", kind,
                       trace::quoted(file).c_str(), byteCount(checked.size).c_str(), byteCount(limit).c_str(), kind);
            break;
        case PackFile::Status::Missing:
        // A file that was found but cannot be read, or is gone since find(), is reported like one
        // that was never there.
        case PackFile::Status::Unreadable:
            if (firstReportOf(file)) reportMissingAsset(file);
            break;
    }
    return std::nullopt;
}

void FileLocator::setWritableDirectory(std::string dir) { writableDir_ = std::move(dir); }

std::string FileLocator::writableDirectory() const {
    std::string dir = withSlash(writableDir_.empty() ? defaultWritableDirectory() : writableDir_);
    std::error_code ec;
    // A folder that already exists is no error. After a failure the path is still returned, once
    // the notice is given.
    fs::create_directories(dir, ec);
    if (ec) {
        notice("cannot create the writable directory %s (%s): saving will fail; set XDG_DATA_HOME to a writable place",
               dir.c_str(), ec.message().c_str());
    }
    return dir;
}

std::string FileLocator::defaultWritableDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative value is passed over, as it would depend on the working directory. "/data" and
    // "/data/" give the same result, since withSlash adds a slash only where the path lacks one.
    if (xdg && xdg[0] == '/') return withSlash(xdg) + "zenthora/";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return withSlash(home) + ".local/share/zenthora/";
    // Reached when neither variable holds an absolute path. The error_code keeps a missing
    // temporary folder from throwing, and "/tmp" is used instead.
    std::error_code ec;
    const fs::path tmp = fs::temp_directory_path(ec);
    return withSlash(ec ? std::string("/tmp") : tmp.string()) + "zenthora/";
}

}  // namespace ze
