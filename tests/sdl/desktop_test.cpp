// The desktop runtime on SDL's off-screen video driver: launch, the view kept
// in sync with the window, minimise and restore, and a clean quit.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/app/director.h"
#include "engine/core/base/log.h"
#include "engine/core/render/image.h"
#include "engine/core/services/store.h"
#include "engine/sdl/desktop_runtime.h"
#include "engine/sdl/desktop_window.h"
#include "tests/sdl/sdl_fixture.h"

namespace sdltest {
namespace {

namespace fs = std::filesystem;

// Only the event is queued; the window itself is not minimised or restored. SDL copies the event
// into its queue, so a local one is enough.
void pushWindowEvent(SDL_Window* window, Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window);
    e.window.event = what;
    SDL_PushEvent(&e);
}

void pushQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

// The runtime's window: the one shown (off-screen renderers keep theirs hidden).
SDL_Window* shownWindow() {
    // SDL numbers windows from 1, and an id without a window gives null, so gaps left by destroyed
    // windows are passed over. The search stops at 511.
    for (Uint32 id = 1; id < 512; ++id) {
        SDL_Window* w = SDL_GetWindowFromID(id);
        if (w && !(SDL_GetWindowFlags(w) & SDL_WINDOW_HIDDEN)) return w;
    }
    return nullptr;
}

// A fresh engine for a desktop run in a 300 x 400 window on the off-screen driver,
// writing into a new folder `data` of the temporary directory.
ze::RuntimeOptions smallWindowRun(const fs::path& data) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ze::Engine::reset();
    fs::remove_all(data);
    ze::RuntimeOptions opts;
    opts.dataDir = data.string();
    opts.window = ze::Size{300, 400};
    return opts;
}

// At launch: a view of the given title over the design space, and a first scene
// of one layer on a background of colour bg; gives the layer.
ze::Layer* launchTitledScene(const char* title, Rgba bg) {
    ze::Director& director = ze::Engine::get().director();
    auto view = std::make_unique<ze::View>(title);
    view->setDesignResolution({768, 1024}, ze::View::Policy::StretchToFill);
    director.setView(std::move(view));
    ze::Layer* layer = nullptr;
    director.runWithScene(sceneWithBackground(bg, &layer));
    return layer;
}

// Launches a titled view and a scene, then on its own frames minimises and
// restores the window and finally closes it.
class ScriptedApp : public ze::Application {
public:
    bool onLaunch() override {
        const char* compose = std::getenv("XCOMPOSEFILE");
        composeAtLaunch = compose ? compose : "(unset)";
        ze::Layer* layer = launchTitledScene("Desk Test", {0, 128, 0, 255});
        ze::Engine::get().store().setBool("kept", true);  // not flushed: the quit must do it
        layer->scheduleOnce([this] {
            frameSeen = ze::Engine::get().director().view()->frameSize();
            SDL_Window* window = shownWindow();
            if (!window) return;
            title = SDL_GetWindowTitle(window);
            pushWindowEvent(window, SDL_WINDOWEVENT_MINIMIZED);
            pushWindowEvent(window, SDL_WINDOWEVENT_RESTORED);
        }, 0.05f, "minimise");
        layer->scheduleOnce([] { pushQuit(); }, 0.2f, "quit");
        return true;
    }
    void onBackground() override {
        events.push_back("background");
        ze::Engine::get().director().stopAnimation();
    }
    void onForeground() override {
        events.push_back("foreground");
        ze::Engine::get().director().startAnimation();
    }

    std::vector<std::string> events;
    ze::Size frameSeen;
    std::string title;
    std::string composeAtLaunch;
};

