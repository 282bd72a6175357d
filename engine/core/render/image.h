#pragma once
// RGBA images in memory, PNG reading and writing (libpng).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/services/asset_reader.h"

namespace ze {

struct Image {
    int width = 0, height = 0;
    // Rows top to bottom, 4 bytes a pixel, RGBA. premultiplied tells whether colour is multiplied by alpha.
    std::vector<uint8_t> pixels;
    bool premultiplied = false;

    [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] const uint8_t* at(int x, int y) const { return &pixels[(size_t(y) * width + x) * 4]; }
    [[nodiscard]] uint8_t* at(int x, int y) { return &pixels[(size_t(y) * width + x) * 4]; }
    void premultiply();
    void unpremultiply();
    // The part of the image inside the rectangle (pixels, origin top-left), clipped to the image.
    [[nodiscard]] Image cropped(int x, int y, int w, int h) const;
};

// The largest PNG file read: room for the largest texture (4096 x 4096) stored
// uncompressed, 64 MiB and a little. A larger file is refused from its size, unread.
inline constexpr uint64_t kMaxPngFileBytes = 80u << 20;
// Decodes any PNG (palette, grey, 16-bit, interlaced) to 8-bit RGBA, straight alpha.
// A pack's image is read whole as the pack's files are (readPackFile): within
// kMaxPngFileBytes, and checked against its pack's manifest when that lists it.
[[nodiscard]] std::optional<Image> loadPng(const Asset& asset, std::string* error = nullptr);
// Any PNG file by its path (a saved picture), within kMaxPngFileBytes.
[[nodiscard]] std::optional<Image> loadPng(const std::string& path, std::string* error = nullptr);
// The PNG in memory; `what` names it in the error.
[[nodiscard]] std::optional<Image> decodePng(std::string_view bytes, const std::string& what, std::string* error);
// Reads only the header: the size without decoding.
[[nodiscard]] std::optional<std::pair<int, int>> pngSize(const Asset& asset);
[[nodiscard]] std::optional<std::pair<int, int>> pngSize(const std::string& path);
// Writes straight-alpha RGBA (unpremultiplying a copy when needed). Writes a temporary
// file beside the target, syncs it and renames it, so a failure never leaves a
// half-written file under the final name.
[[nodiscard]] bool savePng(const Image& image, const std::string& path, std::string* error = nullptr);

}  // namespace ze
