#pragma once
// Where the desktop host keeps shared screenshots: the user's pictures folder.
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace desktop {

// Reads an environment variable; nullptr when unset.
using EnvLookup = std::function<const char*(const char* name)>;

// XDG_PICTURES_DIR out of a user-dirs.dirs text ("$HOME/..." or an absolute path),
// or nothing when the file does not name one.
[[nodiscard]] std::optional<std::string> parseUserDirsPictures(std::string_view userDirs, std::string_view home);

// $XDG_PICTURES_DIR, else the one in $XDG_CONFIG_HOME/user-dirs.dirs (~/.config by
// default), else ~/Pictures. `readFile` gives a file's text, nothing when unreadable.
[[nodiscard]] std::string picturesDirectory(
    const EnvLookup& env, const std::function<std::optional<std::string>(const std::string&)>& readFile);

// The pictures folder of the user running the game.
[[nodiscard]] std::string userPicturesDirectory();

// "Zenthora 2026-12-23 14-05-09.png" for that local time.
[[nodiscard]] std::string screenshotName(const std::tm& local);

// Copies the picture into the folder (created when missing) under a timestamped
// name that does not overwrite anything, whole or not at all (even when the game is
// killed mid-copy); the full path of the copy, or nothing with *error saying why.
[[nodiscard]] std::optional<std::string> savePicture(const std::string& source, const std::string& folder,
                                                     const std::tm& local, std::string* error);

}  // namespace desktop
