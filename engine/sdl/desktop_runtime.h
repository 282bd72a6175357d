#pragma once
// Plays an application in a desktop window: mouse or touch screen, sound,
// resizing and full screen (F11).
#include "engine/core/app/application.h"
#include "engine/core/app/runtime_options.h"

namespace ze {

// Exit status of runDesktop when no window can be opened (no display): the
// caller may run the game headless instead.
inline constexpr int kNoDisplayStatus = 3;

// Runs the frame loop until the window is closed. Returns 0 after a normal quit,
// 1 when the application refuses to launch, kNoDisplayStatus without a display.
[[nodiscard]] int runDesktop(Application& app, const RuntimeOptions& opts);
// Asks a running desktop loop to end as if its window were closed (settings flushed,
// scenes ended). Safe to call from the game's handlers.
void requestDesktopQuit();

}  // namespace ze