TEST(DesktopRuntime, RunsLaunchesPausesAndQuitsCleanly) {
    const fs::path data = fs::temp_directory_path() / ("sdl-desktop-" + std::to_string(::getpid()));
    const ze::RuntimeOptions opts = smallWindowRun(data);

    ScriptedApp app;
    EXPECT_EQ(ze::runDesktop(app, opts), 0);

    EXPECT_EQ(app.title, "Desk Test");
    EXPECT_EQ(app.frameSeen, (ze::Size{300, 400}));
    EXPECT_EQ(app.events, (std::vector<std::string>{"background", "foreground"}));
    EXPECT_EQ(ze::Engine::get().director().runningScene(), nullptr) << "the director is ended at quit";
    ze::KeyValueStore stored;
    stored.open((data / ze::kStoreFileName).string());
    EXPECT_TRUE(stored.getBool("kept")) << "the store is flushed at quit";
    ze::Engine::reset();
    fs::remove_all(data);
}

// The compose table is set aside only while SDL opens its input method: the game
// (and what it starts, a browser for a link) sees the player's setting, or none.
TEST(DesktopRuntime, TheComposeTableSettingIsThePlayersOnceSdlIsUp) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const fs::path data = fs::temp_directory_path() / ("sdl-compose-" + std::to_string(::getpid()));
    // The cast gives both list entries the type const char*; a bare nullptr beside a string
    // literal would not let the list's type be deduced. The null entry stands for a player who has
    // no setting at all.
    for (const char* players : {static_cast<const char*>(nullptr), "/home/someone/.XCompose"}) {
        if (players)
            setenv("XCOMPOSEFILE", players, 1);
        else
            unsetenv("XCOMPOSEFILE");
        ze::Engine::reset();
        ze::RuntimeOptions opts;
        opts.dataDir = data.string();
        opts.window = ze::Size{300, 400};
        // One frame is enough here: composeAtLaunch is filled in onLaunch, before any of
        // ScriptedApp's timers matter.
        opts.frames = 1;
        ScriptedApp app;
        EXPECT_EQ(ze::runDesktop(app, opts), 0);
        const std::string expected = players ? players : "(unset)";
        EXPECT_EQ(app.composeAtLaunch, expected);
        const char* after = std::getenv("XCOMPOSEFILE");
        EXPECT_EQ(after ? std::string(after) : "(unset)", expected);
    }
    unsetenv("XCOMPOSEFILE");
    ze::Engine::reset();
    fs::remove_all(data);
}

// F11 twice: full screen shows the game at its own shape in the middle of the
// display, and the window comes back at its own size.
class FullScreenApp : public ze::Application {
public:
    bool onLaunch() override {
        ze::Layer* layer = launchTitledScene("Full Test", {0, 128, 0, 255});
        layer->scheduleOnce([] { pushF11(); }, 0.05f, "on");
        layer->scheduleOnce([this] { full = seen(); }, 0.3f, "full");
        layer->scheduleOnce([] { pushF11(); }, 0.35f, "off");
        layer->scheduleOnce([this] { back = seen(); }, 0.6f, "back");
        layer->scheduleOnce([] { pushQuit(); }, 0.65f, "quit");
        return true;
    }
    void onBackground() override {}
    void onForeground() override {}
    static void pushF11() {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_F11;
        SDL_PushEvent(&e);
    }
    static std::pair<ze::Size, ze::Rect> seen() {
        const ze::View& v = *ze::Engine::get().director().view();
        return {v.frameSize(), v.viewport()};
    }
    std::pair<ze::Size, ze::Rect> full, back;
};

TEST(DesktopRuntime, FullScreenKeepsTheShapeAndComesBackToTheWindowsSize) {
    const fs::path data = fs::temp_directory_path() / ("sdl-full-" + std::to_string(::getpid()));
    const ze::RuntimeOptions opts = smallWindowRun(data);
    FullScreenApp app;
    ASSERT_EQ(ze::runDesktop(app, opts), 0);

    SDL_Init(SDL_INIT_VIDEO);
    SDL_DisplayMode display{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &display), 0);
    SDL_Quit();
    const ze::Size screen{float(display.w), float(display.h)};
    EXPECT_EQ(app.full.first, screen);
    const ze::Rect vp = app.full.second;
    EXPECT_NEAR(vp.size.width / vp.size.height, 0.75f, 0.01f) << "full screen stretches the game";
    EXPECT_NEAR(vp.midX(), screen.width / 2, 1);
    EXPECT_NEAR(vp.midY(), screen.height / 2, 1);
    EXPECT_EQ(app.back.first, (ze::Size{300, 400})) << "the window did not come back at its size";
    ze::Engine::reset();
    fs::remove_all(data);
}

