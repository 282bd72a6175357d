// The game on OpenGL ES 2, as phones and tablets run it (ZE_GL=es2; Mesa held to
// exactly ES 2.0, so nothing of ES 3 helps): home, a cross-fade, the activity list
// and two activities must be, bit for bit, what desktop OpenGL draws, and the
// driver refuses no call on the way (Mesa's MESA_DEBUG prints each refused one).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "tests/sdl/script_pictures.h"

namespace {

namespace fs = std::filesystem;

const sdltest::ScriptedScreens kScreens[] = {
    {"home, selection and makeup", "",
     "wait 3\nshot SHOT/home.png\ntap 378 130\nwait 1.3\nshot SHOT/crossfade.png\nwait 2\nshot SHOT/selection.png\n"
     "wait 2.7\ntap 280 325\nwait 3\nshot SHOT/makeup.png\n"},
    {"face spa", "", "wait 3\ntap 378 130\nwait 6\ntap 280 555\nwait 3\nshot SHOT/face_spa.png\n"},
};

constexpr const char* kStrictEs2 = "ZE_GL=es2 MESA_GLES_VERSION_OVERRIDE=2.0 MESA_DEBUG=1";

TEST(Es2Pictures, OpenGlEs2DrawsWhatDesktopGlDrawsWithNoCallRefused) {
    ASSERT_TRUE(fs::exists(ZEN_BINARY_DIR "/zenthora")) << "build the game first (make build)";
    const fs::path root = fs::temp_directory_path() / ("ze-es2-pictures-" + std::to_string(::getpid()));
    for (const sdltest::ScriptedScreens& s : kScreens) {
        SCOPED_TRACE(s.name);
        sdltest::playScreens(s, root / "desktop", "ZE_GL= ZE_RENDERER=");
        sdltest::playScreens(s, root / "es2", std::string(kStrictEs2) + " ZE_RENDERER=");
    }
    // Asked for ES 2, SDL gives an ES 2 context or none, and with none the game says
    // it draws with SDL's renderer instead.
    const std::string said = sdltest::fileText(root / "es2" / "stderr.txt");
    EXPECT_EQ(said.find("SDL's renderer"), std::string::npos) << said;
    EXPECT_EQ(said.find("Mesa: "), std::string::npos) << said;
    EXPECT_EQ(said.find("refused"), std::string::npos) << said;
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(root / "es2")) {
        if (entry.path().extension() != ".png") continue;
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_TRUE(sdltest::samePictures(root / "desktop" / entry.path().filename(), entry.path(), 0));
        ++compared;
    }
    EXPECT_EQ(compared, 5);
    fs::remove_all(root);
}

}  // namespace
