/*
 * Serves assets from a plain folder: a name is checked for parts that could climb out, joined to
 * the folder's path and read through the bounded file helpers, whose outcome is translated into an
 * AssetBytes. fileAsset treats a single path the same way, by making a reader of its folder.
 */
#include "engine/core/services/asset_reader.h"

#include <filesystem>
#include <system_error>

#include "engine/core/base/bounded_file.h"

namespace ze {

// Splits at both kinds of slash and refuses a part that is exactly two dots: "a/../b" fails, while
// "a..b" passes because its one part is four characters long.
bool isSafeAssetName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos) end = name.size();
        if (end - start == 2 && name.compare(start, 2, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

DirectoryReader::DirectoryReader(const std::string& dir) : dir_(dir) {
    if (dir_.empty() || dir_.back() != '/') dir_ += '/';
}

Asset fileAsset(const std::string& path) {
    const std::filesystem::path file(path);
    // A bare "shot.png" has no parent path, so its folder becomes "." and its location
    // "./shot.png".
    const std::string folder = file.has_parent_path() ? file.parent_path().string() : ".";
    return Asset{std::make_shared<DirectoryReader>(folder), file.filename().string()};
}

bool DirectoryReader::has(const std::string& name) const {
    // With an error_code, a failed lookup gives false instead of throwing.
    std::error_code ec;
    return isSafeAssetName(name) && std::filesystem::is_regular_file(dir_ + name, ec);
}

AssetBytes DirectoryReader::read(const std::string& name, uint64_t limit, uint64_t count) const {
    AssetBytes out;
    // A refused name keeps the default status, Missing, and the disk is not touched.
    if (!isSafeAssetName(name)) return out;
    const std::string path = dir_ + name;
    BoundedFile file = count == kWholeAsset ? readBoundedFile(path, limit) : readBoundedFileStart(path, limit, count);
    out.size = file.size;
    switch (file.status) {
        case BoundedFile::Status::Read:
            out.status = AssetBytes::Status::Read;
            out.bytes = std::move(file.bytes);
            break;
        case BoundedFile::Status::Absent: out.status = AssetBytes::Status::Missing; break;
        case BoundedFile::Status::TooLarge: out.status = AssetBytes::Status::TooLarge; break;
        case BoundedFile::Status::Unreadable:
            out.status = AssetBytes::Status::Unreadable;
            out.error = "cannot be read (" + file.error + ")";
            break;
        case BoundedFile::Status::NotRegular:
            out.status = AssetBytes::Status::Unreadable;
            out.error = "is not a regular file";
            break;
    }
    return out;
}

}  // namespace ze
