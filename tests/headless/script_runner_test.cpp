// Playing scripts in-process: timing of frames and input, the trace, the host,
// and the paths where something is missing (no renderer, no application).
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "engine/core/app/application.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "engine/core/render/renderer.h"
#include "engine/core/scene/layer.h"
#include "engine/headless/script_host.h"
#include "engine/headless/script_runner.h"

namespace ze {
namespace {

// Records what reaches the running scene, stamped with the runner's time.
class InputProbe : public Layer {
public:
    // The probe comes back autoreleased, so a caller has to add it to a parent to keep it alive,
    // as SetUp does.
    static InputProbe* create() { return createAutoreleased<InputProbe>(); }
    // The handlers are registered with the probe itself as owner, and they capture this. A failing
    // base init returns before anything is registered.
    bool init() override {
        if (!Layer::init()) return false;
        TouchesHandlers h;
        h.began = [this](const std::vector<Touch*>& t) { note("began", t); };
        h.moved = [this](const std::vector<Touch*>& t) { note("moved", t); };
        h.ended = [this](const std::vector<Touch*>& t) { note("ended", t); };
        Engine::get().director().eventDispatcher().addTouchAllAtOnce(this, std::move(h));
        setKeyboardEnabled(true);
        return true;
    }
    // Only Back is traced, and only on its release, so one "back" script line gives one log line.
    void onKeyReleased(KeyCode key) override {
        if (key == KeyCode::Back) debugLog("back");
    }
    // The list holds the fingers that are down, with the one that caused the event last, so back()
    // is the finger to report. Rounding to thousandths hides the float error of the view's
    // conversion, which would otherwise break the exact text comparisons: 19.99999 prints as 20.
    // The list must not be empty.
    void note(const char* phase, const std::vector<Touch*>& t) {
        const Vec2 p = t.back()->location();
        debugLog("%s %g,%g", phase, std::round(p.x * 1000) / 1000, std::round(p.y * 1000) / 1000);
    }
};

// Stops and starts the director's animation as the app leaves and returns, which lets a test tell
// the runner's time from the director's ticks. Each change is logged so that its moment shows in
// the trace.
class ProbeApp : public Application {
public:
    bool onLaunch() override { return true; }
    void onBackground() override {
        Engine::get().director().stopAnimation();
        debugLog("app background");
    }
    void onForeground() override {
        Engine::get().director().startAnimation();
        debugLog("app foreground");
    }
};

// A renderer that "draws" a flat colour and counts its frames.
class FlatRenderer : public Renderer {
public:
    void draw(const Frame&) override { ++frames; }
    // The picture is the same whatever was drawn: 2 x 1 pixels of 4 bytes each, hence 8 bytes. The
    // shot test compares the written file with these same bytes.
    std::optional<Image> readPixels() override {
        Image image;
        image.width = 2;
        image.height = 1;
        image.pixels = {255, 0, 0, 255, 0, 0, 255, 255};
        return image;
    }
    const char* name() const override { return "flat"; }
    int frames = 0;
};

// Gives each test a fresh engine with a running scene that holds one InputProbe, and two streams
// for the runner's trace and its errors. SetUp replaces the engine but leaves the streams alone,
// so a test that calls it again in a loop must clear them itself if old text would matter.
class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset comes before the director is fetched, because the reference has to belong to
        // the new engine.
        Engine::reset();
        Director& d = Engine::get().director();
        // Half the design size, so every point really goes through the view's conversion.
        d.setView(std::make_unique<View>("probe", Size(384, 512)));
        d.view()->setDesignResolution({768, 1024}, View::Policy::StretchToFill);
        Scene* scene = Scene::create();
        scene->addChild(InputProbe::create());
        d.runWithScene(scene);
    }
    void TearDown() override { Engine::reset(); }

    std::ostringstream out, err;
};

