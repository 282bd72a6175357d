#pragma once
// The headless runtime: the application's frame loop on a simulated clock with
// no window, driven by a script (or a number of frames), the trace on stdout.
#include <functional>
#include <iostream>
#include <memory>
#include <set>
#include <string>

#include "engine/core/app/runtime_options.h"
#include "engine/core/math/geometry.h"
#include "engine/headless/host_callbacks.h"

namespace ze {

class Application;
class Renderer;

// Makes the renderer for a frame size in pixels; may be empty or give nullptr (then nothing is drawn).
// It is called the first time a frame must be drawn (a shot, a screen capture, or every
// frame with --frame-report), so a run that draws nothing never starts a graphics driver.
using RendererFactory = std::function<std::unique_ptr<Renderer>(Size framePixels)>;

// The host of a headless run: the callbacks a script may fire (`host NAME ARG`),
// the checks of their arguments, and the host methods the script host acts as if
// it lacked (every other method is found and traced).
struct HeadlessHost {
    HostCallbacks callbacks;
    HostArgumentChecks checks;
    std::set<std::string> lacking;
};

// Returns the exit status: 0 after a full run, 2 for a script that cannot be
// read or parsed (nothing plays then), 1 when the application cannot launch.
int runHeadless(Application& app, const RuntimeOptions& opts, RendererFactory makeRenderer, HeadlessHost host = {},
                std::ostream& out = std::cout, std::ostream& err = std::cerr);

}  // namespace ze
