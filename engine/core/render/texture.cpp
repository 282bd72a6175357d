/*
 * Turns image file names into shared textures, each loaded once and kept in a map by name. A
 * lookup first reads the size from the file's header and refuses what is damaged or too large,
 * then either decodes at once or hands the file to a decoding queue and returns a texture that
 * already knows its size. Such a texture collects its pixels when they are first asked for, and
 * falls back to a checkerboard if decoding failed. Textures also own the data renderers attach to
 * them.
 */
#include "engine/core/render/texture.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/core/base/bounded_file.h"
#include "engine/core/base/log.h"
#include "engine/core/services/files.h"
#include "engine/core/services/pack_check.h"

namespace ze {
namespace {

// Ids start at 1, so 0 is never handed out. Relaxed order is enough, as only the uniqueness of the
// number matters.
uint64_t nextTextureId() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

Image premultiplied(Image image) {
    image.premultiply();
    return image;
}

// Pink and white squares: unmistakable on screen, so a missing image is noticed.
Image checkerImage() {
    constexpr int kSide = 64, kSquare = 8;
    Image image;
    image.width = image.height = kSide;
    image.pixels.resize(size_t(kSide) * kSide * 4);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The square's column and row numbers are added and even sums are pink: pixel (8, 0)
            // gives 1 + 0, white, and (8, 8) gives 1 + 1, pink.
            const bool pink = ((x / kSquare) + (y / kSquare)) % 2 == 0;
            uint8_t* p = image.at(x, y);
            p[0] = 255;
            p[1] = pink ? 64 : 255;
            p[2] = pink ? 200 : 255;
            p[3] = 255;
        }
    }
    return image;
}

}  // namespace

// pending_ stays without a future here, so settle() has nothing to wait for.
Texture::Texture(std::string name, Image straightPixels)
    : name_(std::move(name)),
      width_(straightPixels.width),
      height_(straightPixels.height),
      id_(nextTextureId()),
      pixels_(premultiplied(std::move(straightPixels))) {}

Texture::Texture(std::string name, std::string path, int width, int height, std::future<DecodedImage> pending)
    : name_(std::move(name)),
      path_(std::move(path)),
      width_(width),
      height_(height),
      id_(nextTextureId()),
      pending_(std::move(pending)) {}

// The renderers' data goes first: what it frees may still look at the pixels.
Texture::~Texture() { rendererData_.clear(); }

// The texture keeps ownership: the pointer dies when keepRendererData() replaces that owner's data
// or the texture goes.
RendererData* Texture::rendererData(uint64_t owner) const {
    for (const auto& d : rendererData_)
        if (d->owner() == owner) return d.get();
    return nullptr;
}

void Texture::keepRendererData(std::unique_ptr<RendererData> data) const {
    // Erasing before adding keeps at most one entry for an owner, so rendererData() can stop at
    // its first match. data must not be null.
    std::erase_if(rendererData_, [&](const auto& d) { return d->owner() == data->owner() || d->stale(); });
    rendererData_.push_back(std::move(data));
}

void Texture::takeDecoded() const {
    // Blocks until the decoding thread delivers. get() also leaves the future invalid, so settle()
    // comes here only once.
    DecodedImage decoded = pending_.get();
    if (decoded.image) {
        // Stored as it comes, with no premultiplying here, so the queue has to deliver
        // premultiplied pixels.
        pixels_ = std::move(*decoded.image);
        return;
    }
    if (const auto damage = pack::damageOf(path_)) {
        pack::reportDamage(name_, path_, *damage);
    } else {
        reportMissingAsset(name_);
        notice("image %s cannot be decoded (%s); replace the file with a valid PNG", name_.c_str(),
               decoded.error.c_str());
    }
    pixels_ = premultiplied(checkerImage());
}

TextureCache::TextureCache(FileLocator& files) : files_(files) {}

