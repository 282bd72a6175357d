#pragma once
// Crash-safe file replacement: the bytes go to a temporary file of a name of its
// own beside path ("<path>.tmp.<unique>", created exclusively), which is synced and
// renamed over path, and the directory is synced. After a crash at any moment the
// file holds either its old or its new content, never a mix; two processes writing
// the same path each replace it whole.
#include <string>
#include <string_view>

namespace ze {

// False (and the reason in *error) when any step failed; no temporary file is left behind.
[[nodiscard]] bool replaceFileDurably(const std::string& path, std::string_view bytes, std::string* error = nullptr);

// Removes the temporary files an interrupted replaceFileDurably left beside path.
// A temporary file that a running write (of this or another process) holds is left alone.
void removeLeftoverTemporaries(const std::string& path);

}  // namespace ze