TEST_F(ScriptRunnerTest, DragMovesOncePerFrameAlongTheLineAndLiftsAtTheEnd) {
    {
        ScriptRunner runner(out, err);
        // At 60 frames a second 0.05 s is 3 frames, so each frame moves the finger by a third of
        // the way: 60/3 = 20 across and 30/3 = 10 up. The lift takes no frame of its own and
        // shares the time 0.050 with the last move.
        ASSERT_TRUE(runner.runText("drag 0 0 60 30 0.05\n"));
        EXPECT_EQ(runner.frame(), 3u);
    }
    EXPECT_EQ(out.str(),
              "0.000 log began 0,0\n"
              "0.017 log moved 20,10\n"
              "0.033 log moved 40,20\n"
              "0.050 log moved 60,30\n"
              "0.050 log ended 60,30\n");
    EXPECT_EQ(err.str(), "");
}

// Fingers by number: the screen sees every finger that is down, each with its id.
TEST_F(ScriptRunnerTest, SeveralFingersAreDownAtOnce) {
    std::vector<std::string> seen;
    // Builds one handler per phase. The phase is captured by value because the parameter is gone
    // once note returns, while seen is shared by reference.
    auto note = [&](const char* phase) {
        return [&seen, phase](const std::vector<Touch*>& touches) {
            std::string line = phase;
            for (const Touch* t : touches) line += " " + std::to_string(t->id);
            seen.push_back(line);
        };
    };
    Node* listener = Node::create();
    Engine::get().director().runningScene()->addChild(listener);
    TouchesHandlers h;
    h.began = note("began");
    h.moved = note("moved");
    h.ended = note("ended");
    Engine::get().director().eventDispatcher().addTouchAllAtOnce(listener, std::move(h));
    {
        ScriptRunner runner(out, err);
        // A line without a finger number means finger 0. The second "down" therefore reports "0
        // 1", and lifting finger 1 still lists finger 0 before it.
        ASSERT_TRUE(runner.runText("down 100 100\ndown 200 200 1\nmove 210 210 1\nup 210 210 1\nup 100 100\n"));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"began 0", "began 0 1", "moved 0 1", "ended 0 1", "ended 0"}));
    EXPECT_EQ(err.str(), "");
}

TEST_F(ScriptRunnerTest, TapLiftsAfterOneFrameAndBackIsAKeyRelease) {
    {
        ScriptRunner runner(out, err);
        // The tap begins at 0.500 and lifts one frame later, 0.5 + 1/60 = 0.517. "back" and "down"
        // take no time, so they carry the same stamp, and the 6 frames of "wait 0.1" bring the
        // last lift to 0.617.
        ASSERT_TRUE(runner.runText("wait 0.5\ntap 384 512\nback\ndown 10 20\nwait 0.1\nup 11 21\n"));
    }
    EXPECT_EQ(out.str(),
              "0.500 log began 384,512\n"
              "0.517 log ended 384,512\n"
              "0.517 log back\n"
              "0.517 log began 10,20\n"
              "0.617 log ended 11,21\n");
}

TEST_F(ScriptRunnerTest, TimeGoesOnWithoutTicksWhileTheAppIsInTheBackground) {
    // The runner gets a plain pointer, so the application is declared outside the runner's block
    // and outlives it.
    ProbeApp app;
    Node* scene = Engine::get().director().runningScene();
    // The half second is counted in ticks: 0.25 s pass before the background and 0.25 s after it,
    // so the timer fires at 10.500 of the runner's time and not at 0.500.
    scene->scheduleOnce([] { debugLog("timer"); }, 0.5f, "t");
    {
        ScriptRunner runner(out, err);
        runner.setApplication(&app);
        ASSERT_TRUE(runner.runText("wait 0.25\nbackground\nwait 10\nforeground\nwait 0.25\n"));
        // 15 + 600 + 15 frames are played, but the 600 in the background do not tick the director.
        EXPECT_EQ(runner.frame(), 630u);
    }
    EXPECT_EQ(Engine::get().director().frameCount(), 30u);  // only the animated frames ticked
    EXPECT_EQ(out.str(),
              "0.250 log app background\n"
              "10.250 log app foreground\n"
              "10.500 log timer\n");
}

