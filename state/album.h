#pragma once
// The album of looks: copies of the pictures the player kept through the share
// button, in a folder of the writable directory. Each look is a PNG named
// "look-NNNNNNNNNN.png" with a rising number, so the newest has the largest; at
// most kMaxLooks are kept and the oldest goes when a new one comes. A look is
// written under a temporary name, synced and only then renamed, so a game killed
// mid-save never leaves a cut picture under a look's name; what such a kill left
// is cleared by the next keep and never listed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace album {

inline constexpr size_t kMaxLooks = 60;
// The album's folder inside the writable directory.
inline constexpr const char* kFolderName = "album";

struct Look {
    uint64_t number = 0;  // larger is newer
    std::string path;
};

// What a look of number n is called, and the number of a look's name (nothing for
// any other name).
[[nodiscard]] std::string fileNameOf(uint64_t number);
[[nodiscard]] std::optional<uint64_t> numberOf(std::string_view fileName);

struct Listing {
    std::vector<Look> looks;           // newest first, at most kMaxLooks
    std::vector<std::string> skipped;  // file names that are not looks (foreign, or not a PNG)
};

class Album {
public:
    explicit Album(std::string folder);
    // The album of the engine's writable directory.
    [[nodiscard]] static Album ofWritableDirectory();
    [[nodiscard]] const std::string& folder() const { return folder_; }

    // The looks, newest first. A file of the folder that is not a look, or a look whose
    // header is not a PNG's, is skipped (named in Listing::skipped); an unfinished
    // save's temporary file is passed over silently. A missing folder is an empty album.
    [[nodiscard]] Listing list() const;
    // Copies the PNG at source into the album as its newest look and lets the oldest
    // go beyond kMaxLooks. Nothing (and why in *error) when source is not a readable
    // PNG or the folder refuses the write.
    [[nodiscard]] std::optional<Look> keep(const std::string& source, std::string* error = nullptr);
    // Takes the look out of the album. False when its file could not be removed.
    [[nodiscard]] bool remove(const Look& look);

private:
    [[nodiscard]] std::string temporaryBase() const;
    void dropBeyondLimit() const;

    std::string folder_;
};

// One line per skipped file, said once a run for each name: the album goes on without it.
void reportSkipped(const Album& album, const Listing& listing);

}  // namespace album
