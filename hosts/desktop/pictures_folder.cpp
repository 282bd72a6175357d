/*
 * Works out where the user's pictures belong and copies a screenshot there without replacing
 * anything. The folder comes from the environment first, then from the text of user-dirs.dirs,
 * then from a default under the home directory. The lookup takes its environment and file reader
 * as arguments, and userPicturesDirectory plugs in the real ones. savePicture needs only a folder
 * and a local time; it reads the whole source into memory, then tries numbered names until one is
 * free.
 */
#include "hosts/desktop/pictures_folder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/core/base/durable_file.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string homeDirectory(const EnvLookup& env) {
    const char* home = env("HOME");
    return home && *home ? home : "/tmp";
}

}  // namespace

// Goes line by line, and a later usable entry replaces an earlier one. With home "/home/u", the
// line XDG_PICTURES_DIR="$HOME/Shots" gives "/home/u/Shots". A value that starts with neither
// $HOME nor a slash is passed over and leaves an earlier find in place.
std::optional<std::string> parseUserDirsPictures(std::string_view userDirs, std::string_view home) {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
    std::optional<std::string> found;
    while (!userDirs.empty()) {
        const size_t end = userDirs.find('\n');
        std::string_view line = trim(userDirs.substr(0, end));
        // The last line may lack a newline; emptying the view then ends the loop.
        userDirs = end == std::string_view::npos ? std::string_view{} : userDirs.substr(end + 1);
        if (!line.starts_with(kKey)) {
            continue;
        }
        std::string_view value = line.substr(kKey.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        if (value.starts_with("$HOME")) {
            found = std::string(home) + std::string(value.substr(5));
        } else if (value.starts_with("/")) {
            found = std::string(value);
        }
    }
    return found;
}

std::string picturesDirectory(const EnvLookup& env,
                              const std::function<std::optional<std::string>(const std::string&)>& readFile) {
    // A relative or empty value is ignored and the search goes on, as it does for XDG_CONFIG_HOME
    // below.
    if (const char* set = env("XDG_PICTURES_DIR"); set && *set == '/') {
        return set;
    }
    const std::string home = homeDirectory(env);
    const char* config = env("XDG_CONFIG_HOME");
    const std::string configDir = config && *config == '/' ? config : home + "/.config";
    if (auto text = readFile(configDir + "/user-dirs.dirs")) {
        if (auto dir = parseUserDirsPictures(*text, home)) {
            return *dir;
        }
    }
    return home + "/Pictures";
}

std::string userPicturesDirectory() {
    return picturesDirectory([](const char* name) { return std::getenv(name); }, readWholeFile);
}

std::string screenshotName(const std::tm& local) {
    char name[64];
    // The result takes 32 characters, well within the buffer. savePicture cuts the four characters
    // of ".png" off the end, so the extension must keep that length.
    std::strftime(name, sizeof name, "Zenthora %Y-%m-%d %H-%M-%S.png", &local);
    return name;
}

// The picture is written under a hidden temporary name in the folder, synced and only
// then given its own name, so a game killed mid-save never leaves a cut picture in the
// child's pictures; the temporary files such a kill left are removed by the next save.
std::optional<std::string> savePicture(const std::string& source, const std::string& folder,
                                       const std::tm& local, std::string* error) {
    std::error_code ec;
    // An existing folder is no error, so ec is tested and not the returned bool.
    fs::create_directories(folder, ec);
    if (ec) {
        *error = "cannot create " + folder + ": " + ec.message();
        return std::nullopt;
    }
    std::ifstream in(source, std::ios::binary);
    const std::string bytes = in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string();
    if (!in || in.bad()) {
        *error = "cannot read " + source + ": " + std::strerror(errno);
        return std::nullopt;
    }
    // The same base name goes to the cleanup and to the write, so that the cleanup finds what an
    // interrupted write left.
    const std::string temporaryBase = (fs::path(folder) / ".Zenthora picture").string();
    ze::removeLeftoverTemporaries(temporaryBase);
    const std::string name = screenshotName(local);
    const std::string stem = name.substr(0, name.size() - 4);
    // Tries the plain name, then "... 14-05-09 (2).png" up to "(99).png".
    for (int n = 1; n < 100; ++n) {
        const fs::path target = fs::path(folder) / (n == 1 ? name : stem + " (" + std::to_string(n) + ").png");
        // This only skips names known to be in use; the creation below still reports through
        // `taken` a name that appeared in between.
        if (fs::exists(target, ec)) {
            continue;
        }
        bool taken = false;
        std::string reason;
        if (ze::createFileDurably(target.string(), bytes, temporaryBase, &taken, &reason)) {
            return target.string();
        }
        if (taken) {
            continue;  // another save took the name a moment ago
        }
        *error = "cannot save " + source + " as " + target.string() + ": " + reason;
        return std::nullopt;
    }
    *error = "too many pictures of the same second in " + folder;
    return std::nullopt;
}

}  // namespace desktop
