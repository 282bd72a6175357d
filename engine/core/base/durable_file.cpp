#include "engine/core/base/durable_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <thread>

namespace ze {
namespace {

// A writer holds an exclusive lock on its temporary file from just after creating
// it until after the rename; a cleaner removes only files whose lock it can take.
constexpr const char* kTemporaryMark = ".tmp";
constexpr int kNameAttempts = 64;

bool fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

std::string directoryOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Makes the rename itself durable; some file systems refuse to sync a directory,
// which does not make the new content any less complete.
void syncDirectory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool sameFile(int fd, const std::string& name) {
    struct stat byFd {}, byName {};
    return ::fstat(fd, &byFd) == 0 && ::lstat(name.c_str(), &byName) == 0 && byFd.st_dev == byName.st_dev &&
           byFd.st_ino == byName.st_ino;
}

std::string uniqueTemporaryName(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    thread_local std::mt19937 random{std::random_device{}()};
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, "%s.%ld.%u.%08x", kTemporaryMark, static_cast<long>(::getpid()),
                  counter.fetch_add(1, std::memory_order_relaxed), static_cast<unsigned>(random()));
    return path + suffix;
}

// Creates a temporary file of a fresh name and locks it; -1 when the folder refuses.
int createLockedTemporary(const std::string& path, std::string& name) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        name = uniqueTemporaryName(path);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        // A cleaner may have removed the file between its creation and the lock.
        if (::flock(fd, LOCK_EX) == 0 && sameFile(fd, name)) return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

bool isTemporaryOf(const std::string& entry, const std::string& base) {
    const std::string mark = base + kTemporaryMark;
    if (entry.compare(0, mark.size(), mark) != 0) return false;
    return entry.size() == mark.size() || entry[mark.size()] == '.';
}

void removeIfUnlocked(const std::string& name) {
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP) ::unlink(name.c_str());  // a symbolic link is nobody's write
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && sameFile(fd, name)) ::unlink(name.c_str());
    ::close(fd);
}

// Writes bytes into a fresh locked temporary file named after base and syncs it; -1
// (reason in *error, nothing left behind) when any step fails.
int writeTemporary(const std::string& base, std::string_view bytes, std::string& tmp, std::string* error) {
    const int fd = createLockedTemporary(base, tmp);
    if (fd < 0) {
        fail(error, "cannot create a temporary file beside " + base);
        return -1;
    }
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) {
        fail(error, "cannot write " + tmp);
        ::unlink(tmp.c_str());
        ::close(fd);
        return -1;
    }
    return fd;
}

// Gives the temporary file its final name unless that name is taken.
bool renameWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return false;
    // A file system that knows no such rename: a hard link is just as exclusive.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

}  // namespace

namespace {

// Writes the bytes into a temporary file named after `base`, then gives it its final
// name with `rename` (true when that worked). The temporary's lock is held through the
// rename, so no cleaner takes the file for a leftover.
template <class Rename>
bool writeThenRename(const std::string& path, std::string_view bytes, const std::string& base, const char* what,
                     std::string* error, Rename&& rename) {
    std::string tmp;
    const int fd = writeTemporary(base, bytes, tmp, error);
    if (fd < 0) return false;
    if (!rename(tmp)) {
        fail(error, std::string("cannot ") + what + " " + path);
        ::unlink(tmp.c_str());
        ::close(fd);
        return false;
    }
    ::close(fd);
    syncDirectory(directoryOf(path));
    return true;
}

}  // namespace

bool replaceFileDurably(const std::string& path, std::string_view bytes, std::string* error) {
    return writeThenRename(path, bytes, path, "replace", error,
                           [&](const std::string& tmp) { return ::rename(tmp.c_str(), path.c_str()) == 0; });
}

bool createFileDurably(const std::string& path, std::string_view bytes, const std::string& temporaryBase,
                       bool* existed, std::string* error) {
    if (existed) *existed = false;
    return writeThenRename(path, bytes, temporaryBase, "create", error, [&](const std::string& tmp) {
        if (renameWithoutReplacing(tmp, path)) return true;
        if (existed) *existed = errno == EEXIST;
        return false;
    });
}

void removeLeftoverTemporaries(const std::string& path) {
    const std::string dir = directoryOf(path);
    const std::string base = baseNameOf(path);
    DIR* listing = ::opendir(dir.c_str());
    if (!listing) return;
    while (const dirent* entry = ::readdir(listing)) {
        if (isTemporaryOf(entry->d_name, base)) removeIfUnlocked(dir + "/" + entry->d_name);
    }
    ::closedir(listing);
}

// The holder removes the lock file before it lets go, so a locker that was waiting
// on that file finds it gone and starts again with the one at path.
bool ExclusiveFileLock::acquire(const std::string& path, int waitMs, std::string* error) {
    release();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    int fd = -1;
    while (true) {
        if (fd < 0) {
            fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
            if (fd < 0) return fail(error, "cannot make the lock file " + path);
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (sameFile(fd, path)) break;
            ::close(fd);
            fd = -1;
            continue;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            fail(error, "cannot lock " + path);
            ::close(fd);
            return false;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            ::close(fd);
            if (error) *error = "another copy of the game kept " + path + " locked; close it and try again";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    path_ = path;
    fd_ = fd;
    return true;
}

void ExclusiveFileLock::release() {
    if (fd_ < 0) return;
    ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
}

}  // namespace ze
