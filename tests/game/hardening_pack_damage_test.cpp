// A pack damaged on disk: a whole PNG of the wrong size, a sound cut short, one digit
// changed in a particle definition. Each is reported once, by name and what is wrong,
// as its pack's manifest tells (every other file matches it), and the play goes on as
// it does for missing files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "activities/face_spa/face_spa.h"
#include "engine/core/render/image.h"
#include "screen_fixture.h"

namespace {

namespace fs = std::filesystem;

class PackDamageTest : public ScreenTest {};

TEST_F(PackDamageTest, EachDamagedFileIsReportedOnceAndThePlayGoesOn) {
    uintmax_t tapLength = 0;
    usePackDamaged([&](const fs::path& pack) {
        ze::Image small;
        small.width = small.height = 10;
        small.pixels.assign(10 * 10 * 4, 200);
        ASSERT_TRUE(ze::savePng(small, (pack / "Face_spa_Panal.png").string()));
        tapLength = fs::file_size(pack / "tap button.mp3");
        fs::resize_file(pack / "tap button.mp3", tapLength / 2);
        std::ifstream in(pack / "shower.plist", std::ios::binary);
        std::string text(std::istreambuf_iterator<char>(in), {});
        in.close();
        const size_t digit = text.find("<real>") + 6;
        ASSERT_TRUE(std::isdigit(static_cast<unsigned char>(text[digit]))) << text;
        text[digit] = text[digit] == '1' ? '2' : '1';  // still a definition the reader takes
        std::ofstream(pack / "shower.plist", std::ios::binary | std::ios::trunc) << text;
    });
    launch();
    for (int visit = 0; visit < 2; ++visit) {
        showScene(Face_Spa::createScene());
        play("wait 0.5");
        leaveThroughPanel();
        EXPECT_EQ(scene()->screenName(), "Level_Screen");
    }
    EXPECT_EQ(linesStarting("asset damaged").size(), 3u);  // nothing else in the pack differs from its manifest
    EXPECT_EQ(countText("asset damaged \"Face_spa_Panal.png\" (size 10x10, expected 768x210)"), 1);
    EXPECT_EQ(countText("asset damaged \"tap button.mp3\" (length " + std::to_string(tapLength / 2) + ", expected " +
                        std::to_string(tapLength) + ")"),
              1);
    EXPECT_EQ(linesStarting("asset damaged \"shower.plist\" (checksum 0x").size(), 1u);
    EXPECT_TRUE(linesStarting("asset missing").empty());
    EXPECT_GE(countText(kTap), 4);  // asked for on every tap all the same
}

}  // namespace
