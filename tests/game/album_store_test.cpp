// The album of looks on disk: newest first and at most sixty, a save killed midway,
// and files that are not looks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/render/image.h"
#include "state/album.h"
#include "tests/game/killed_save.h"

namespace fs = std::filesystem;

namespace {

// Gives each test an empty working directory, small pictures that can be told apart by width, and
// the path of an album folder that does not exist yet.
class AlbumStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests that run at the same time apart; whatever
        // an earlier run left under the same name is removed first.
        work = fs::temp_directory_path() / ("zen-album-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(work);
        fs::create_directories(work);
        // Only named, not created: listing has to cope with a missing folder, and the first keep
        // has to make it.
        folder = work / "album";
    }
    void TearDown() override { fs::remove_all(work); }

    // A PNG whose width tells it apart; noisy pixels make it large when asked.
    fs::path picture(int width, bool large = false) {
        ze::Image image;
        image.width = width;
        image.height = large ? 300 : 4;
        image.pixels.resize(size_t(image.width) * image.height * 4);
        // A fixed seed gives the same pixels on every run. The top byte is taken because the low
        // bits of such a generator repeat after a few steps. Noise hardly compresses, so 500 x 300
        // pixels with three noisy bytes each stay near 450,000 bytes, well over the 256 KiB one
        // test needs.
        uint32_t noise = 12345;
        for (size_t i = 0; i < image.pixels.size(); ++i) {
            noise = noise * 1103515245u + 12345u;
            image.pixels[i] = (i % 4 == 3) ? 255 : uint8_t(noise >> 24);
        }
        const fs::path path = work / ("source-" + std::to_string(width) + ".png");
        std::string error;
        EXPECT_TRUE(ze::savePng(image, path.string(), &error)) << error;
        return path;
    }

    static int widthOf(const album::Look& look) {
        // The width is read from the file itself, so it tells which picture a look holds whatever
        // its number. An unreadable file gives -1, which no picture here has.
        const auto size = ze::pngSize(look.path);
        return size ? size->first : -1;
    }

    fs::path work, folder;
};

TEST_F(AlbumStoreTest, KeepsTheSixtyNewestNewestFirst) {
    album::Album looks(folder.string());
    EXPECT_TRUE(looks.list().looks.empty()) << "no folder yet is an empty album";
    for (int n = 1; n <= 65; ++n) {
        std::string error;
        const auto kept = looks.keep(picture(n).string(), &error);
        ASSERT_TRUE(kept) << error;
        // Numbers start at 1 in an empty folder and go up by one, so number and width agree in
        // this loop.
        EXPECT_EQ(kept->number, uint64_t(n));
    }
    const album::Listing listing = looks.list();
    ASSERT_EQ(listing.looks.size(), album::kMaxLooks);
    EXPECT_TRUE(listing.skipped.empty());
    for (size_t i = 0; i < listing.looks.size(); ++i) {
        // Of the looks 1 to 65 the newest sixty remain: place 0 has width 65 and place 59 has 65 -
        // 59 = 6.
        EXPECT_EQ(widthOf(listing.looks[i]), 65 - int(i)) << "place " << i;
    }
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++files;
    EXPECT_EQ(files, 60) << "the oldest went when the new ones came";
    EXPECT_FALSE(fs::exists(folder / album::fileNameOf(5)));
    EXPECT_TRUE(fs::exists(folder / album::fileNameOf(6)));

    // Deleting the newest leaves the next one first, and numbers never come back.
    ASSERT_TRUE(looks.remove(listing.looks.front()));
    EXPECT_EQ(widthOf(looks.list().looks.front()), 64);
    const auto next = looks.keep(picture(66).string());
    ASSERT_TRUE(next);
    // With 65 deleted, the highest number on disk is 64, so this look gets 65 again. The number
    // comes from the files present; a counter in the object would have given 66.
    EXPECT_EQ(next->number, 65u) << "the highest number left, plus one";
}

TEST_F(AlbumStoreTest, RefusesWhatIsNotAPicture) {
    album::Album looks(folder.string());
    const fs::path text = work / "notes.txt";
    std::ofstream(text) << "not a picture";
    // A text file, a path with nothing there and a folder must all be refused with the same
    // reason.
    for (const fs::path& source : {text, work / "missing.png", work}) {
        std::string error;
        EXPECT_FALSE(looks.keep(source.string(), &error)) << source;
        EXPECT_NE(error.find("not a readable PNG"), std::string::npos) << error;
    }
    EXPECT_TRUE(looks.list().looks.empty());
}

