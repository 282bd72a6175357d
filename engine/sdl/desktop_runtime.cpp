#include "engine/sdl/desktop_runtime.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <future>
#include <optional>

#include "engine/core/app/engine.h"
#include "engine/core/app/frame_stats.h"
#include "engine/core/app/startup_phases.h"
#include "engine/core/base/log.h"
#include "engine/sdl/desktop_window.h"
#include "engine/sdl/input_translator.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/renderer_choice.h"

namespace ze {
namespace {

constexpr double kLongestStep = 0.1;  // a stall (window drag, debugger) is not replayed as one jump
constexpr Uint32 kIdleWaitMs = 100;

double seconds() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

// The desktop run's steps, printed with the frame report.
StartupPhases startupPhases;

// With no display SDL falls back to its window-less drivers, where a window opens
// but nobody can see it. Asked for by name (SDL_VIDEODRIVER, as the tests do) they
// are fine; picked by SDL for want of a display they are not.
bool onlyAnInvisibleDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver == nullptr || (asked != nullptr && asked[0] != '\0')) return false;
    return std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

// Closing the audio device waits while SDL drains two buffers (about 50 ms), silent
// or not; done on a thread of its own, that wait passes beside the renderer's and
// the window's teardown instead of before them.
std::future<void> closeAside(std::unique_ptr<AudioBackend> backend) {
    return std::async(std::launch::async, [closing = std::move(backend)]() mutable {
        closing.reset();
        SDL_TLSCleanup();  // SDL frees its per-thread error text only on its own threads
    });
}

// SDL's start-up on X11 opens an input method, and libX11's own reads and parses
// the locale's whole compose table for it: some 15 ms, half of SDL's video start.
// The game takes no typed text, so for that moment it is given an empty table, and
// the setting is taken back at once so nothing the game starts (a browser for a
// link) inherits it. A table the player chose is left as it is.
class NoComposeTable {
public:
    NoComposeTable() : ours_(std::getenv(kVariable) == nullptr) {
        if (ours_) setenv(kVariable, "/dev/null", 0);
    }
    ~NoComposeTable() {
        if (ours_) unsetenv(kVariable);
    }
    NoComposeTable(const NoComposeTable&) = delete;
    NoComposeTable& operator=(const NoComposeTable&) = delete;

private:
    static constexpr const char* kVariable = "XCOMPOSEFILE";
    bool ours_;
};

bool named(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}

// Neither a display nor a video driver is named: SDL would only probe its drivers in
// vain, and the Wayland client library prints an error of its own while it does.
bool noDisplayNamed() { return !named("SDL_VIDEODRIVER") && !named("DISPLAY") && !named("WAYLAND_DISPLAY"); }

bool initVideo() {
    const NoComposeTable noCompose;
    return SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

constexpr const char* kNoDisplayHint =
    "no display: found no screen to open the game's window on (is DISPLAY or WAYLAND_DISPLAY set?); "
    "to play without a window run: zenthora --headless --script FILE";

class DesktopRuntime {
public:
    DesktopRuntime(Application& app, const RuntimeOptions& opts, sdl::DesktopWindow window)
        : app_(app), opts_(opts), window_(std::move(window)) {}

    // redrawWhole: ZE_REDRAW=whole, read once at the start.
    int run(bool launched, bool redrawWhole);
    // The audio device's closing, begun when the run ended; it must be over before SDL quits.
    [[nodiscard]] std::future<void> takeAudioClosing() { return std::move(audioClosing_); }

private:
    void handle(const SDL_Event& e);
    void handleWindowEvent(const SDL_WindowEvent& e);
    void frame(double dt);
    void syncView();
    void enterBackground();
    void enterForeground();
    void remakeContext();
    void waitForEvents();
    void sleepRestOfFrame(double frameStart);
    void shutdown();
    void takeAudio();

    Application& app_;
    const RuntimeOptions& opts_;
    sdl::DesktopWindow window_;
    sdl::InputTranslator input_;
    Frame frame_;
    FrameStats stats_;
    bool quit_ = false;
    bool background_ = false;
    uint64_t framesDrawn_ = 0;
    bool audioAsked_ = false;
    std::optional<sdl::DeviceOpening> audioOpening_;
    std::future<void> audioClosing_;
};

int DesktopRuntime::run(bool launched, bool redrawWhole) {
    Director& director = Engine::get().director();
    if (launched) sdl::attachRenderer(window_, redrawWhole);
    startupPhases.mark("renderer");
    if (!launched) {
        notice("the application did not launch");
        shutdown();
        return 1;
    }
    if (!director.view()) director.setView(std::make_unique<View>("Zenthora"));
    SDL_SetWindowTitle(window_.window, director.view()->title().c_str());
    syncView();

    double last = seconds();
    while (!quit_) {
        if (!director.isAnimating()) {
            waitForEvents();
            last = seconds();
            continue;
        }
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
        if (quit_ || !director.isAnimating()) continue;
        const double start = seconds();
        frame(std::clamp(start - last, 0.0, kLongestStep));
        if (framesDrawn_ == 0) startupPhases.markFirstFrame();
        last = start;
        if (opts_.frames && ++framesDrawn_ >= *opts_.frames) quit_ = true;
        // After the frame, and only when another follows: the held sounds are
        // decoded as they start, which no frame need wait for.
        if (!quit_) takeAudio();
        sleepRestOfFrame(start);
    }
    shutdown();
    return 0;
}

void DesktopRuntime::frame(double dt) {
    Director& director = Engine::get().director();
    const Stopwatch logic;
    director.tick(dt);
    const double logicSeconds = logic.elapsed();

    const Stopwatch drawing;
    director.drawFrame(window_.renderer.get(), frame_);  // captures read the frame before it is shown
    if (window_.renderer) window_.renderer->present();
    stats_.add(logicSeconds, drawing.elapsed());
}

// Vsync (where the display offers it) already waited in present(); the rest of
// the frame interval is slept, never spun.
void DesktopRuntime::sleepRestOfFrame(double frameStart) {
    const double rest = Engine::get().director().animationInterval() - (seconds() - frameStart);
    if (rest >= 0.001) SDL_Delay(Uint32(rest * 1000));
}

void DesktopRuntime::waitForEvents() {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, kIdleWaitMs)) {
        handle(e);
        while (SDL_PollEvent(&e)) handle(e);
    }
}