// Tells the runtime its GL context was lost and made again, as SDL's Android
// backend does with SDL_RENDER_DEVICE_RESET on the way back from the background,
// and captures the frame before and after. The renderer frees its context on the
// loss, so a texture not uploaded again into the new one would not be drawn.
class ContextLossApp : public ze::Application {
public:
    bool onLaunch() override {
        ze::Layer* layer = launchTitledScene("Lost Context", {30, 60, 200, 255});
        patch = solidTexture("patch", 100, 60, {250, 220, 40, 180});
        layer->addChild(spriteOf(patch, {300, 400}));
        layer->scheduleOnce([this] { capture("before.png", before); }, 0.05f, "before");
        layer->scheduleOnce([] {
            SDL_Event reset{};
            reset.type = SDL_RENDER_DEVICE_RESET;
            SDL_PushEvent(&reset);
        }, 0.15f, "lose");
        layer->scheduleOnce([this] { capture("after.png", after); }, 0.3f, "after");
        layer->scheduleOnce([] { pushQuit(); }, 0.45f, "quit");
        return true;
    }
    void onBackground() override {}
    void onForeground() override {}
    static void capture(const char* file, std::string& path) {
        ze::Engine::get().director().captureScreen(file, [&path](bool ok, const std::string& p) {
            path = ok ? p : "(capture failed)";
        });
    }
    std::shared_ptr<ze::Texture> patch;
    std::string before, after;
};

TEST(DesktopRuntime, ALostContextIsMadeAgainAndDrawsTheSamePicture) {
    const fs::path data = fs::temp_directory_path() / ("sdl-lost-" + std::to_string(::getpid()));
    const ze::RuntimeOptions opts = smallWindowRun(data);
    {
        ContextLossApp app;
        bool madeAgain = false;
        ze::showDebugLines(true);
        ze::setLogWriter([&madeAgain](std::string_view line) {
            if (line.find("GL context made again") != std::string_view::npos) madeAgain = true;
        });
        const int status = ze::runDesktop(app, opts);
        ze::setLogWriter(nullptr);
        ze::showDebugLines(false);
        ASSERT_EQ(status, 0);
        EXPECT_TRUE(madeAgain) << "the reset event did not make the context again";
        std::string error;
        const auto before = ze::loadPng(app.before, &error), after = ze::loadPng(app.after, &error);
        ASSERT_TRUE(before && after) << error << " (" << app.before << ", " << app.after << ")";
        EXPECT_EQ(after->width, before->width);
        EXPECT_EQ(after->height, before->height);
        EXPECT_TRUE(after->pixels == before->pixels) << "the picture changed with the context";
    }
    ze::Engine::reset();
    fs::remove_all(data);
}

// The expected sizes are 3:4 within 90 % of each side. For 1920 x 1050 the height gives 945 and
// the width 708.75, rounded to 709. For 800 x 1280 the height limit of 1152 would need a width of
// 864, over the 720 allowed, so the width decides and the height is 720 / 0.75 = 960. A size of
// zero gets a fixed 576 x 768 instead of an empty window.
TEST(DesktopWindow, DefaultSizeIsPortraitAndFitsTheDisplay) {
    struct Case {
        ze::Size usable, expected;
    };
    const Case cases[] = {
        {{1920, 1050}, {709, 945}},   // landscape monitor: 90 % of the height
        {{800, 1280}, {720, 960}},    // narrow portrait display: limited by its width
        {{0, 0}, {576, 768}},         // display unknown
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ze::sdl::defaultWindowSize(c.usable), c.expected) << c.usable.width << "x" << c.usable.height;
    }
}

}  // namespace
}  // namespace sdltest
