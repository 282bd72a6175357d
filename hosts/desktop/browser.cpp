/*
 * Starts the browser helper as a child process and keeps its pid until a later call collects it.
 * An https address first triggers that collection, then the spawn, and a successful spawn adds its
 * pid to the list the mutex guards.
 */
#include "hosts/desktop/browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <mutex>
#include <vector>

#include "engine/core/base/log.h"

extern char** environ;

namespace desktop {
namespace {

std::mutex childrenMutex;
std::vector<pid_t> children;

// xdg-open hands the page to the browser and ends soon; collect the ended ones
// so no zombie stays behind.
void reapEndedChildren() {
    std::lock_guard lock(childrenMutex);
    // waitpid gives 0 while the child runs, its pid once it ended and -1 on an error; only the
    // running ones stay listed.
    std::erase_if(children, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

bool openInBrowser(const std::string& address) {
    if (!address.starts_with("https://")) {
        ze::notice("not opening '%s': only https addresses are opened", address.c_str());
        return false;
    }
    reapEndedChildren();
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (error != 0) {
        ze::notice("cannot open the web page (xdg-open: %s); install xdg-utils to open links",
                   std::strerror(error));
        return false;
    }
    std::lock_guard lock(childrenMutex);
    children.push_back(pid);
    return true;
}

}  // namespace desktop
