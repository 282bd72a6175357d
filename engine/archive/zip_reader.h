#pragma once
// The pack read from one zip archive, as an Android package carries it: every
// asset is an entry, looked up by its exact name (never joined to a path), so a
// folder entry or a name with ".." or a leading '/' reaches nothing.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/services/asset_reader.h"

namespace ze::archive {

// The archive at `file` as an asset source, or nothing and *problem saying why
// (missing, not a zip archive, damaged) in a few words for the one line the caller says.
// The archive is opened once and read under a lock (a libzip archive serves one
// thread at a time), so decoding threads may read from it at once.
[[nodiscard]] std::optional<std::shared_ptr<const AssetReader>> openZipPack(const std::string& file,
                                                                             std::string* problem);

}  // namespace ze::archive
