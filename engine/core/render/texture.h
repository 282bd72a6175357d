#pragma once
// Textures by file name. The cache knows every image's size without a GPU, so
// layout and hit tests work headless; a renderer uploads pixels on first use.
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/render/decode_queue.h"
#include "engine/core/render/image.h"

namespace ze {

// What a renderer keeps for one texture (its copy on the GPU, what it found in the
// pixels): made by the renderer, owned by the texture and freed with it.
class RendererData {
public:
    explicit RendererData(uint64_t owner) : owner_(owner) {}
    virtual ~RendererData() = default;
    RendererData(const RendererData&) = delete;
    RendererData& operator=(const RendererData&) = delete;
    // The renderer that made it (each has an id of its own, never reused).
    [[nodiscard]] uint64_t owner() const { return owner_; }
    // Its renderer is gone: nothing of it is of use any more.
    [[nodiscard]] virtual bool stale() const = 0;

private:
    uint64_t owner_;
};

// Shared (the cache and the sprites hold it).
class Texture {
public:
    Texture(std::string name, Image straightPixels);
    // An image still being decoded (the file at path): its size comes from the file's
    // header and its pixels from a decoding thread, waited for on first use. An image
    // that turns out broken or damaged is reported then and shows the placeholder.
    Texture(std::string name, std::string path, int width, int height, std::future<DecodedImage> pending);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] uint64_t id() const { return id_; }
    // Premultiplied pixels.
    [[nodiscard]] const Image& pixels() const {
        settle();
        return pixels_;
    }
    // The data renderer `owner` keeps for this texture; nullptr when it keeps none.
    [[nodiscard]] RendererData* rendererData(uint64_t owner) const;
    // Keeps data for its renderer, in place of what that renderer kept before; the
    // data of renderers that are gone is dropped.
    void keepRendererData(std::unique_ptr<RendererData> data) const;

private:
    void settle() const {
        if (pending_.valid()) takeDecoded();
    }
    void takeDecoded() const;

    std::string name_;
    std::string path_;  // of the file being decoded
    int width_, height_;
    uint64_t id_;
    // Filled once by the decoding thread's result; until then pending_ holds it.
    mutable std::future<DecodedImage> pending_;
    mutable Image pixels_;
    // Usually one (a second while tests hold two renderers).
    mutable std::vector<std::unique_ptr<RendererData>> rendererData_;
};

class FileLocator;

class TextureCache {
public:
    explicit TextureCache(FileLocator& files);
    // The texture of an image file found by name, loaded once. A missing or broken
    // file is reported once (asset missing "NAME") and gives nullptr; so does a
    // damaged one (asset damaged "NAME" (WHAT): not as its pack's manifest records
    // it, in length, checksum or size), and an image larger than the largest texture
    // or a file past kMaxPngFileBytes, in one line of its own.
    [[nodiscard]] std::shared_ptr<Texture> get(const std::string& file);
    // The renderer's largest texture; images are never taken above kLargestTextureSide.
    void limitTextureSize(int maxWidth, int maxHeight);
    static constexpr int kLargestTextureSide = 4096;
    // A small, visible stand-in for missing images.
    [[nodiscard]] std::shared_ptr<Texture> placeholder();
    // Forgets every cached texture; textures still in use live on with their sprites.
    void removeAllTextures();
    [[nodiscard]] size_t size() const { return textures_.size(); }
    // While on, get() reads only the size from a file's header and decodes the pixels
    // on worker threads (for the launch: the first screen's images decode side by
    // side while the window opens). A file whose header cannot be read is loaded at
    // once as usual, so it is reported at once.
    void setDecodeAhead(bool on) { decodeAhead_ = on; }

private:
    // True when the image is left out before its pixels are read (said once): its
    // size or length is not as its pack's manifest says, its file is past
    // kMaxPngFileBytes, or it is larger than the largest texture.
    [[nodiscard]] bool refusedUnread(const std::string& file, const Asset& asset,
                                     const std::optional<std::pair<int, int>>& size);

    FileLocator& files_;
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
    std::shared_ptr<Texture> placeholder_;
    int maxWidth_ = kLargestTextureSide, maxHeight_ = kLargestTextureSide;
    bool decodeAhead_ = false;
    std::unique_ptr<DecodeQueue> decoder_;
};

}  // namespace ze
