#include "engine/archive/zip_reader.h"

#include <zip.h>

#include <algorithm>
#include <mutex>

namespace ze::archive {
namespace {

std::string zipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

class ZipReader final : public AssetReader {
public:
    ZipReader(zip_t* archive, const std::string& file) : archive_(archive), origin_(file + ":") {}
    ~ZipReader() override { zip_discard(archive_); }
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    [[nodiscard]] const std::string& origin() const override { return origin_; }

    [[nodiscard]] bool has(const std::string& name) const override {
        std::lock_guard lock(mutex_);
        return entry(name).has_value();
    }

    [[nodiscard]] AssetBytes read(const std::string& name, uint64_t limit, uint64_t count) const override {
        std::lock_guard lock(mutex_);
        AssetBytes out;
        const auto index = entry(name);
        if (!index) return out;
        zip_stat_t info;
        zip_stat_init(&info);
        if (zip_stat_index(archive_, *index, 0, &info) != 0 || !(info.valid & ZIP_STAT_SIZE)) {
            out.status = AssetBytes::Status::Unreadable;
            out.error = "cannot be read (" + std::string(zip_strerror(archive_)) + ")";
            return out;
        }
        out.size = info.size;
        if (out.size > limit) {
            out.status = AssetBytes::Status::TooLarge;
            return out;
        }
        if (count > 0) {
            if (std::string why = readEntry(*index, std::min(count, out.size), out.size, out.bytes); !why.empty()) {
                out.status = AssetBytes::Status::Unreadable;
                out.error = "cannot be read (" + why + ")";
                out.bytes.clear();
                return out;
            }
        }
        out.status = AssetBytes::Status::Read;
        return out;
    }

private:
    // The entry of an asset, never a folder's ("NAME/") nor an unsafe name's.
    [[nodiscard]] std::optional<zip_uint64_t> entry(const std::string& name) const {
        if (!isSafeAssetName(name) || name.back() == '/') return std::nullopt;
        const zip_int64_t index = zip_name_locate(archive_, name.c_str(), 0);
        if (index < 0) return std::nullopt;
        return zip_uint64_t(index);
    }

    // The first `want` of the entry's `size` bytes into bytes; "" or libzip's words for what
    // went wrong. An entry read to its end is checked against its CRC by libzip: a damaged one fails here.
    std::string readEntry(zip_uint64_t index, uint64_t want, uint64_t size, std::string& bytes) const {
        zip_file_t* file = zip_fopen_index(archive_, index, 0);
        if (!file) return zip_strerror(archive_);
        bytes.resize(size_t(want));
        uint64_t have = 0;
        std::string why;
        while (have < want) {
            const zip_int64_t n = zip_fread(file, bytes.data() + have, want - have);
            if (n < 0) {
                why = zip_file_strerror(file);
                break;
            }
            if (n == 0) {
                why = "the entry ends early";
                break;
            }
            have += uint64_t(n);
        }
        // The read past the end is where the checksum is compared.
        char past;
        if (why.empty() && want == size && zip_fread(file, &past, 1) < 0) why = zip_file_strerror(file);
        const int closed = zip_fclose(file);
        if (why.empty() && closed != 0) why = zipErrorText(closed);
        return why;
    }

    zip_t* archive_;
    std::string origin_;
    mutable std::mutex mutex_;  // libzip's archive and its open entries serve one thread at a time
};

}  // namespace

std::optional<std::shared_ptr<const AssetReader>> openZipPack(const std::string& file, std::string* problem) {
    int code = 0;
    // Consistency checks on open: an archive cut short or with a broken directory is refused whole.
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        if (problem) *problem = zipErrorText(code);
        return std::nullopt;
    }
    return std::make_shared<const ZipReader>(archive, file);
}

}  // namespace ze::archive
