/*
 * Reads regular files of at most a given size through POSIX descriptors. Both readers start with
 * openBounded, which opens and sizes the file and settles the status, and go on to a readSome loop
 * only when that status is Read. A read error or an overrun found later replaces the status and
 * clears the bytes, so no partial content goes out with a failure.
 */
#include "engine/core/base/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace ze {
namespace {

// Closes the descriptor on each return path of the readers, including those where openBounded
// refused a file it had opened. A negative fd means the open failed.
struct FdCloser {
    int fd;
    ~FdCloser() {
        if (fd >= 0) ::close(fd);
    }
};

// Opens and sizes the file; Read with the descriptor in *fd, or the status of why not.
BoundedFile openBounded(const std::string& path, uint64_t limit, int* fd) {
    using Status = BoundedFile::Status;
    BoundedFile out;
    *fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (*fd < 0) {
        // Copied at once, since later library calls may change errno.
        const int openError = errno;
        out.status = openError == ENOENT ? Status::Absent : Status::Unreadable;
        out.error = std::strerror(openError);
        return out;
    }
    struct stat info {};
    // Asks the open descriptor, not the path, so the answer is about the very file that will be
    // read.
    if (::fstat(*fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        out.status = Status::NotRegular;
        return out;
    }
    out.size = uint64_t(info.st_size);
    out.status = out.size > limit ? Status::TooLarge : Status::Read;
    return out;
}

// One read(), again when a signal interrupted it.
ssize_t readSome(int fd, char* into, size_t count) {
    for (;;) {
        const ssize_t n = ::read(fd, into, count);
        if (n >= 0 || errno != EINTR) return n;
    }
}

}  // namespace

BoundedFile readBoundedFileStart(const std::string& path, uint64_t limit, uint64_t count) {
    int fd = -1;
    BoundedFile out = openBounded(path, limit, &fd);
    const FdCloser closer{fd};
    if (out.status != BoundedFile::Status::Read || count == 0) return out;
    // A count beyond the end allocates no more than the file's size. out.size stays the size of
    // the whole file.
    out.bytes.resize(size_t(std::min(count, out.size)));
    size_t have = 0;
    while (have < out.bytes.size()) {
        const ssize_t n = readSome(fd, out.bytes.data() + have, out.bytes.size() - have);
        if (n < 0) {
            out.status = BoundedFile::Status::Unreadable;
            out.error = std::strerror(errno);
            out.bytes.clear();
            return out;
        }
        // The file became shorter after it was sized; what was read is kept.
        if (n == 0) break;
        have += size_t(n);
    }
    out.bytes.resize(have);
    return out;
}

BoundedFile readBoundedFile(const std::string& path, uint64_t limit, bool keepBytes) {
    using Status = BoundedFile::Status;
    int fd = -1;
    BoundedFile out = openBounded(path, limit, &fd);
    const FdCloser closer{fd};
    if (out.status != Status::Read || !keepBytes) return out;
    // Sized once, read until the end: a file that grew past the bound since is refused all the same.
    out.bytes.resize(size_t(std::min(out.size, limit) + 1));
    size_t have = 0;
    while (have < out.bytes.size()) {
        const ssize_t n = readSome(fd, out.bytes.data() + have, out.bytes.size() - have);
        if (n < 0) {
            out.status = Status::Unreadable;
            out.error = std::strerror(errno);
            out.bytes.clear();
            return out;
        }
        if (n == 0) break;
        have += size_t(n);
        // A full buffer means the file grew since it was sized. With size 100 and limit 1000 the
        // buffer starts at 101 bytes, then becomes 203; it stops at 1001, where the one byte over
        // the limit proves the file too large.
        if (have == out.bytes.size() && have <= limit) out.bytes.resize(std::min<uint64_t>(limit, have * 2) + 1);
    }
    if (have > limit) {
        out.status = Status::TooLarge;
        out.size = have;
        out.bytes.clear();
        return out;
    }
    out.bytes.resize(have);
    out.size = have;
    out.status = Status::Read;
    return out;
}

// Uses the largest unit that divides the count exactly: 1572864 gives "1536 KiB", not a rounded
// MiB figure. The lower bounds keep 0 from matching a unit, so it reads "0 bytes".
std::string byteCount(uint64_t bytes) {
    constexpr uint64_t kKiB = 1024, kMiB = kKiB * 1024, kGiB = kMiB * 1024;
    if (bytes >= kGiB && bytes % kGiB == 0) return std::to_string(bytes / kGiB) + " GiB";
    if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
    if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

}  // namespace ze
