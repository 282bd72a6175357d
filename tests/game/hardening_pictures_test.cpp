// A game killed while it copies a picture into the pictures folder leaves no cut
// picture there, and the next save is whole.
#include <unistd.h>

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "hosts/desktop/pictures_folder.h"
#include "tests/game/killed_save.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(PictureSaving, AKillMidCopyLeavesNoCutPictureAndTheNextSaveIsWhole) {
    const fs::path work = fs::temp_directory_path() / ("zen-pics-kill-" + std::to_string(::getpid()));
    // An earlier run with the same process id may have left this folder behind, and its files
    // would upset the entry count at the end.
    fs::remove_all(work);
    const fs::path folder = work / "Pictures";
    fs::create_directories(folder);
    const fs::path source = work / "Saved_Image.png";
    std::string picture(256 * 1024, '\0');
    // The pattern repeats every 256 bytes inside a KiB and shifts by one in the next: byte 0 is 0,
    // byte 1024 is 7169 mod 256 = 1. With 256 KiB in all, no two KiB are alike, so a block that is
    // lost or lands in another's place shows in the comparison.
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<char>(i * 7 + i / 1024);
    std::ofstream(source, std::ios::binary) << picture;
    std::tm when{};
    when.tm_year = 126;
    when.tm_mday = 23;

    // The file size limit kills the saving process a quarter of the way in.
    ASSERT_TRUE(gametest::killedMidSave(
        [&] {
            // This runs in the forked child, so the string and the result die with it; the parent
            // can judge the save only by what is in the folder.
            std::string error;
            (void)desktop::savePicture(source.string(), folder.string(), when, &error);
        },
        64 * 1024))
        << "the save was not killed mid-copy";
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("Zenthora ")) {
            ADD_FAILURE() << entry.path() << " left with " << fs::file_size(entry.path()) << " of "
                          << picture.size() << " bytes";
        }
    }

    std::string error;
    const auto saved = desktop::savePicture(source.string(), folder.string(), when, &error);
    ASSERT_TRUE(saved) << error;
    // The retry uses the same time as the killed save and must still get the plain name for that
    // time.
    EXPECT_EQ(fs::path(*saved).filename(), desktop::screenshotName(when));
    EXPECT_EQ(readAll(*saved), picture);
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++entries;
    EXPECT_EQ(entries, 1) << "what the killed save left is still there";
    fs::remove_all(work);
}

}  // namespace
