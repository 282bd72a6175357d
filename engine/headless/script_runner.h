#pragma once
// Plays scripts against the running engine on a simulated clock and writes
// the trace: one `T CHANNEL TEXT` line per event, T the simulated time.
// Usable in-process: a test builds its scene, makes a runner and plays text.
#include <atomic>
#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/core/math/geometry.h"
#include "engine/core/render/draw_list.h"
#include "engine/headless/host_callbacks.h"
#include "engine/headless/script.h"

namespace ze {

class Application;
class FrameStats;
class Renderer;
class StartupPhases;

class ScriptRunner {
public:
    // Installs the trace sink for its lifetime; time starts at 0.000.
    explicit ScriptRunner(std::ostream& trace, std::ostream& errors);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Frames are drawn only when something needs the picture: a `shot`, or a screen
    // capture asked for during the frame. Without a renderer nothing is drawn, shots
    // are refused and captures complete with failure.
    void setRenderer(std::unique_ptr<Renderer> renderer);
    // The renderer is made the first time a frame must be drawn, so a run that draws
    // nothing never starts a graphics driver. A factory that gives nullptr is not asked again.
    using RendererMaker = std::function<std::unique_ptr<Renderer>()>;
    void setRendererFactory(RendererMaker make);
    // Draws every animated frame, for the frame report's drawing times.
    void setDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
    // Receives `background` and `foreground` (default: Application::instance()).
    void setApplication(Application* app) { app_ = app; }
    void setHostCallbacks(HostCallbacks callbacks, HostArgumentChecks checks = {});
    void setFrameStats(FrameStats* stats) { stats_ = stats; }
    // Told when the first frame has been drawn.
    void setStartupPhases(StartupPhases* phases) { phases_ = phases; }

    // Parses the whole script, then plays it. A bad line plays nothing: the
    // message goes to the error stream and the result is false.
    [[nodiscard]] bool run(std::istream& in, const std::string& name = "script");
    [[nodiscard]] bool runText(std::string_view text, const std::string& name = "script");
    void play(const Script& script);

    // Advances n frames of 1/60 s (ticking only while the director animates).
    void runFrames(uint64_t n);
    [[nodiscard]] uint64_t frame() const { return frame_; }
    [[nodiscard]] std::string timeText() const { return formatFrameTime(frame_); }

private:
    void step(const ScriptCommand& cmd);
    void oneFrame();
    void drag(const ScriptCommand& cmd);
    void callHost(const ScriptCommand& cmd);
    void shot(const std::string& file);
    void dump();
    [[nodiscard]] Vec2 toView(Vec2 designPoint) const;
    [[nodiscard]] Application* application() const;
    [[nodiscard]] Renderer* renderer();

    std::ostream& trace_;
    std::ostream& errors_;
    std::unique_ptr<Renderer> renderer_;
    RendererMaker makeRenderer_;
    bool drawEveryFrame_ = false;
    Application* app_ = nullptr;
    HostCallbacks callbacks_;
    HostArgumentChecks checks_;
    FrameStats* stats_ = nullptr;
    StartupPhases* phases_ = nullptr;  // until the first frame is drawn
    std::atomic<uint64_t> frame_{0};  // read by the trace sink, which any thread may reach
    Frame drawn_;  // reused every frame
};

}  // namespace ze