// With no size (an unreadable header) the checks on width and height are skipped, and only the
// file's length can refuse it.
bool TextureCache::refusedUnread(const std::string& file, const Asset& asset,
                                 const std::optional<std::pair<int, int>>& size) {
    const std::string path = asset.location();
    if (const auto entry = size ? pack::entryFor(path) : std::nullopt) {
        // A whole, valid PNG of another size is as damaged as a broken one: the screens place it by its size.
        if (const std::string problem = sizeDamage(*entry, size->first, size->second); !problem.empty()) {
            pack::noteDamage(path, problem);
            pack::reportDamage(file, path, problem);
            return true;
        }
    }
    // What the file's length tells is known before it is read, decoding ahead too.
    const PackFile sized = readPackFile(asset, kMaxPngFileBytes, PackReading::SizeOnly);
    if (sized.status == PackFile::Status::Damaged) {
        pack::reportDamage(file, path, sized.problem);
        return true;
    }
    if (sized.status == PackFile::Status::TooLarge) {
        if (files_.firstReportOf(file))
            notice("image %s is %s, larger than the %s an image file may be; shown as a placeholder until it is "
                   "made smaller",
                   file.c_str(), byteCount(sized.size).c_str(), byteCount(kMaxPngFileBytes).c_str());
        return true;
    }
    // Each side is tested alone and the limit itself passes: with limits of 4096, 4096 x 4096 is
    // taken and 4097 x 10 is not.
    if (size && (size->first > maxWidth_ || size->second > maxHeight_)) {
        // Refused before decoding: a 16384-pixel square alone takes a gigabyte.
        if (files_.firstReportOf(file))
            notice("image %s is %dx%d, larger than the largest texture (%dx%d); shown as a placeholder until it is "
                   "made smaller",
                   file.c_str(), size->first, size->second, maxWidth_, maxHeight_);
        return true;
    }
    return false;
}

// A nullptr result is not cached, so the next call for that name looks the file up again.
std::shared_ptr<Texture> TextureCache::get(const std::string& file) {
    if (const auto it = textures_.find(file); it != textures_.end()) return it->second;
    const auto asset = files_.find(file);
    const auto path = asset ? std::optional(asset->location()) : std::nullopt;
    const auto size = asset ? pngSize(*asset) : std::nullopt;
    if (asset && refusedUnread(file, *asset, size)) return nullptr;
    std::string error;
    if (decodeAhead_ && path && size) {
        // hardware_concurrency() may return 0 when the count is unknown; the clamp makes that 2
        // threads, and 16 becomes 4.
        if (!decoder_) decoder_ = std::make_unique<DecodeQueue>(std::clamp(std::thread::hardware_concurrency(), 2u, 4u));
        auto texture = std::make_shared<Texture>(file, *path, size->first, size->second, decoder_->submit(*asset));
        // Cached before its pixels are known, so an image that fails later stays in the map
        // showing the checkerboard.
        textures_.emplace(file, texture);
        return texture;
    }
    std::optional<Image> image = asset ? loadPng(*asset, &error) : std::nullopt;
    if (const auto damage = !image && path ? pack::damageOf(*path) : std::nullopt) {
        pack::reportDamage(file, *path, *damage);
        return nullptr;
    }
    if (!image) {
        if (files_.firstReportOf(file)) {
            reportMissingAsset(file);
            if (path) notice("image %s cannot be decoded (%s); replace the file with a valid PNG", file.c_str(),
                             error.c_str());
        }
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(file, std::move(*image));
    textures_.emplace(file, texture);
    return texture;
}

// Kept outside textures_, so removeAllTextures() leaves it and size() does not count it.
std::shared_ptr<Texture> TextureCache::placeholder() {
    if (!placeholder_) placeholder_ = std::make_shared<Texture>("<placeholder>", checkerImage());
    return placeholder_;
}

// Zero or negative leaves that side's limit as it was; 16384 is cut to 4096. Textures already
// cached are not checked again.
void TextureCache::limitTextureSize(int maxWidth, int maxHeight) {
    if (maxWidth > 0) maxWidth_ = std::min(maxWidth, kLargestTextureSide);
    if (maxHeight > 0) maxHeight_ = std::min(maxHeight, kLargestTextureSide);
}

void TextureCache::removeAllTextures() { textures_.clear(); }

}  // namespace ze
