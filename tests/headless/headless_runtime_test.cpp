// Whole headless runs of the demonstration scene, in-process: the trace to the
// letter, the options the runtime applies, and a bad script that plays nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include "engine/core/app/engine.h"
#include "engine/core/render/renderer.h"
#include "engine/demo/demo_app.h"
#include "engine/headless/headless_runtime.h"
#include "engine/headless/script_runner.h"

namespace ze {
namespace {

namespace fs = std::filesystem;

// The engine is one object for the whole process, so it is reset on both sides of a test;
// otherwise stored values or a running scene would leak into the next. Each test process works in
// a folder of its own.
class HeadlessRun : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::reset();
        // The process number keeps test programs that run side by side out of each other's folder.
        // remove_all clears what an earlier run with the same number may have left, and does
        // nothing if there is no such folder.
        dir_ = fs::path(::testing::TempDir()) / ("headless_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        Engine::reset();
        fs::remove_all(dir_);
    }
    std::string writeScript(const std::string& text) {
        const fs::path file = dir_ / "run.zs";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the run opens the file. A second call in the same test replaces the first script.
        std::ofstream(file) << text;
        return file.string();
    }
    RuntimeOptions options(const std::string& script) {
        RuntimeOptions o;
        o.headless = true;
        o.scriptFile = script;
        o.dataDir = (dir_ / "data").string();
        // A fixed seed keeps whatever draws random numbers the same from run to run, which a trace
        // compared to the letter depends on.
        o.seed = 1;
        return o;
    }