TEST_F(ScriptRunnerTest, HostLinesCallTheCallbackWithItsArgument) {
    std::vector<std::optional<std::string>> calls;
    {
        ScriptRunner runner(out, err);
        // The argument reaches the callback as the text from the script, not as a number, and a
        // line without one passes nullopt rather than an empty string.
        runner.setHostCallbacks({{"resetViewScale", [&](const std::optional<std::string>& a) { calls.push_back(a); }}});
        ASSERT_TRUE(runner.runText("host resetViewScale 0.9\nwait 0.1\nhost resetViewScale\n"));
    }
    EXPECT_EQ(calls, (std::vector<std::optional<std::string>>{"0.9", std::nullopt}));
}

TEST_F(ScriptRunnerTest, ABadLinePlaysNothing) {
    ScriptRunner runner(out, err);
    // The script is checked as a whole before anything plays: the error is on the third line, yet
    // the tap and the wait before it leave no trace and no frame.
    EXPECT_FALSE(runner.runText("tap 1 2\nwait 1\nwait soon\n", "bad.zs"));
    EXPECT_EQ(err.str(), "bad.zs:3: wait: 'soon' is not a number\n");
    EXPECT_EQ(runner.frame(), 0u);
    EXPECT_EQ(out.str(), "");
}

TEST_F(ScriptRunnerTest, WithoutARendererShotsAreRefusedAndCapturesFail) {
    for (bool failingFactory : {false, true}) {
        SCOPED_TRACE(failingFactory ? "a factory that gives no renderer" : "no renderer");
        // Both passes run inside one test, so the engine is rebuilt by hand and the streams are
        // emptied. Otherwise the second pass would still hold the first one's messages.
        TearDown();
        SetUp();
        out.str("");
        err.str("");
        // Empty until the capture's callback runs. Comparing it with false below thus checks that
        // the callback came and reported failure, since an empty optional is not equal to false.
        std::optional<bool> captured;
        Engine::get().files().setWritableDirectory(::testing::TempDir());
        Engine::get().director().captureScreen("cap.png", [&](bool ok, const std::string&) { captured = ok; });
        ScriptRunner runner(out, err);
        int asked = 0;
        // A factory that returns null is asked once, although two shots and a capture want a
        // picture.
        if (failingFactory) runner.setRendererFactory([&] {
            ++asked;
            return std::unique_ptr<Renderer>();
        });
        ASSERT_TRUE(runner.runText("shot nowhere.png\nwait 0.1\nshot again.png\n"));
        EXPECT_EQ(err.str(),
                  "shot nowhere.png: this run has no renderer, so no picture was written\n"
                  "shot again.png: this run has no renderer, so no picture was written\n");
        EXPECT_EQ(runner.frame(), 6u);  // the run went on after the refused shot
        EXPECT_EQ(captured, false);
        EXPECT_EQ(asked, failingFactory ? 1 : 0);
    }
}

