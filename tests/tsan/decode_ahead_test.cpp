// Images decoded ahead on worker threads while the main thread goes on: every
// texture gets exactly the pixels a direct load gives, also when the cache is
// dropped with decodes still queued, read from a folder or from one zip archive.
// Under ThreadSanitizer a pixel handed over without the future's synchronisation,
// or the archive read by two threads at once, is a reported race.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../archive/zip_fixture.h"
#include "engine/archive/zip_reader.h"
#include "engine/core/render/texture.h"
#include "engine/core/services/files.h"

namespace {

namespace fs = std::filesystem;

constexpr int kImages = 24;

std::string imageName(int i) { return "img" + std::to_string(i) + ".png"; }

// Images of sizes and pixels of their own, written into dir.
void writeImages(const fs::path& dir) {
    for (int i = 0; i < kImages; ++i) {
        ze::Image img;
        img.width = 40 + i;
        img.height = 30;
        img.pixels.resize(size_t(img.width) * img.height * 4);
        for (size_t p = 0; p < img.pixels.size(); ++p) img.pixels[p] = uint8_t((p * 7 + size_t(i) * 31) % 256);
        ASSERT_TRUE(ze::savePng(img, (dir / imageName(i)).string()));
    }
}

// Decodes every image ahead (and again in a cache dropped with its decodes still
// queued: it finishes them before it goes), then compares with direct loads.
void expectDecodedAheadAsDirect(ze::FileLocator& files) {
    ze::TextureCache ahead(files), direct(files);
    ahead.setDecodeAhead(true);
    std::vector<std::shared_ptr<ze::Texture>> textures;
    for (int i = 0; i < kImages; ++i) textures.push_back(ahead.get(imageName(i)));
    {
        ze::TextureCache dropped(files);
        dropped.setDecodeAhead(true);
        for (int i = 0; i < kImages; ++i) (void)dropped.get(imageName(i));
    }
    for (int i = 0; i < kImages; ++i) {
        ASSERT_TRUE(textures[size_t(i)]);
        EXPECT_EQ(textures[size_t(i)]->width(), 40 + i);
        const auto now = direct.get(imageName(i));
        ASSERT_TRUE(now);
        EXPECT_EQ(textures[size_t(i)]->pixels().pixels, now->pixels().pixels) << "image " << i;
    }
}

class DecodeAhead : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir);
        writeImages(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    const fs::path dir = fs::temp_directory_path() / ("zen-decode-" + std::to_string(::getpid()));
};

TEST_F(DecodeAhead, EveryTextureGetsItsOwnPixelsAcrossThreads) {
    ze::FileLocator files;
    files.addAssetDirectory(dir.string());
    expectDecodedAheadAsDirect(files);
}

// One archive read by every decoding thread at once (libzip serves one at a time).
TEST_F(DecodeAhead, ImagesFromOneZipArchiveDecodeSideBySide) {
    std::vector<zetest::ZipEntry> entries;
    for (int i = 0; i < kImages; ++i) {
        std::ifstream in(dir / imageName(i), std::ios::binary);
        entries.push_back({imageName(i), std::string(std::istreambuf_iterator<char>(in), {})});
    }
    const std::string zip = (dir / "pack.zip").string();
    ASSERT_TRUE(zetest::writeZip(zip, entries));
    for (int i = 0; i < kImages; ++i) fs::remove(dir / imageName(i));
    std::string problem;
    auto reader = ze::archive::openZipPack(zip, &problem);
    ASSERT_TRUE(reader) << problem;
    ze::FileLocator files;
    files.addAssetSource(*reader);
    expectDecodedAheadAsDirect(files);
}

}  // namespace
