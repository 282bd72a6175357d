/*
 * Keeps, lists and removes numbered picture files in one folder. The file names are the only
 * index: nothing is cached, so each operation reads the folder afresh and a new look's number
 * comes from the highest name found. keep checks the source, clears leftovers, writes under a free
 * number and then trims the folder to the limit.
 */
#include "state/album.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/app/engine.h"
#include "engine/core/base/bounded_file.h"
#include "engine/core/base/durable_file.h"
#include "engine/core/base/log.h"
#include "engine/core/render/image.h"

namespace album {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "look-";
constexpr std::string_view kSuffix = ".png";
constexpr size_t kDigits = 10;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
// Unfinished saves are "<folder>/.look.tmp.<unique>" (ze::createFileDurably).
constexpr std::string_view kTemporaryName = ".look";

bool isTemporary(std::string_view name) {
    return name.starts_with(kTemporaryName) && name.substr(kTemporaryName.size()).starts_with(".tmp.");
}

// The numbers of the files named as looks, whatever their content.
std::vector<uint64_t> numbersIn(const std::string& folder) {
    std::vector<uint64_t> numbers;
    std::error_code ec;
    // The error_code overloads keep a missing or unreadable folder from throwing; the walk just
    // ends with the numbers found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (const auto n = numberOf(it->path().filename().string())) numbers.push_back(*n);
    }
    return numbers;
}

}  // namespace

std::string fileNameOf(uint64_t number) {
    // Even a 20-digit number needs only 5 + 20 + 4 characters and the terminator, 30 of the 32
    // bytes.
    char name[32];
    std::snprintf(name, sizeof name, "look-%010" PRIu64 ".png", number);
    return name;
}

std::optional<uint64_t> numberOf(std::string_view name) {
    // The exact length, 19 characters, is checked first, so look-42.png is refused while
    // look-0000000042.png gives 42. Ten digits cannot overflow 64 bits.
    if (name.size() != kPrefix.size() + kDigits + kSuffix.size()) return std::nullopt;
    if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return std::nullopt;
    uint64_t n = 0;
    for (const char c : name.substr(kPrefix.size(), kDigits)) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + uint64_t(c - '0');
    }
    return n;
}

Album::Album(std::string folder) : folder_(std::move(folder)) {}

Album Album::ofWritableDirectory() {
    return Album(ze::Engine::get().files().writableDirectory() + kFolderName);
}

std::string Album::temporaryBase() const { return (fs::path(folder_) / kTemporaryName).string(); }

Listing Album::list() const {
    Listing out;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (isTemporary(name)) continue;
        const auto number = numberOf(name);
        std::error_code typeError;
        // The name is tested before the file is touched, and a folder that bears a look's name is
        // skipped too.
        if (!number || !it->is_regular_file(typeError) || !ze::pngSize(it->path().string())) {
            out.skipped.push_back(name);
            continue;
        }
        out.looks.push_back({*number, it->path().string()});
    }
    // Sorting comes before the cut, so the resize drops the lowest numbers.
    std::sort(out.looks.begin(), out.looks.end(), [](const Look& a, const Look& b) { return a.number > b.number; });
    if (out.looks.size() > kMaxLooks) out.looks.resize(kMaxLooks);
    std::sort(out.skipped.begin(), out.skipped.end());
    return out;
}

std::optional<Look> Album::keep(const std::string& source, std::string* error) {
    std::string ignored;
    // Gives the code below one place to write the reason, even when the caller passed no error
    // string.
    std::string& why = error ? *error : ignored;
    // The whole picture is read and checked before the folder is touched, so a bad source neither
    // creates the album nor costs an old look.
    const ze::BoundedFile picture = ze::readBoundedFile(source, ze::kMaxPngFileBytes);
    if (picture.status != ze::BoundedFile::Status::Read || !picture.bytes.starts_with(kPngSignature)) {
        why = "cannot keep " + source + ": not a readable PNG";
        return std::nullopt;
    }
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) {
        why = "cannot create " + folder_ + ": " + ec.message();
        return std::nullopt;
    }
    ze::removeLeftoverTemporaries(temporaryBase());
    const std::vector<uint64_t> numbers = numbersIn(folder_);
    // Goes one above the highest number, never into a gap, so the newest look stays the largest: 3
    // and 7 give 8, and an empty folder gives 1.
    uint64_t next = numbers.empty() ? 1 : *std::max_element(numbers.begin(), numbers.end()) + 1;
    for (int attempt = 0; attempt < 8; ++attempt, ++next) {
        const std::string path = (fs::path(folder_) / fileNameOf(next)).string();
        bool taken = false;
        if (ze::createFileDurably(path, picture.bytes, temporaryBase(), &taken, &why)) {
            dropBeyondLimit();
            return Look{next, path};
        }
        // A failure for any reason other than a taken name would not be cured by another number.
        if (!taken) return std::nullopt;
        // Another copy of the game took the number a moment ago: try the next.
    }
    why = "cannot keep " + source + ": every new look's name in " + folder_ + " is taken";
    return std::nullopt;
}

// Counts by name alone, whatever the files hold. With looks 1 to 61 present, number 1 goes. A file
// that cannot be deleted is passed over and tried again at the next keep.
void Album::dropBeyondLimit() const {
    std::vector<uint64_t> numbers = numbersIn(folder_);
    if (numbers.size() <= kMaxLooks) return;
    std::sort(numbers.begin(), numbers.end(), std::greater<>());
    std::error_code ec;
    for (size_t i = kMaxLooks; i < numbers.size(); ++i) fs::remove(fs::path(folder_) / fileNameOf(numbers[i]), ec);
}

bool Album::remove(const Look& look) {
    std::error_code ec;
    // fs::remove also returns false for a file that is already gone, so that case reports false as
    // well.
    return fs::remove(look.path, ec) && !ec;
}

void reportSkipped(const Album& album, const Listing& listing) {
    ze::FileLocator& files = ze::Engine::get().files();
    for (const std::string& name : listing.skipped) {
        const std::string path = (fs::path(album.folder()) / name).string();
        if (files.firstReportOf(path))
            ze::notice("album: %s is not a look of the album and is left out; remove it from %s", name.c_str(),
                       album.folder().c_str());
    }
}

}  // namespace album
