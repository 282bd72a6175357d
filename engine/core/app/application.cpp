/*
 * Keeps one global pointer to the application constructed last and passes web addresses to the
 * engine's installed opener, tracing each address even when no opener is set.
 */
#include "engine/core/app/application.h"

#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"

namespace ze {
namespace {

Application* gApplication = nullptr;

}  // namespace

Application::Application() { gApplication = this; }

Application::~Application() {
    // Cleared only by its current holder, so destroying an older application leaves a newer one
    // registered.
    if (gApplication == this) gApplication = nullptr;
}

Application* Application::instance() { return gApplication; }

void Application::openURL(const std::string& address) {
    trace::emit("url", address);
    if (const auto& opener = Engine::get().urlOpener()) opener(address);
}

}  // namespace ze
