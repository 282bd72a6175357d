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

// Names come from game code and scripts; none may reach outside the asset directories.
bool isSafeAssetName(const std::string& file) {
    if (file.empty() || file.front() == '/' || file.find('\0') != std::string::npos) return false;
    size_t start = 0;
    while (start <= file.size()) {
        size_t end = file.find_first_of("/\\", start);
        if (end == std::string::npos) end = file.size();
        if (file.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

std::string withSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace

void FileLocator::setAssetDirectories(std::vector<std::string> dirs) {
    assetDirs_ = std::move(dirs);
    for (const std::string& dir : assetDirs_) pack::useDirectory(dir);
}

void FileLocator::addAssetDirectory(std::string dir) {
    pack::useDirectory(dir);
    assetDirs_.push_back(std::move(dir));
}

std::optional<std::string> FileLocator::find(const std::string& file) const {
    if (!isSafeAssetName(file)) return std::nullopt;
    for (const std::string& dir : assetDirs_) {
        std::string candidate = withSlash(dir) + file;
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> FileLocator::findChecked(const std::string& file, uint64_t limit, const char* kind) {
    auto path = find(file);
    if (!path) {
        if (firstReportOf(file)) reportMissingAsset(file);
        return std::nullopt;
    }
    const PackFile checked = readPackFile(*path, limit, PackReading::Check);
    switch (checked.status) {
        case PackFile::Status::Read: return path;
        case PackFile::Status::Damaged: pack::reportDamage(file, *path, checked.problem); break;
        case PackFile::Status::TooLarge:
            if (firstReportOf(file))
                notice("%s %s is %s, larger than the %s a %s may be; it is left out as a missing file would be", kind,
                       trace::quoted(file).c_str(), byteCount(checked.size).c_str(), byteCount(limit).c_str(), kind);
            break;
        case PackFile::Status::Missing:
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
    fs::create_directories(dir, ec);
    if (ec) {
        notice("cannot create the writable directory %s (%s): saving will fail; set XDG_DATA_HOME to a writable place",
               dir.c_str(), ec.message().c_str());
    }
    return dir;
}

std::string FileLocator::defaultWritableDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return withSlash(xdg) + "zenthora/";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return withSlash(home) + ".local/share/zenthora/";
    std::error_code ec;
    const fs::path tmp = fs::temp_directory_path(ec);
    return withSlash(ec ? std::string("/tmp") : tmp.string()) + "zenthora/";
}

}  // namespace ze
