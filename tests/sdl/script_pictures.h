#pragma once
// Game screens pictured by the game itself: a script played headless by the built
// zenthora with some environment, its `shot` lines writing PNGs into a folder, and
// two such pictures compared channel by channel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/render/image.h"

namespace sdltest {

struct ScriptedScreens {
    const char* name;
    const char* flags;
    const char* script;  // SHOT stands for the folder the pictures go to
};

inline std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Plays the script headless with the environment assignments in env; the pictures
// land in dir, and what the run says on its error stream in dir/stderr.txt.
inline void playScreens(const ScriptedScreens& s, const std::filesystem::path& dir, const std::string& env) {
    std::filesystem::create_directories(dir);
    const std::filesystem::path script = dir / "shots.zs";
    std::ofstream(script) << replaced(s.script, "SHOT", dir.string());
    const std::string cmd = "env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + env + " " +
                            ZEN_BINARY_DIR "/zenthora --headless --seed 1 " + s.flags + " --data " +
                            (dir / "data").string() + " --script " + script.string() + " >/dev/null 2>>" +
                            (dir / "stderr.txt").string();
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

inline std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every channel of the two pictures within tolerance of the other's.
inline ::testing::AssertionResult samePictures(const std::filesystem::path& a, const std::filesystem::path& b,
                                               int tolerance) {
    std::string error;
    const auto x = ze::loadPng(a.string(), &error), y = ze::loadPng(b.string(), &error);
    if (!x || !y) return ::testing::AssertionFailure() << error;
    if (x->width != y->width || x->height != y->height) return ::testing::AssertionFailure() << "sizes differ";
    size_t off = 0, worst = 0, worstAt = 0;
    for (size_t i = 0; i < x->pixels.size(); ++i) {
        const size_t d = size_t(std::abs(x->pixels[i] - y->pixels[i]));
        if (d > size_t(tolerance)) ++off;
        if (d > worst) worst = d, worstAt = i / 4;
    }
    if (off == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << off << " channels differ by more than " << tolerance << "; the most, "
                                         << worst << ", at pixel (" << worstAt % size_t(x->width) << ","
                                         << worstAt / size_t(x->width) << ")";
}

}  // namespace sdltest
