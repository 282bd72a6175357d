/*
 * Runs the texture cache against real PNG files in a scratch directory. A name goes through the
 * file locator to the decoder, and the resulting texture is shared by later requests until the
 * cache is emptied. Names that fail give null and are reported once, in the trace and, for
 * unusable images, in the log with the reason. With decoding ahead, a texture is handed out before
 * its pixels are checked, so a fault shows only when they are read.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "capture.h"
#include "engine/core/render/texture.h"
#include "engine/core/services/files.h"

namespace {

// Members are built in the order declared, and the cache is constructed from the locator, so the
// locator must stay above it.
class TextureCacheTest : public ::testing::Test {
protected:
    TextureCacheTest() : cache(files) {
        files.addAssetDirectory(dir.path());
        ze::Image image;
        image.width = 2;
        image.height = 1;
        // Two RGBA pixels: red at alpha 128, which shows whether colour is multiplied by alpha,
        // and an opaque one.
        image.pixels = {255, 0, 0, 128, 10, 20, 30, 255};
        EXPECT_TRUE(ze::savePng(image, dir.file("bubble.png")));
        // The signature is right but no header follows, so the file is found and then fails to
        // decode.
        dir.write("broken.png", "\x89PNG\r\n\x1a\n garbage");
    }
    zetest::ScratchDir dir;
    ze::FileLocator files;
    ze::TextureCache cache;
};

TEST_F(TextureCacheTest, LoadsOnceAndKeepsPremultipliedPixels) {
    auto first = cache.get("bubble.png");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width(), 2);
    EXPECT_EQ(first->height(), 1);
    EXPECT_EQ(first->name(), "bubble.png");
    EXPECT_TRUE(first->pixels().premultiplied);
    EXPECT_EQ(first->pixels().at(0, 0)[0], 128);  // 255 at half alpha
    // Changing the file after the first load shows the cache does not read it again.
    std::filesystem::remove(dir.file("bubble.png"));
    // Compares the pointers, so an equal copy would not pass.
    EXPECT_EQ(cache.get("bubble.png"), first);
    EXPECT_EQ(cache.size(), 1u);
}

TEST_F(TextureCacheTest, MissingOrBrokenImagesAreReportedOncePerName) {
    zetest::TraceRecorder trace;
    zetest::LogRecorder log;
    // Nine requests in all, of which six repeat a name that has already failed.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(cache.get("Tool_99.png"), nullptr);
        EXPECT_EQ(cache.get("broken.png"), nullptr);
        // The file bubble.png does exist in the asset directory, but this name points to the
        // directory above it.
        EXPECT_EQ(cache.get("../bubble.png"), nullptr);
    }
    EXPECT_EQ(trace.count("asset missing \"Tool_99.png\""), 1u);
    EXPECT_EQ(trace.count("asset missing \"broken.png\""), 1u);
    EXPECT_EQ(trace.count("asset missing \"../bubble.png\""), 1u);
    // One line for each name and nothing else in the trace.
    EXPECT_EQ(trace.lines.size(), 3u);
    // The broken file also says why, once, for whoever has to replace it.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("broken.png"), std::string::npos);
    // Remembered failures do not count as cached textures.
    EXPECT_EQ(cache.size(), 0u);
}

// A giant image would take gigabytes: refused from its header, one line, no texture
// (sprites then show the placeholder). The renderer may lower the limit.
TEST_F(TextureCacheTest, ImagesLargerThanTheLargestTextureAreRefusedWithOneLine) {
    // Writes a uniform image of the given size. A failed ASSERT in here leaves the lambda only,
    // not the test.
    auto strip = [&](const std::string& name, int w, int h) {
        ze::Image image;
        image.width = w;
        image.height = h;
        image.pixels.assign(size_t(w) * size_t(h) * 4, 200);
        ASSERT_TRUE(ze::savePng(image, dir.file(name)));
    };
    // Sizes around the limit of 4096: one pixel too wide, too tall, exactly at the limit, and well
    // inside it.
    strip("wide.png", 4097, 1);
    strip("tall.png", 1, 5000);
    strip("widest.png", 4096, 1);
    strip("mid.png", 3000, 2);
    // Only the header of a 16384-pixel square: nothing past it is ever read.
    dir.write("giant.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x40\0\0\0\x40\0\x08\x06\0\0\0", 29));
    const struct {
        const char* file;
        bool taken;
    } cases[] = {{"wide.png", false}, {"tall.png", false}, {"giant.png", false}, {"widest.png", true},
                 {"mid.png", true}};
    zetest::LogRecorder log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Asked twice, so a refused image gets a second chance to log a line it must not log.
        for (int i = 0; i < 2; ++i) EXPECT_EQ(cache.get(c.file) != nullptr, c.taken);
    }
    // Three images are refused, and the giant one is the third row, which makes its message the
    // last.
    ASSERT_EQ(log.lines.size(), 3u);
    EXPECT_NE(log.lines[2].find("16384x16384, larger than the largest texture (4096x4096)"), std::string::npos)
        << log.lines[2];

    // A separate cache, because the first already holds mid.png and would not judge it again.
    ze::TextureCache smaller(files);
    // At 3000 wide, mid.png exceeds the new 2048. At 5000 high, tall.png would fit within 8192 but
    // still exceeds the fixed 4096.
    smaller.limitTextureSize(2048, 8192);
    EXPECT_EQ(smaller.get("mid.png"), nullptr);
    EXPECT_EQ(smaller.get("tall.png"), nullptr) << "never above 4096, whatever the renderer takes";
    EXPECT_NE(smaller.get("bubble.png"), nullptr);
}

TEST_F(TextureCacheTest, RemoveAllForgetsButTexturesInUseLiveOn) {
    // This reference keeps the texture alive after the cache has dropped its own.
    auto held = cache.get("bubble.png");
    ASSERT_TRUE(held);
    const uint64_t oldId = held->id();
    cache.removeAllTextures();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(held->width(), 2);
    auto reloaded = cache.get("bubble.png");
    ASSERT_TRUE(reloaded);
    EXPECT_NE(reloaded, held);
    // A new load gets a new id even for the same name and file, so the two textures can be told
    // apart while both exist.
    EXPECT_NE(reloaded->id(), oldId);
}

TEST_F(TextureCacheTest, PlaceholderIsAVisibleCheckerAndIdsAreUnique) {
    auto placeholder = cache.placeholder();
    ASSERT_TRUE(placeholder);
    EXPECT_EQ(cache.placeholder(), placeholder);
    EXPECT_EQ(placeholder->width(), 64);
    EXPECT_EQ(placeholder->height(), 64);
    // Collects the distinct colours over the whole image; two of them, all opaque and one white,
    // make the checker.
    std::set<std::array<uint8_t, 4>> colours;
    const ze::Image& px = placeholder->pixels();
    for (int y = 0; y < px.height; ++y) {
        for (int x = 0; x < px.width; ++x) {
            const uint8_t* p = px.at(x, y);
            EXPECT_EQ(p[3], 255);
            colours.insert({p[0], p[1], p[2], p[3]});
        }
    }
    EXPECT_EQ(colours.size(), 2u);
    EXPECT_TRUE(colours.count({255, 255, 255, 255}));

    std::set<uint64_t> ids{placeholder->id()};
    // Each of these textures is destroyed at once and all share a name, so six distinct ids also
    // show that an id is not reused after its texture is gone.
    for (int i = 0; i < 5; ++i) ids.insert(ze::Texture("t", ze::Image{1, 1, {0, 0, 0, 0}, false}).id());
    EXPECT_EQ(ids.size(), 6u);
}

TEST_F(TextureCacheTest, DecodingAheadGivesTheSameTexturesAndReportsABrokenOneOnFirstUse) {
    // A real header over truncated pixel data: only decoding finds it broken.
    std::string png;
    {
        std::ifstream in(dir.file("bubble.png"), std::ios::binary);
        png.assign(std::istreambuf_iterator<char>(in), {});
    }
    // A PNG's signature and header chunk take 33 bytes, so 40 keep the size readable and cut off
    // the pixel data.
    dir.write("truncated.png", png.substr(0, 40));
    // Never decodes ahead, so its result serves as the reference for the comparison below.
    ze::TextureCache direct(files);
    zetest::TraceRecorder trace;
    zetest::LogRecorder log;
    cache.setDecodeAhead(true);
    const auto ahead = cache.get("bubble.png");
    const auto truncated = cache.get("truncated.png");
    EXPECT_EQ(cache.get("broken.png"), nullptr);  // no readable header: reported at once, as ever
    EXPECT_EQ(trace.count("asset missing \"broken.png\""), 1u);
    cache.setDecodeAhead(false);

    ASSERT_TRUE(ahead);
    ASSERT_TRUE(truncated);
    EXPECT_EQ(ahead->width(), 2);
    // The height is known from the header, so reading it neither decodes nor reports anything.
    EXPECT_EQ(truncated->height(), 1);
    const auto now = direct.get("bubble.png");
    EXPECT_EQ(ahead->pixels().pixels, now->pixels().pixels);
    // Must come before the pixels are read on the next line, since that read is what triggers the
    // report.
    EXPECT_EQ(trace.count("asset missing \"truncated.png\""), 0u);
    EXPECT_EQ(truncated->pixels().width, cache.placeholder()->width());  // the stand-in, once drawn
    EXPECT_EQ(trace.count("asset missing \"truncated.png\""), 1u);
}

}  // namespace
