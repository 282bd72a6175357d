#include "engine/headless/headless_runtime.h"

#include <filesystem>
#include <sstream>

#include "engine/core/app/application.h"
#include "engine/core/app/engine.h"
#include "engine/core/app/frame_stats.h"
#include "engine/core/app/startup_phases.h"
#include "engine/core/base/bounded_file.h"
#include "engine/core/render/renderer.h"
#include "engine/headless/script_host.h"
#include "engine/headless/script_runner.h"

namespace ze {
namespace {

// No script comes near this; a larger file (or /dev/zero) is refused from its size, unread.
constexpr uint64_t kMaxScriptBytes = 16u << 20;

std::optional<Script> loadScript(const std::string& file, const HostCallbacks& callbacks,
                                 const HostArgumentChecks& checks, std::ostream& err) {
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        err << file << ": is a directory, not a script; give --script the path of a script file\n";
        return std::nullopt;
    }
    // Read as the settings are: a FIFO is not waited on, a device is not read without end.
    BoundedFile text = readBoundedFile(file, kMaxScriptBytes);
    switch (text.status) {
        case BoundedFile::Status::Read: break;
        case BoundedFile::Status::Absent:
            err << file << ": cannot read the script; check the path given to --script\n";
            return std::nullopt;
        case BoundedFile::Status::Unreadable:
            err << file << ": cannot read the script (" << text.error << "); check the path given to --script\n";
            return std::nullopt;
        case BoundedFile::Status::NotRegular:
            err << file << ": is not a regular file (a device or a pipe), not a script; give --script the path of a "
                           "script file\n";
            return std::nullopt;
        case BoundedFile::Status::TooLarge:
            err << file << ": is larger than " << byteCount(kMaxScriptBytes)
                << ", more than a script may be; give --script the path of a script file\n";
            return std::nullopt;
    }
    std::istringstream in(std::move(text.bytes));
    std::string error;
    auto script = parseScript(in, file, callbacks, checks, &error);
    if (!script) err << error << '\n';
    return script;
}

// Call after launch, because the application makes the view, and before the renderer's pixel size
// is read.
void applyWindowSize(const RuntimeOptions& opts, std::ostream& err) {
    if (!opts.window) return;
    // As in a desktop window, a frame of another shape shows the game at its own
    // shape with margins, so a shot shows what a player would see.
    if (View* view = Engine::get().director().view()) {
        view->setKeepDesignShape(true);
        view->setFrameSize(*opts.window);
    } else
        err << "--window: the application made no view, so the frame keeps the design size\n";
}

}  // namespace

int runHeadless(Application& app, const RuntimeOptions& opts, RendererFactory makeRenderer, HeadlessHost host,
                std::ostream& out, std::ostream& err) {
    std::optional<Script> script;
    if (opts.scriptFile) {
        // The callbacks and checks are only lent here; they are moved into the runner further
        // down, so parsing has to come first.
        script = loadScript(*opts.scriptFile, host.callbacks, host.checks, err);
        if (!script) return 2;
    }
    StartupPhases startupPhases;  // printed with the frame report
    prepareEngine(opts);
    startupPhases.mark("engine");
    Engine& engine = Engine::get();
    engine.setMethodLookup(std::make_unique<ScriptHost>(std::move(host.lacking)));
    engine.setUrlOpener({});  // the trace line `url ADDRESS` is all a headless run shows

    std::optional<FrameStats> stats;
    if (opts.frameReport) stats.emplace();
    {
        // The runner keeps pointers to stats and startupPhases, so both are declared outside this
        // block and outlive it.
        ScriptRunner runner(out, err);
        runner.setApplication(&app);
        runner.setHostCallbacks(std::move(host.callbacks), std::move(host.checks));
        if (stats) runner.setFrameStats(&*stats);
        runner.setStartupPhases(&startupPhases);
        const bool launched = launchDecodingAhead(app);  // decoding while the renderer is made
        startupPhases.mark("launch");
        if (!launched) {
            err << "the application could not start\n";
            return 1;
        }
        applyWindowSize(opts, err);
        if (makeRenderer) {
            const View* view = engine.director().view();
            // Read after applyWindowSize(), so a --window size reaches the renderer; without a
            // view the design size serves.
            const Size pixels = view ? view->frameSize() : engine.director().designSize();
            runner.setRendererFactory([make = std::move(makeRenderer), pixels, &startupPhases] {
                // Closes the phase of frames run before anything had to be drawn, so the next mark
                // measures only the making of the renderer.
                startupPhases.mark("undrawn-frames");
                auto renderer = make(pixels);
                startupPhases.mark("renderer");
                return renderer;
            });
        }
        // A frame report needs drawing times, so then every frame is drawn, not just those
        // captured.
        runner.setDrawEveryFrame(opts.frameReport);
        if (script)
            runner.play(*script);
        else
            runner.runFrames(opts.frames.value_or(0));
        startupPhases.mark("frames");
        // Ended while the runner lives, so whatever shutting down traces still reaches its sink.
        engine.director().end();
    }
    (void)engine.store().flush();  // the store reports a refused write itself
    if (stats) {
        stats->print(stderr);
        startupPhases.print(stderr);
    }
    return 0;
}

}  // namespace ze
