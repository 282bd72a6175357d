// The game's own screens and the demo, drawn by the default renderer (with its
// fill savings: unblended opaque images, nearest sampling where texels map one to
// one, no clear under a full-frame background) and by SDL's renderer, which draws
// every quad blended and filtered as the game always has: the pictures must agree
// within 1 per channel.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "tests/sdl/script_pictures.h"

namespace {

namespace fs = std::filesystem;
using sdltest::playScreens;
using sdltest::samePictures;

const sdltest::ScriptedScreens kScreens[] = {
    {"home and selection", "",
     "wait 3\nshot SHOT/home.png\ntap 378 130\nwait 1.3\nshot SHOT/crossfade.png\nwait 2\nshot SHOT/selection.png\n"},
    {"demo", "--demo", "wait 2.5\nshot SHOT/demo.png\n"},
    // A square window: the design sits in a viewport between margins.
    {"square window", "--window 900x900",
     "wait 3\nshot SHOT/square_home.png\ntap 378 130\nwait 1.3\nshot SHOT/square_crossfade.png\n"},
};

TEST(SamePictures, TheDefaultRendererDrawsWhatSdlsRendererDraws) {
    ASSERT_TRUE(fs::exists(ZEN_BINARY_DIR "/zenthora")) << "build the game first (make build)";
    const fs::path root = fs::temp_directory_path() / ("ze-same-pictures-" + std::to_string(::getpid()));
    for (const sdltest::ScriptedScreens& s : kScreens) {
        SCOPED_TRACE(s.name);
        playScreens(s, root / "default", "ZE_RENDERER=");
        playScreens(s, root / "sdl", "ZE_RENDERER=sdl");
    }
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(root / "sdl")) {
        if (entry.path().extension() != ".png") continue;
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_TRUE(samePictures(root / "default" / entry.path().filename(), entry.path(), 1));
        ++compared;
    }
    EXPECT_EQ(compared, 6);
    fs::remove_all(root);
}

}  // namespace
