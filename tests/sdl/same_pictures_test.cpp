// The game's own screens and the demo, drawn by the default renderer (with its
// fill savings: unblended opaque images, nearest sampling where texels map one to
// one, no clear under a full-frame background) and by SDL's renderer, which draws
// every quad blended and filtered as the game always has: the pictures must agree
// within 1 per channel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/core/render/image.h"

namespace {

namespace fs = std::filesystem;

struct Screen {
    const char* name;
    const char* flags;
    const char* script;  // SHOT stands for the folder the pictures go to
};

const Screen kScreens[] = {
    {"home and selection", "",
     "wait 3\nshot SHOT/home.png\ntap 378 130\nwait 1.3\nshot SHOT/crossfade.png\nwait 2\nshot SHOT/selection.png\n"},
    {"demo", "--demo", "wait 2.5\nshot SHOT/demo.png\n"},
    // A square window: the design sits in a viewport between margins.
    {"square window", "--window 900x900",
     "wait 3\nshot SHOT/square_home.png\ntap 378 130\nwait 1.3\nshot SHOT/square_crossfade.png\n"},
};

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Plays the screen's script headless with the renderer picked by rendererEnv;
// the pictures land in dir.
void play(const Screen& s, const fs::path& dir, const char* rendererEnv) {
    fs::create_directories(dir);
    const fs::path script = dir / "shots.zs";
    std::ofstream(script) << replaced(s.script, "SHOT", dir.string());
    const std::string cmd = std::string("env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ") + rendererEnv + " " +
                            ZEN_BINARY_DIR "/zenthora --headless --seed 1 " + s.flags + " --data " +
                            (dir / "data").string() + " --script " + script.string() + " >/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

::testing::AssertionResult sameWithinOne(const fs::path& a, const fs::path& b) {
    std::string error;
    const auto x = ze::loadPng(a.string(), &error), y = ze::loadPng(b.string(), &error);
    if (!x || !y) return ::testing::AssertionFailure() << error;
    if (x->width != y->width || x->height != y->height) return ::testing::AssertionFailure() << "sizes differ";
    size_t off = 0, worst = 0, worstAt = 0;
    for (size_t i = 0; i < x->pixels.size(); ++i) {
        const size_t d = size_t(std::abs(x->pixels[i] - y->pixels[i]));
        if (d > 1) ++off;
        if (d > worst) worst = d, worstAt = i / 4;
    }
    if (off == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << off << " channels differ by more than 1; the most, " << worst
                                         << ", at pixel (" << worstAt % size_t(x->width) << ","
                                         << worstAt / size_t(x->width) << ")";
}

TEST(SamePictures, TheDefaultRendererDrawsWhatSdlsRendererDraws) {
    ASSERT_TRUE(fs::exists(ZEN_BINARY_DIR "/zenthora")) << "build the game first (make build)";
    const fs::path root = fs::temp_directory_path() / ("ze-same-pictures-" + std::to_string(::getpid()));
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.name);
        play(s, root / "default", "ZE_RENDERER=");
        play(s, root / "sdl", "ZE_RENDERER=sdl");
    }
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(root / "sdl")) {
        if (entry.path().extension() != ".png") continue;
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_TRUE(sameWithinOne(root / "default" / entry.path().filename(), entry.path()));
        ++compared;
    }
    EXPECT_EQ(compared, 6);
    fs::remove_all(root);
}

}  // namespace