void DesktopRuntime::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        quit_ = true;
        return;
    case SDL_WINDOWEVENT:
        if (e.window.windowID == SDL_GetWindowID(window_.window)) handleWindowEvent(e.window);
        return;
    case SDL_APP_WILLENTERBACKGROUND:
        enterBackground();
        return;
    case SDL_APP_DIDENTERFOREGROUND:
        enterForeground();
        return;
    case SDL_RENDER_DEVICE_RESET:
        remakeContext();
        return;
    case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) sdl::toggleFullscreen(window_);
        break;
    default:
        break;
    }
    input_.handle(e, Engine::get().director().eventDispatcher());
}

void DesktopRuntime::handleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
        syncView();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        enterBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
        enterForeground();
        break;
    case SDL_WINDOWEVENT_CLOSE:
        quit_ = true;
        break;
    default:
        break;
    }
}

// The game keeps its 3:4 shape in any window: it is drawn in the largest such
// rectangle, centred, and the window's margins take no touches.
void DesktopRuntime::syncView() {
    const Size output = sdl::outputSize(window_);
    input_.setWindowGeometry(sdl::windowSize(window_.window), output);
    if (View* view = Engine::get().director().view(); view && output.width > 0 && output.height > 0) {
        view->setKeepDesignShape(true);
        view->setFrameSize(output);
        input_.setViewport(view->viewport());
    }
}

void DesktopRuntime::enterBackground() {
    if (background_) return;
    background_ = true;
    input_.cancelAll(Engine::get().director().eventDispatcher());
    app_.onBackground();
}

