// Images decoded ahead on worker threads while the main thread goes on: every
// texture gets exactly the pixels a direct load gives, also when the cache is
// dropped with decodes still queued. Under ThreadSanitizer a pixel handed over
// without the future's synchronisation is a reported race.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/render/texture.h"
#include "engine/core/services/files.h"

namespace {

namespace fs = std::filesystem;

TEST(DecodeAhead, EveryTextureGetsItsOwnPixelsAcrossThreads) {
    const fs::path dir = fs::temp_directory_path() / ("zen-decode-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    constexpr int kImages = 24;
    for (int i = 0; i < kImages; ++i) {
        ze::Image img;
        img.width = 40 + i;
        img.height = 30;
        img.pixels.resize(size_t(img.width) * img.height * 4);
        for (size_t p = 0; p < img.pixels.size(); ++p) img.pixels[p] = uint8_t((p * 7 + size_t(i) * 31) % 256);
        ASSERT_TRUE(ze::savePng(img, (dir / ("img" + std::to_string(i) + ".png")).string()));
    }
    ze::FileLocator files;
    files.addAssetDirectory(dir.string());
    ze::TextureCache ahead(files), direct(files);
    ahead.setDecodeAhead(true);
    std::vector<std::shared_ptr<ze::Texture>> textures;
    for (int i = 0; i < kImages; ++i) textures.push_back(ahead.get("img" + std::to_string(i) + ".png"));
    {
        // Dropped with its decodes still queued: it finishes them before it goes.
        ze::TextureCache dropped(files);
        dropped.setDecodeAhead(true);
        for (int i = 0; i < kImages; ++i) (void)dropped.get("img" + std::to_string(i) + ".png");
    }
    for (int i = 0; i < kImages; ++i) {
        ASSERT_TRUE(textures[size_t(i)]);
        EXPECT_EQ(textures[size_t(i)]->width(), 40 + i);
        const auto now = direct.get("img" + std::to_string(i) + ".png");
        EXPECT_EQ(textures[size_t(i)]->pixels().pixels, now->pixels().pixels) << "image " << i;
    }
    fs::remove_all(dir);
}

}  // namespace
