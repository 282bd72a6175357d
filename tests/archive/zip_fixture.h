#pragma once
// Writes zip archives for tests with libzip's own writer: named entries (a name
// ending in '/' is a folder entry), each deflated or stored as asked.
#include <zip.h>

#include <string>
#include <vector>

namespace zetest {

struct ZipEntry {
    std::string name;
    std::string bytes;
    bool stored = false;  // uncompressed, so a test can find and spoil its bytes in the file
};

// False when libzip refused an entry or the archive could not be written.
[[nodiscard]] inline bool writeZip(const std::string& path, const std::vector<ZipEntry>& entries) {
    int code = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) return false;
    for (const ZipEntry& e : entries) {
        zip_int64_t index = -1;
        if (!e.name.empty() && e.name.back() == '/') {
            index = zip_dir_add(archive, e.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            // The bytes are read at zip_close: the entries outlive it.
            zip_source_t* source = zip_source_buffer(archive, e.bytes.data(), e.bytes.size(), 0);
            index = source ? zip_file_add(archive, e.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
            if (index < 0 && source) zip_source_free(source);
            if (index >= 0 && e.stored) zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0);
        }
        if (index < 0) {
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

}  // namespace zetest
