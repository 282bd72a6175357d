#pragma once
// Runs a save in a child process that the kernel kills with SIGXFSZ once it has
// written `limit` bytes to one file: a game killed in the middle of writing.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

namespace gametest {

// True when the save was killed by the file size limit (not finished, not crashed).
template <typename Save>
[[nodiscard]] bool killedMidSave(Save&& save, rlim_t limit) {
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        const rlimit noCore{0, 0}, cut{limit, limit};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::setrlimit(RLIMIT_FSIZE, &cut);
        std::forward<Save>(save)();
        ::_exit(0);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

}  // namespace gametest
