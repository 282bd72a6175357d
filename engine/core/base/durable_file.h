#pragma once
// Crash-safe file replacement: the bytes go to "<path>.tmp", which is synced and
// renamed over path, and the directory is synced. After a crash at any moment the
// file holds either its old or its new content, never a mix.
#include <string>
#include <string_view>

namespace ze {

// False (and the reason in *error) when any step failed; no temporary file is left behind.
[[nodiscard]] bool replaceFileDurably(const std::string& path, std::string_view bytes, std::string* error = nullptr);

// The name of the temporary file replaceFileDurably writes beside path.
[[nodiscard]] std::string temporaryFileFor(const std::string& path);

}  // namespace ze