TEST_F(AlbumStoreTest, ASaveKilledMidwayIsNeverListedAndIsClearedByTheNext) {
    album::Album looks(folder.string());
    ASSERT_TRUE(looks.keep(picture(10).string()));
    const fs::path big = picture(500, true);
    // Without this check a picture that compressed too well could be written whole under the
    // limit, and nothing would be killed.
    ASSERT_GT(fs::file_size(big), 256u * 1024) << "the picture must be larger than the write limit below";

    // The file size limit kills the saving process a quarter of the way in.
    ASSERT_TRUE(gametest::killedMidSave([&] { (void)looks.keep(big.string()); }, 64 * 1024))
        << "the save was not killed mid-copy";
    int leftovers = 0;
    // Adds one for every file name that is not a look's, so the picture kept before the kill does
    // not count.
    for (const auto& entry : fs::directory_iterator(folder)) leftovers += !album::numberOf(entry.path().filename().string());
    ASSERT_EQ(leftovers, 1) << "the killed save should have left its temporary file";

    album::Listing listing = looks.list();
    ASSERT_EQ(listing.looks.size(), 1u) << "only the whole picture is listed";
    EXPECT_EQ(widthOf(listing.looks[0]), 10);
    // The streamed skipped[0] is evaluated only when the check fails, which is exactly when the
    // list has a first element.
    EXPECT_TRUE(listing.skipped.empty()) << "an unfinished save is no stranger: " << listing.skipped[0];
    ASSERT_TRUE(ze::loadPng(listing.looks[0].path));

    // This save has two things to do: store the large picture whole and clear away the leftover,
    // which is why two files are expected in the end.
    const auto kept = looks.keep(big.string());
    ASSERT_TRUE(kept);
    listing = looks.list();
    ASSERT_EQ(listing.looks.size(), 2u);
    EXPECT_EQ(widthOf(listing.looks[0]), 500);
    ASSERT_TRUE(ze::loadPng(listing.looks[0].path)) << "the new look is whole";
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++files;
    EXPECT_EQ(files, 2) << "what the killed save left is still there";
}

TEST_F(AlbumStoreTest, SkipsForeignAndDamagedFiles) {
    album::Album looks(folder.string());
    ASSERT_TRUE(looks.keep(picture(7).string()));
    struct Stranger {
        const char* name;
        const char* bytes;  // nullptr: a folder
    };
    // Each entry breaks a different rule: name, digit count, content, kind of entry, or the
    // capital letter. Numbers 3 and 4 have proper names, so they count as taken although neither
    // is a look.
    const Stranger strangers[] = {
        {"notes.txt", "hello"},
        {"look-12.png", "\x89PNG\r\n\x1a\n"},            // not a look's name
        {"look-0000000003.png", "GIF89a not a png at all"},  // a look's name, not a PNG
        {"look-0000000004.png", nullptr},
        {"Look-0000000005.png", "\x89PNG"},
    };
    for (const Stranger& s : strangers) {
        if (s.bytes == nullptr) {
            fs::create_directories(folder / s.name);
        } else {
            std::ofstream(folder / s.name, std::ios::binary) << s.bytes;
        }
    }
    const album::Listing listing = looks.list();
    ASSERT_EQ(listing.looks.size(), 1u);
    EXPECT_EQ(widthOf(listing.looks[0]), 7);
    std::vector<std::string> expected;
    for (const Stranger& s : strangers) expected.emplace_back(s.name);
    // Skipped names are expected in byte order, where capitals come first: "Look-0000000005.png"
    // leads and "notes.txt" ends the list.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listing.skipped, expected);
    const auto next = looks.keep(picture(8).string());
    ASSERT_TRUE(next);
    // Numbers 1, 3 and 4 are in use, so the next is 4 + 1 = 5. The file with the capital L does
    // not claim 5, because its name is not a look's.
    EXPECT_EQ(next->number, 5u) << "a number taken by a stranger is not reused";
}

TEST(AlbumNames, NumberAndNameGoBothWays) {
    EXPECT_EQ(album::fileNameOf(42), "look-0000000042.png");
    EXPECT_EQ(album::numberOf("look-0000000042.png"), 42u);
    // In turn: nine digits, eleven digits, a letter among the digits, a capital extension, a
    // letter in front, and nothing. The one with the letter in front has nine digits, so it is as
    // long as a proper name and a check of length alone would let it through.
    for (const char* name : {"look-000000042.png", "look-00000000042.png", "look-00000000x2.png", "look-0000000042.PNG",
                             "xlook-000000042.png", ""}) {
        EXPECT_FALSE(album::numberOf(name)) << name;
    }
}

}  // namespace
