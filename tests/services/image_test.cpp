/*
 * Checks reading and writing of PNG files and the change between straight and premultiplied alpha.
 * Test images are written with libpng directly, not with the engine's own saver, so the loader is
 * judged against independent files. Each PngCase carries one function for the stored samples and
 * one for the 8-bit RGBA expected, and the two must describe the same picture. The remaining tests
 * cover damaged input, rounding, and saves that fail or follow an interrupted one.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <csetjmp>
#include <cstdio>
#include <functional>

#include "capture.h"
#include "engine/core/render/image.h"

namespace {

using Rgba = std::array<int, 4>;

// One way of storing pixels in a PNG, and the 8-bit RGBA the loader must give back.
struct PngCase {
    const char* name;
    int colorType, bitDepth, interlace, width, height;
    std::function<std::vector<int>(int x, int y)> samples;  // the channels of one pixel, at bitDepth
    std::vector<png_color> palette;
    std::vector<png_byte> paletteAlpha;  // tRNS for palette images
    int transparentGrey = -1;            // tRNS for grey images
    std::function<Rgba(int x, int y)> expected;
};

// Packs samples big-endian at the given depth, as PNG rows store them.
std::vector<png_byte> packRow(const PngCase& c, int y) {
    std::vector<png_byte> row;
    // Counts the bits written so far in this row and is used only for depths below 8.
    int bitPos = 0;
    for (int x = 0; x < c.width; ++x) {
        for (int s : c.samples(x, y)) {
            if (c.bitDepth == 16) {
                row.push_back(static_cast<png_byte>(s >> 8));
                row.push_back(static_cast<png_byte>(s & 0xff));
            } else if (c.bitDepth == 8) {
                row.push_back(static_cast<png_byte>(s));
            } else {
                // A new byte is begun when the last one is full, and the first sample goes into
                // its highest bits. At depth 2 the samples 0, 1, 2, 3 are shifted by 6, 4, 2 and 0
                // and give 0x1b. Unused low bits at the end of a row stay zero.
                if (bitPos % 8 == 0) row.push_back(0);
                row.back() |= static_cast<png_byte>(s << (8 - c.bitDepth - bitPos % 8));
                bitPos += c.bitDepth;
            }
        }
    }
    return row;
}

// Writes one case with libpng and returns false if the file cannot be opened, written or closed.
bool writeCase(const PngCase& c, const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<std::vector<png_byte>> rows;
    for (int y = 0; y < c.height; ++y) rows.push_back(packRow(c, y));
    std::vector<png_bytep> rowPointers;
    for (auto& r : rows) rowPointers.push_back(r.data());
    // An error inside libpng jumps back here with a non-zero value. The rows are built before this
    // point, so the jump skips no vector's destructor and they are released by the normal return.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    // The header has to be set before the palette and the transparency, because libpng checks
    // those against the colour type and depth stored in `info`.
    png_set_IHDR(png, info, c.width, c.height, c.bitDepth, c.colorType, c.interlace, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!c.palette.empty()) png_set_PLTE(png, info, c.palette.data(), static_cast<int>(c.palette.size()));
    if (!c.paletteAlpha.empty()) {
        png_set_tRNS(png, info, c.paletteAlpha.data(), static_cast<int>(c.paletteAlpha.size()), nullptr);
    }
    png_color_16 grey{};
    if (c.transparentGrey >= 0) {
        grey.gray = static_cast<png_uint_16>(c.transparentGrey);
        png_set_tRNS(png, info, nullptr, 0, &grey);
    }
    // libpng keeps these pointers without copying the pixels, so `rows` must stay alive and
    // unmoved until the write is done.
    png_set_rows(png, info, rowPointers.data());
    // The identity transform means libpng expects samples already packed at the file's depth,
    // which is what packRow delivers. For interlaced cases it picks the pixels of each pass out of
    // the whole rows itself.
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may only reach the disk on closing, so a failed close counts as a failed
    // write.
    return std::fclose(f) == 0;
}

// The 16-bit samples are 8-bit values times 257, so both bytes are equal: 100 becomes 25700, or
// 0x6464, and comes back as 100 whether the loader rounds or cuts.
// BrokenFilesAreRefusedWithAReason takes entry 4 by its position, so new cases belong at the end.
std::vector<PngCase> oddFormats() {
    return {
        {"palette 4-bit with alpha, odd width", PNG_COLOR_TYPE_PALETTE, 4, PNG_INTERLACE_NONE, 5, 3,
         [](int x, int y) { return std::vector<int>{(x + y) % 4}; },
         {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {10, 20, 30}},
         {255, 128, 0},
         -1,
         [](int x, int y) {
             // The alpha list has three entries for four colours; a palette colour without an
             // entry is opaque, hence 255 in the last one.
             const Rgba table[] = {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 255, 0}, {10, 20, 30, 255}};
             return table[(x + y) % 4];
         }},
        {"grey 2-bit", PNG_COLOR_TYPE_GRAY, 2, PNG_INTERLACE_NONE, 7, 2, [](int x, int) { return std::vector<int>{x % 4}; },
         {}, {}, -1,
         [](int x, int) {
             // Two bits hold 0 to 3, and 255 / 3 = 85 spreads them over the full range: 0, 85,
             // 170, 255.
             const int v = (x % 4) * 85;
             return Rgba{v, v, v, 255};
         }},
        {"grey 8-bit with a transparent grey", PNG_COLOR_TYPE_GRAY, 8, PNG_INTERLACE_NONE, 4, 4,
         [](int x, int y) { return std::vector<int>{x * 60 + y}; }, {}, {}, 61,
         [](int x, int y) {
             const int v = x * 60 + y;
             // Only the pixel at 1,1 has the value 61 (60 + 1). It becomes transparent but keeps
             // its grey.
             return Rgba{v, v, v, v == 61 ? 0 : 255};
         }},
        {"grey and alpha 16-bit", PNG_COLOR_TYPE_GRAY_ALPHA, 16, PNG_INTERLACE_NONE, 3, 3,
         [](int x, int y) { return std::vector<int>{x * 100 * 257, (255 - y * 100) * 257}; }, {}, {}, -1,
         [](int x, int y) { return Rgba{x * 100, x * 100, x * 100, 255 - y * 100}; }},
        {"RGB 16-bit interlaced", PNG_COLOR_TYPE_RGB, 16, PNG_INTERLACE_ADAM7, 11, 9,
         [](int x, int y) { return std::vector<int>{x * 20 * 257, y * 25 * 257, (x + y) * 10 * 257}; }, {}, {}, -1,
         [](int x, int y) { return Rgba{x * 20, y * 25, (x + y) * 10, 255}; }},
        {"RGBA 8-bit interlaced", PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_ADAM7, 10, 10,
         [](int x, int y) { return std::vector<int>{x * 25, y * 25, 7, (x * 10 + y * 3) % 256}; }, {}, {}, -1,
         [](int x, int y) { return Rgba{x * 25, y * 25, 7, (x * 10 + y * 3) % 256}; }},
    };
}

// A failed ASSERT leaves only this helper, not the test that called it. The sizes are checked
// first so that the loop stays inside the pixels.
void expectPixels(const ze::Image& image, const PngCase& c) {
    ASSERT_EQ(image.width, c.width);
    ASSERT_EQ(image.height, c.height);
    ASSERT_EQ(image.pixels.size(), size_t(c.width) * c.height * 4);
    EXPECT_FALSE(image.premultiplied);
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            const uint8_t* p = image.at(x, y);
            const Rgba want = c.expected(x, y);
            ASSERT_EQ((Rgba{p[0], p[1], p[2], p[3]}), want) << "pixel " << x << "," << y;
        }
    }
}

TEST(Png, OddFormatsDecodeToStraightRgbaAndSurviveARoundTrip) {
    zetest::ScratchDir dir;
    for (const PngCase& c : oddFormats()) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.file("in.png");
        ASSERT_TRUE(writeCase(c, path));
        EXPECT_EQ(ze::pngSize(path), std::make_pair(c.width, c.height));
        std::string error;
        auto image = ze::loadPng(path, &error);
        ASSERT_TRUE(image) << error;
        expectPixels(*image, c);

        // Saving what was loaded and loading it again must give the same pixels, whatever format
        // the first file had.
        ASSERT_TRUE(ze::savePng(*image, dir.file("out.png"), &error)) << error;
        auto again = ze::loadPng(dir.file("out.png"));
        ASSERT_TRUE(again);
        expectPixels(*again, c);
    }
}

TEST(Png, BrokenFilesAreRefusedWithAReason) {
    zetest::ScratchDir dir;
    const PngCase c = oddFormats()[4];
    ASSERT_TRUE(writeCase(c, dir.file("good.png")));
    // The shortest cut below keeps 33 bytes: 8 of signature and a header chunk of 4 length, 4
    // type, 13 data and 4 checksum bytes.
    const std::string good = dir.read("good.png");
    // Signature and header only: the size is known, the pixels are not.
    dir.write("cut.png", good.substr(0, 8 + 25));
    dir.write("half.png", good.substr(0, good.size() / 2));
    dir.write("text.png", "not a png at all");
    dir.write("empty.png", "");
    EXPECT_EQ(ze::pngSize(dir.file("cut.png")), std::make_pair(c.width, c.height));
    // The error text is new for each file, so a reason left over from the one before cannot
    // satisfy the check.
    for (const char* name : {"cut.png", "half.png", "text.png", "empty.png", "absent.png"}) {
        std::string error;
        EXPECT_FALSE(ze::loadPng(dir.file(name), &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
    EXPECT_FALSE(ze::pngSize(dir.file("text.png")));
    EXPECT_FALSE(ze::pngSize(dir.file("absent.png")));
}

ze::Image onePixel(uint8_t r, uint8_t g, uint8_t b, uint8_t a, bool premultiplied) {
    ze::Image image;
    image.width = image.height = 1;
    image.pixels = {r, g, b, a};
    image.premultiplied = premultiplied;
    return image;
}

TEST(Png, PremultiplyRoundsAndUnpremultiplyUndoesIt) {
    const struct {
        Rgba straight, premultiplied;
    } cases[] = {
        {{255, 128, 0, 128}, {128, 64, 0, 128}},
        {{255, 255, 255, 255}, {255, 255, 255, 255}},
        {{200, 100, 50, 0}, {0, 0, 0, 0}},
        {{255, 0, 10, 1}, {1, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        ze::Image image = onePixel(c.straight[0], c.straight[1], c.straight[2], c.straight[3], false);
        image.premultiply();
        image.premultiply();  // a second call must not darken again
        const uint8_t* p = image.at(0, 0);
        EXPECT_EQ((Rgba{p[0], p[1], p[2], p[3]}), c.premultiplied);
    }
    ze::Image half = onePixel(128, 64, 0, 128, true);
    half.unpremultiply();
    const uint8_t* p = half.at(0, 0);
    // 64 * 255 / 128 is 127.5 and must round up to 128 to give the starting colour back.
    EXPECT_EQ((Rgba{p[0], p[1], p[2], p[3]}), (Rgba{255, 128, 0, 128}));
    EXPECT_FALSE(half.premultiplied);
}

TEST(Png, SavingAPremultipliedImageWritesStraightAlpha) {
    zetest::ScratchDir dir;
    const ze::Image image = onePixel(64, 32, 0, 128, true);
    ASSERT_TRUE(ze::savePng(image, dir.file("shot.png")));
    auto back = ze::loadPng(dir.file("shot.png"));
    ASSERT_TRUE(back);
    const uint8_t* p = back->at(0, 0);
    // 64 comes back as 127.5, rounded to 128, and 32 as 63.75, rounded to 64.
    EXPECT_EQ((Rgba{p[0], p[1], p[2], p[3]}), (Rgba{128, 64, 0, 128}));
    EXPECT_TRUE(image.premultiplied);  // the caller's image is left as it was
}

TEST(Png, FailedSaveLeavesNoFileUnderTheFinalName) {
    zetest::ScratchDir dir;
    const ze::Image pixel = onePixel(1, 2, 3, 255, false);
    std::string error;
    EXPECT_FALSE(ze::savePng(pixel, dir.file("missing-dir/Saved_Image.png"), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(dir.exists("missing-dir"));

    dir.write("Saved_Image.png", "old");
    ze::Image broken = pixel;
    // Three bytes are too few for one RGBA pixel, so the save must fail and leave the older
    // picture untouched.
    broken.pixels.pop_back();
    EXPECT_FALSE(ze::savePng(broken, dir.file("Saved_Image.png"), &error));
    EXPECT_EQ(dir.read("Saved_Image.png"), "old");

    // A write cut off by a crash leaves its temporary file; the next save clears it.
    dir.write("Saved_Image.png.tmp.77.0.1234abcd", "half a pic");
    ASSERT_TRUE(ze::savePng(pixel, dir.file("Saved_Image.png")));
    EXPECT_TRUE(ze::loadPng(dir.file("Saved_Image.png")));
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) left.push_back(entry.path().filename());
    // The exact list shows that neither the old temporary file nor one from this save is left
    // behind.
    EXPECT_EQ(left, std::vector<std::string>{"Saved_Image.png"});
}

}  // namespace