void DesktopRuntime::enterForeground() {
    if (!background_) return;
    background_ = false;
    syncView();
    app_.onForeground();
}

// The platform lost the GL context and has said so once it made a new one (SDL's
// Android backend, coming back from the background): what the renderer held in
// the old one is made again and the next frame is drawn whole.
void DesktopRuntime::remakeContext() {
    if (!window_.renderer) return;
    window_.renderer->contextLost();
    if (window_.renderer->contextRestored()) syncView();
}

// The device starts opening once the first frame is shown. Not sooner: loading the
// sound libraries holds the dynamic loader's lock for some 20 ms, which the GL
// driver's shader compiler waits on while it makes the first frame's shaders; and
// SDL's hints, which making the window and its renderer adds to, are not safe
// across threads. The sound asked for until the device is open plays from then on.
void DesktopRuntime::takeAudio() {
    if (!audioAsked_) {
        audioAsked_ = true;
        audioOpening_.emplace();
        return;
    }
    if (!audioOpening_ || !audioOpening_->ready()) return;
    Engine::get().audio().setBackend(audioOpening_->finish());
    audioOpening_.reset();
    startupPhases.mark("audio");
}

void DesktopRuntime::shutdown() {
    Engine& engine = Engine::get();
    // A device still opening is waited for, so a refused one is still told, but it
    // is not given the held sounds: they would be decoded only to be stopped.
    std::unique_ptr<AudioBackend> neverPlayed = audioOpening_ ? audioOpening_->finish() : nullptr;
    audioOpening_.reset();
    if (!engine.store().flush()) notice("settings were not saved to %s", engine.store().path().c_str());
    engine.director().end();
    std::unique_ptr<AudioBackend> playing = engine.audio().takeBackend();
    audioClosing_ = closeAside(neverPlayed ? std::move(neverPlayed) : std::move(playing));
    if (opts_.frameReport) {
        stats_.print(stdout);
        startupPhases.print(stdout);
    }
}

}  // namespace

int runDesktop(Application& app, const RuntimeOptions& opts) {
    prepareEngine(opts);
    startupPhases.mark("engine");
    const bool redrawWhole = sdl::redrawWholeAsked();
    if (noDisplayNamed()) {
        notice("%s", kNoDisplayHint);
        return kNoDisplayStatus;
    }
    if (!initVideo()) {
        notice("no display: cannot open a window (SDL says %s); --headless runs without one", SDL_GetError());
        return kNoDisplayStatus;
    }
    if (onlyAnInvisibleDisplay()) {
        notice("%s", kNoDisplayHint);
        SDL_Quit();
        return kNoDisplayStatus;
    }
    startupPhases.mark("video");
    Engine& engine = Engine::get();
    // Sounds asked for before the device is open are held for it.
    engine.audio().holdUntilBackend();
    // The launch comes before the window: the first screen's images then decode while
    // the GL libraries load and the context is made, the longest step of the start-up.
    // The view takes the window's size once it is open.
    const bool launched = launchDecodingAhead(app);
    startupPhases.mark("launch");
    auto window = sdl::openWindow("Zenthora", opts.window, app.contextAttributes());
    startupPhases.mark("window");
    if (!window) {
        notice("no display: cannot open a window (SDL says %s); --headless runs without one", SDL_GetError());
        engine.director().end();
        engine.audio().setBackend(nullptr);
        SDL_Quit();
        return kNoDisplayStatus;
    }
    SDL_Window* handle = window->window;
    int status = 0;
    std::future<void> audioClosing;
    {
        DesktopRuntime runtime(app, opts, std::move(*window));
        status = runtime.run(launched, redrawWhole);
        audioClosing = runtime.takeAudioClosing();
    }
    SDL_DestroyWindow(handle);
    if (audioClosing.valid()) audioClosing.wait();
    SDL_Quit();
    return status;
}

void requestDesktopQuit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

}  // namespace ze
