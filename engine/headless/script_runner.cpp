/*
 * Plays parsed commands against the engine, advancing a simulated clock one frame at a time.
 * step() sends each command to the input dispatcher, the application, a host callback or a
 * picture, and time moves only through oneFrame(), which wait, tap and drag call. While a runner
 * lives it receives the engine's trace and stamps each line with the simulated time. The renderer
 * is made only when something must be drawn.
 */
#include "engine/headless/script_runner.h"

#include <sstream>
#include <utility>

#include "engine/core/app/application.h"
#include "engine/core/app/engine.h"
#include "engine/core/app/frame_stats.h"
#include "engine/core/app/startup_phases.h"
#include "engine/core/base/log.h"
#include "engine/core/render/renderer.h"
#include "engine/core/scene/layer.h"
#include "engine/core/scene/dump.h"

namespace ze {

using Kind = ScriptCommand::Kind;

ScriptRunner::ScriptRunner(std::ostream& trace, std::ostream& errors) : trace_(trace), errors_(errors) {
    // The sink captures this, so the runner must stay in place until its destructor removes the
    // sink.
    trace::setSink([this](std::string_view channel, std::string_view text) {
        trace_ << timeText() << ' ' << channel << ' ' << text << '\n';
    });
}

ScriptRunner::~ScriptRunner() {
    // Removed first, so no later trace line can reach a destroyed runner.
    trace::setSink(nullptr);
    trace_.flush();
}

// This and setRendererFactory() each clear what the other set, so only the latest choice counts.
void ScriptRunner::setRenderer(std::unique_ptr<Renderer> renderer) {
    renderer_ = std::move(renderer);
    makeRenderer_ = nullptr;
}

void ScriptRunner::setRendererFactory(RendererMaker make) {
    renderer_.reset();
    makeRenderer_ = std::move(make);
}

Renderer* ScriptRunner::renderer() {
    if (!renderer_ && makeRenderer_) {
        renderer_ = makeRenderer_();
        // Cleared even when the factory gave null, so it is tried once and not at every frame.
        makeRenderer_ = nullptr;
    }
    return renderer_.get();
}

// Set these before run(), which checks host commands against them while parsing.
void ScriptRunner::setHostCallbacks(HostCallbacks callbacks, HostArgumentChecks checks) {
    callbacks_ = std::move(callbacks);
    checks_ = std::move(checks);
}

bool ScriptRunner::run(std::istream& in, const std::string& name) {
    std::string error;
    auto script = parseScript(in, name, callbacks_, checks_, &error);
    if (!script) {
        errors_ << error << '\n';
        return false;
    }
    play(*script);
    return true;
}

bool ScriptRunner::runText(std::string_view text, const std::string& name) {
    std::istringstream in{std::string(text)};
    return run(in, name);
}

// A command that fails writes to the error stream and the rest still play.
void ScriptRunner::play(const Script& script) {
    for (const ScriptCommand& cmd : script) step(cmd);
    trace_.flush();
}

void ScriptRunner::runFrames(uint64_t n) {
    for (uint64_t i = 0; i < n; ++i) oneFrame();
}

// Work done during a frame is stamped with the time at its end, so a timer of
// two seconds armed at launch fires at 2.000.
void ScriptRunner::oneFrame() {
    ++frame_;
    Director& director = Engine::get().director();
    // The clock has already moved, so a wait takes its full simulated time even while the director
    // is not animating.
    if (!director.isAnimating()) return;
    const Stopwatch logic;
    director.tick(director.animationInterval());
    const double logicSeconds = logic.elapsed();
    const Stopwatch drawing;
    // The frame is built every time, as the desktop runtime builds it, so whatever
    // building touches (the children's draw order) is the same drawn or not.
    if (drawEveryFrame_ || director.hasPendingCapture()) {
        director.drawFrame(renderer(), drawn_);
        // The exchange clears phases_, so the first frame is marked once, and only when there is a
        // renderer to have drawn it.
        if (phases_ && renderer_) std::exchange(phases_, nullptr)->markFirstFrame();
    } else {
        director.buildFrame(drawn_);
    }
    // For a frame that was not drawn, the second time covers building alone.
    if (stats_) stats_->add(logicSeconds, drawing.elapsed());
}

Vec2 ScriptRunner::toView(Vec2 designPoint) const {
    if (const View* view = Engine::get().director().view()) return view->designToView(designPoint);
    const Size design = Engine::get().director().designSize();
    // View coordinates run down from the top: with a design height of 1024, y = 200 becomes 824.
    return {designPoint.x, design.height - designPoint.y};
}

Application* ScriptRunner::application() const { return app_ ? app_ : Application::instance(); }

void ScriptRunner::step(const ScriptCommand& cmd) {
    EventDispatcher& input = Engine::get().director().eventDispatcher();
    switch (cmd.kind) {
        case Kind::Wait: runFrames(cmd.frames); break;
        case Kind::Down: input.touchDown(cmd.finger, toView(cmd.from)); break;
        case Kind::Move: input.touchMove(cmd.finger, toView(cmd.from)); break;
        case Kind::Up: input.touchUp(cmd.finger, toView(cmd.from)); break;
        case Kind::Tap:
            input.touchDown(0, toView(cmd.from));
            // One frame passes between press and release, so the game runs once with the finger
            // down.
            oneFrame();
            input.touchUp(0, toView(cmd.from));
            break;
        case Kind::Drag: drag(cmd); break;
        case Kind::Back:
            input.keyPressed(KeyCode::Back);
            input.keyReleased(KeyCode::Back);
            break;
        case Kind::Host: callHost(cmd); break;
        case Kind::Background:
        case Kind::Foreground:
            if (Application* app = application())
                cmd.kind == Kind::Background ? app->onBackground() : app->onForeground();
            else
                errors_ << "line " << cmd.line << ": no application to send it to; nothing happened\n";
            break;
        case Kind::Shot: shot(cmd.name); break;
        case Kind::Dump: dump(); break;
        case Kind::Measure:
            // The frames that brought the screen up are left out of the frame report.
            if (stats_) stats_->clear();
            break;
    }
}

void ScriptRunner::callHost(const ScriptCommand& cmd) {
    auto it = callbacks_.find(cmd.name);
    // Looked up again because play() accepts a script parsed elsewhere; calling an empty
    // std::function would throw.
    if (it == callbacks_.end() || !it->second) {
        errors_ << "line " << cmd.line << ": this run has no host callback " << cmd.name << "; skipped\n";
        return;
    }
    it->second(cmd.arg);
}

void ScriptRunner::drag(const ScriptCommand& cmd) {
    EventDispatcher& input = Engine::get().director().eventDispatcher();
    input.touchDown(0, toView(cmd.from));
    // A drag of no frames skips the loop, so this single move still brings the finger to the end
    // before it lifts.
    if (cmd.frames == 0) input.touchMove(0, toView(cmd.to));
    for (uint64_t i = 1; i <= cmd.frames; ++i) {
        // The frame runs before the move, so each position belongs to the time just reached. Over
        // 30 frames from x 100 to 600, the first move goes to about 116.7 and the last exactly to
        // 600.
        oneFrame();
        input.touchMove(0, toView(dragPoint(cmd.from, cmd.to, i, cmd.frames)));
    }
    input.touchUp(0, toView(cmd.to));
}

void ScriptRunner::shot(const std::string& file) {
    // The first shot may start the renderer here.
    Renderer* drawing = renderer();
    if (!drawing) {
        errors_ << "shot " << file << ": this run has no renderer, so no picture was written\n";
        return;
    }
    // Builds without a tick, so taking a picture does not advance the game or the clock.
    Engine::get().director().buildFrame(drawn_);
    drawing->draw(drawn_);
    auto pixels = drawing->readPixels();
    std::string error;
    if (!pixels) {
        errors_ << "shot " << file << ": the renderer gave no pixels back\n";
    } else if (!savePng(*pixels, file, &error)) {
        errors_ << "shot " << file << ": " << error << '\n';
    }
}

void ScriptRunner::dump() {
    const Scene* scene = Engine::get().director().runningScene();
    if (!scene) {
        errors_ << "dump: no scene is running\n";
        return;
    }
    const std::string tree = dumpTree(*scene);
    // Written straight to the stream, so the tree's lines carry no time or channel; the added line
    // end keeps the next trace line separate.
    trace_ << tree;
    if (!tree.empty() && tree.back() != '\n') trace_ << '\n';
}

}  // namespace ze
