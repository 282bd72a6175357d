#pragma once
// Textures by file name. The cache knows every image's size without a GPU, so
// layout and hit tests work headless; a renderer uploads pixels on first use.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/render/image.h"

namespace ze {

class Texture {
public:
    Texture(std::string name, Image premultipliedPixels);
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] uint64_t id() const { return id_; }
    [[nodiscard]] const Image& pixels() const { return pixels_; }
    // Backend data (a GPU texture); freed with the texture.
    std::shared_ptr<void> backend;

private:
    std::string name_;
    int width_, height_;
    uint64_t id_;
    Image pixels_;
};

class FileLocator;

class TextureCache {
public:
    explicit TextureCache(FileLocator& files);
    // The texture of an image file found by name, loaded once. A missing or broken
    // file is reported once (asset missing "NAME") and gives nullptr; so does an
    // image larger than the largest texture, in one line of its own.
    [[nodiscard]] std::shared_ptr<Texture> get(const std::string& file);
    // The renderer's largest texture; images are never taken above kLargestTextureSide.
    void limitTextureSize(int maxWidth, int maxHeight);
    static constexpr int kLargestTextureSide = 4096;
    // A small, visible stand-in for missing images.
    [[nodiscard]] std::shared_ptr<Texture> placeholder();
    // Forgets every cached texture; textures still in use live on with their sprites.
    void removeAllTextures();
    [[nodiscard]] size_t size() const { return textures_.size(); }

private:
    FileLocator& files_;
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
    std::shared_ptr<Texture> placeholder_;
    int maxWidth_ = kLargestTextureSide, maxHeight_ = kLargestTextureSide;
};

}  // namespace ze