    fs::path dir_;
    // SetUp does not empty these, so in a test that loops over several runs they gather the text
    // of all of them.
    std::ostringstream out, err;
};

TEST_F(HeadlessRun, DemoTraceOfTimersActionsTouchesAndBackKey) {
    DemoApp app;
    // Times are frames divided by 60. The tap starts at frame 60 and lifts at 61, so the back key
    // falls at 1.017. The wait of 0.483 s rounds to 29 frames and ends at frame 90, 1.500. The
    // drag of 0.05 s takes 3 frames, each 10 right and 6.667 down. The 5 s in the background move
    // the clock from 1.550 to 6.550 but animate nothing, so the balloon, due after 2.5 s of
    // animation, is done at 7.5.
    const std::string script = writeScript(
        "wait 1\n"
        "tap 100 200   # the heart jumps to the finger\n"
        "back\n"
        "wait 0.483\n"
        "drag 300 400 330 380 0.05\n"
        "background\n"
        "wait 5\n"
        "foreground\n"
        "wait 1\n");
    ASSERT_EQ(runHeadless(app, options(script), {}, {}, out, err), 0) << err.str();
    EXPECT_EQ(out.str(),
              "0.000 scene DemoLayer\n"
              "1.000 log demo: one-shot timer fired\n"
              "1.000 log touch began x=100 y=200\n"
              "1.017 log touch ended x=100 y=200\n"
              "1.017 log demo: back key\n"
              "1.500 log demo: repeat 1\n"
              "1.500 log touch began x=300 y=400\n"
              "1.517 log touch moved x=310 y=393.333\n"
              "1.533 log touch moved x=320 y=386.667\n"
              "1.550 log touch moved x=330 y=380\n"
              "1.550 log touch ended x=330 y=380\n"
              "1.550 log demo: background\n"
              "6.550 log demo: foreground\n"
              "7.500 log demo: balloon sequence done\n");  // 2.5 s of animated frames

    EXPECT_EQ(err.str(), "");
}

TEST_F(HeadlessRun, AppliesWindowDataDirectoryAndHostLacks) {
    DemoApp app;
    // The script needs the shot: without a frame to draw, the factory would not be called and
    // askedFor would stay empty.
    RuntimeOptions o = options(writeScript("wait 0.1\nshot x.png\n"));
    o.window = Size(384, 512);
    // Optional, so that a factory that was never called differs from one that was asked for a
    // wrong size.
    std::optional<Size> askedFor;
    RendererFactory factory = [&](Size pixels) -> std::unique_ptr<Renderer> {
        askedFor = pixels;
        return nullptr;  // a factory may fail: the run goes on without drawing
    };
    // The last list in the braces names the host methods this run is to lack.
    ASSERT_EQ(runHeadless(app, o, factory, {{}, {}, {"showAd"}}, out, err), 0) << err.str();
    EXPECT_EQ(askedFor, Size(384, 512));
    EXPECT_EQ(Engine::get().director().view()->frameSize(), Size(384, 512));
    EXPECT_EQ(Engine::get().files().writableDirectory(), (dir_ / "data").string() + "/");
    // Nothing was stored, so nothing was written; the store sits in the data folder all the same.
    EXPECT_EQ(Engine::get().store().path(), (dir_ / "data" / kStoreFileName).string());
    MethodLookup* host = Engine::get().methodLookup();
    ASSERT_TRUE(host);
    // Both lookups use the same class and signature, so the different answers can come only from
    // the method name.
    EXPECT_FALSE(host->find("a/B", "showAd", "()V"));
    EXPECT_TRUE(host->find("a/B", "hideAd", "()V"));
}

// The renderer (and with it a graphics driver) is made only for a frame that must be
// drawn: a shot, or every frame for the frame report.
TEST_F(HeadlessRun, MakesTheRendererOnlyToDrawAFrame) {
    struct Case {
        const char* name;
        std::string script;
        bool frameReport;
        bool asked;
    };
    const std::vector<Case> cases = {
        {"nothing pictured", "wait 0.5\ntap 100 200\n", false, false},
        {"a shot", "wait 0.1\nshot x.png\n", false, true},
        {"the frame report", "wait 0.1\n", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework calls these once per test, not once per case, so the loop does it by hand
        // to give each case a fresh engine. The script is written afterwards because SetUp empties
        // the folder.
        TearDown();
        SetUp();
        DemoApp app;
        RuntimeOptions o = options(writeScript(c.script));
        o.frameReport = c.frameReport;
        bool asked = false;
        RendererFactory factory = [&](Size) -> std::unique_ptr<Renderer> {
            asked = true;
            return nullptr;
        };
        ASSERT_EQ(runHeadless(app, o, factory, {}, out, err), 0) << err.str();
        EXPECT_EQ(asked, c.asked);
    }
}

// The start-up line ends with when the first frame was done, on the steady clock, so
// that the program that started the run can time the launch to that frame.
TEST_F(HeadlessRun, TheFrameReportSaysWhenTheFirstFrameWasDone) {
    // Draws nothing and returns no pixels, but it exists, so the runtime counts its frames as
    // drawn without needing a graphics driver.
    class Blank : public Renderer {
    public:
        void draw(const Frame&) override {}
        std::optional<Image> readPixels() override { return std::nullopt; }
        const char* name() const override { return "blank"; }
    };
    // The same clock and zero point as the report, which makes the printed seconds directly
    // comparable with the moments taken around the run.
    const auto clock = [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); };
    for (const bool drawn : {true, false}) {
        SCOPED_TRACE(drawn ? "frames drawn" : "no renderer");
        TearDown();
        SetUp();
        DemoApp app;
        RuntimeOptions o = options(writeScript("wait 0.1\n"));
        o.frameReport = true;
        RendererFactory factory = [&](Size) -> std::unique_ptr<Renderer> {
            return drawn ? std::make_unique<Blank>() : nullptr;
        };
        const double before = clock();
        ::testing::internal::CaptureStderr();
        const int status = runHeadless(app, o, factory, {}, out, err);
        // The frame report goes to the stderr of the process, not to the `err` stream handed in,
        // which is why it has to be captured. The capture ends before the assertions, so that an
        // early return cannot leave it open.
        const std::string report = ::testing::internal::GetCapturedStderr();
        const double after = clock();
        ASSERT_EQ(status, 0) << err.str();
        std::smatch at;
        // The group catches the seconds of the first frame. The match holds positions inside
        // `report`, so that string has to live as long as `at` is used.
        const bool said = std::regex_search(report, at, std::regex("first-frame [0-9.]+ ms.*, first frame at ([0-9.]+) s\n"));
        // Without a renderer no frame is drawn, so the line must be absent, and there is no time
        // to check.
        ASSERT_EQ(said, drawn) << report;
        if (!said) continue;
        // The printed time is rounded and may fall just outside the measured span; a microsecond
        // of slack covers that.
        EXPECT_GE(std::stod(at[1]), before - 1e-6);
        EXPECT_LE(std::stod(at[1]), after + 1e-6);
    }
}

TEST_F(HeadlessRun, ABadScriptStopsBeforeLaunch) {
    DemoApp app;
    const std::string script = writeScript("wait 1\n\nhost resetViewScale x\n");
    HostCallbacks callbacks{{"resetViewScale", [](const std::optional<std::string>&) {}}};
    EXPECT_EQ(runHeadless(app, options(script), {}, {callbacks, {{"resetViewScale", numberArgument()}}, {}}, out, err), 2);
    EXPECT_EQ(err.str(), script + ":3: host resetViewScale: 'x' is not a number\n");
    EXPECT_EQ(out.str(), "");
    EXPECT_FALSE(Engine::get().director().runningScene());
}

TEST_F(HeadlessRun, AMissingScriptFileSaysSo) {
    DemoApp app;
    // SetUp has just emptied the folder, so this file cannot exist.
    const std::string missing = (dir_ / "nope.zs").string();
    EXPECT_EQ(runHeadless(app, options(missing), {}, {}, out, err), 2);
    EXPECT_EQ(err.str(), missing + ": cannot read the script; check the path given to --script\n");
}

// On some systems a directory opens like a file and then yields no text, so it could pass for an
// empty script; it gets a message of its own.
TEST_F(HeadlessRun, ADirectoryGivenAsTheScriptIsRefused) {
    DemoApp app;
    const std::string folder = dir_.string();
    EXPECT_EQ(runHeadless(app, options(folder), {}, {}, out, err), 2);
    EXPECT_EQ(err.str(), folder + ": is a directory, not a script; give --script the path of a script file\n");
    EXPECT_EQ(out.str(), "");
}

TEST_F(HeadlessRun, FramesWithoutAScriptRunThatMany) {
    DemoApp app;
    RuntimeOptions o = options("");
    // options("") stores an empty path, and an optional that holds an empty string still counts as
    // given. It must be cleared, since a script and a number of frames exclude each other.
    o.scriptFile.reset();
    // 90 frames are exactly 1.5 s, so the expected line at 1.500 also shows that the last frame is
    // played.
    o.frames = 90;
    ASSERT_EQ(runHeadless(app, o, {}, {}, out, err), 0);
    EXPECT_EQ(out.str(),
              "0.000 scene DemoLayer\n"
              "1.000 log demo: one-shot timer fired\n"
              "1.500 log demo: repeat 1\n");
}

}  // namespace
}  // namespace ze
