#pragma once
// Reading a file the game is handed (settings, scripts, the pack's files) without
// trusting it: only a regular file is read, it is opened without blocking (a FIFO
// in its place would wait for a writer forever, a device would never end), and a
// file larger than the reader's bound is refused from its size before a byte of it
// is read (nor is more than the bound ever read, should it grow meanwhile).
#include <cstdint>
#include <string>

namespace ze {

struct BoundedFile {
    enum class Status { Read, Absent, Unreadable, NotRegular, TooLarge };
    Status status = Status::Absent;
    std::string bytes;  // the whole file, for Read
    uint64_t size = 0;  // the file's size, for Read and TooLarge
    std::string error;  // the system's words, for Absent and Unreadable
};

// The whole file at path, or why not. With keepBytes false the file is only
// opened and sized (Read then means it is a regular file within the bound).
[[nodiscard]] BoundedFile readBoundedFile(const std::string& path, uint64_t limit, bool keepBytes = true);
// The same, keeping only the file's first `count` bytes (fewer when it is shorter):
// a header is read without the rest of the file.
[[nodiscard]] BoundedFile readBoundedFileStart(const std::string& path, uint64_t limit, uint64_t count);

// A bound as messages name it: "16 MiB", "512 KiB", "100 bytes".
[[nodiscard]] std::string byteCount(uint64_t bytes);

}  // namespace ze