// A frame is drawn only when a shot or a capture needs its picture, or on every frame
// when asked; the renderer is made for the first frame drawn, never when none is.
TEST_F(ScriptRunnerTest, DrawsOnlyTheFramesThatArePictured) {
    const std::string dir = ::testing::TempDir();
    const std::string shot = "shot " + dir + "runner_drawn.png\n";
    struct Case {
        const char* name;
        std::string script;
        bool capture;  // a screen capture is asked for before the run
        bool everyFrame;
        int drawn;
    };
    // "wait 0.1" is 6 frames. A shot draws one picture in addition to them, which gives 7 when
    // every frame is drawn, while a capture uses one of the 6.
    const std::vector<Case> cases = {
        {"nothing pictured", "wait 0.1\ntap 10 10\n", false, false, 0},
        {"a shot", "wait 0.1\n" + shot, false, false, 1},
        {"a capture", "wait 0.1\n", true, false, 1},
        {"every frame", "wait 0.1\n", false, true, 6},
        {"every frame and a shot", "wait 0.1\n" + shot, false, true, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        std::optional<bool> captured;
        if (c.capture) {
            Engine::get().files().setWritableDirectory(dir);
            Engine::get().director().captureScreen("runner_cap.png", [&](bool ok, const std::string&) { captured = ok; });
        }
        int made = 0;
        // The runner owns the renderer, so this pointer is good only while the runner lives. It
        // stays null when the factory is never called, and the check below then counts 0 frames.
        FlatRenderer* flat = nullptr;
        ScriptRunner runner(out, err);
        runner.setRendererFactory([&] {
            ++made;
            auto r = std::make_unique<FlatRenderer>();
            flat = r.get();
            return r;
        });
        runner.setDrawEveryFrame(c.everyFrame);
        ASSERT_TRUE(runner.runText(c.script));
        EXPECT_EQ(made, c.drawn > 0 ? 1 : 0);
        EXPECT_EQ(flat ? flat->frames : 0, c.drawn);
        // A case without a capture must leave the optional empty, so a stray callback would fail
        // here too.
        EXPECT_EQ(captured, c.capture ? std::optional<bool>(true) : std::nullopt);
        EXPECT_EQ(err.str(), "");
    }
}

TEST_F(ScriptRunnerTest, ShotsAreWrittenFromTheRenderersPixels) {
    const std::string dir = ::testing::TempDir();
    ScriptRunner runner(out, err);
    runner.setRenderer(std::make_unique<FlatRenderer>());
    ASSERT_TRUE(runner.runText("wait 0.1\nshot " + dir + "runner_shot.png\n"));
    // Reading the file back checks the whole way from readPixels to disk. PNG is lossless, so the
    // bytes must match exactly.
    auto png = loadPng(dir + "runner_shot.png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 2);
    EXPECT_EQ(png->pixels, (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 255}));
    EXPECT_EQ(err.str(), "");
}

TEST_F(ScriptRunnerTest, DumpPrintsTheRunningTree) {
    {
        ScriptRunner runner(out, err);
        // The indented line is the fixture's InputProbe, printed as a layer two spaces in because
        // it is the scene's child.
        ASSERT_TRUE(runner.runText("dump\n"));
    }
    EXPECT_EQ(out.str(),
              "scene pos=384,1024 scale=1,1 rot=0 opacity=255 visible=1 tag=-1 z=0 gz=0\n"
              "  layer pos=0,0 scale=1,1 rot=0 opacity=255 visible=1 tag=-1 z=0 gz=0\n");
}

TEST(ScriptHost, FindsEveryMethodButTheLackingOnesAndTracesCalls) {
    std::ostringstream out, err;
    ScriptRunner runner(out, err);  // its sink prints the host's trace lines
    // The names given here are the methods the host lacks: find returns nothing for them, and a
    // callable method for the other two names asked for.
    ScriptHost host({"showAd"});
    EXPECT_FALSE(host.find("com/x/Host", "showAd", "()V"));
    auto share = host.find("com/x/Host", "sharePhoto", "(Ljava/lang/String;)V");
    auto exit = host.find("com/x/Host", "showExitPop", "()V");
    // Both handles are checked before they are called through. No frame has been played, so the
    // trace lines are stamped 0.000.
    ASSERT_TRUE(share && exit);
    share->callVoid("/data/Saved_Image.png");
    exit->callVoid();
    EXPECT_EQ(out.str(),
              "0.000 host sharePhoto /data/Saved_Image.png\n"
              "0.000 host showExitPop\n");
}

}  // namespace
}  // namespace ze
