#pragma once
// Crash-safe file replacement: the bytes go to a temporary file of a name of its
// own beside path ("<path>.tmp.<unique>", created exclusively), which is synced and
// renamed over path, and the directory is synced. After a crash at any moment the
// file holds either its old or its new content, never a mix; two processes writing
// the same path each replace it whole (a caller that merges with what is there takes
// an ExclusiveFileLock around its read and its write).
#include <string>
#include <string_view>

namespace ze {

// False (and the reason in *error) when any step failed; no temporary file is left behind.
[[nodiscard]] bool replaceFileDurably(const std::string& path, std::string_view bytes, std::string* error = nullptr);

// Writes bytes to a new file at path in the same crash-safe way, but never in the place
// of a file that is there already: false with *existed set when path is taken (another
// writer may have taken it a moment ago). The temporary file is named after
// temporaryBase ("<temporaryBase>.tmp.<unique>"), which must lie in path's folder, so
// that removeLeftoverTemporaries(temporaryBase) finds what a killed write left.
[[nodiscard]] bool createFileDurably(const std::string& path, std::string_view bytes,
                                     const std::string& temporaryBase, bool* existed = nullptr,
                                     std::string* error = nullptr);

// Removes the temporary files an interrupted write left beside path (or temporaryBase).
// A temporary file that a running write (of this or another process) holds is left alone.
void removeLeftoverTemporaries(const std::string& path);

// An exclusive advisory lock (flock) between processes, and between threads that each
// hold one of these, on a lock file made for it at path and removed on release. A
// process killed while it holds the lock releases it with its death; the file it
// leaves behind is taken over by the next locker.
class ExclusiveFileLock {
public:
    ExclusiveFileLock() = default;
    ~ExclusiveFileLock() { release(); }
    ExclusiveFileLock(const ExclusiveFileLock&) = delete;
    ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;

    // Waits at most waitMs for a holder to let go; false (and the reason in *error)
    // when the lock file cannot be made or the holder keeps it all that time.
    [[nodiscard]] bool acquire(const std::string& path, int waitMs, std::string* error = nullptr);
    void release();

private:
    std::string path_;
    int fd_ = -1;
};

}  // namespace ze
