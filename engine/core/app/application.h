#pragma once
// The application object the runtime calls at launch, background and foreground.
#include <string>

namespace ze {

struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

class Application {
public:
    Application();  // registers itself as the application
    virtual ~Application();
    [[nodiscard]] static Application* instance();

    // Returns false only when the game cannot start at all.
    [[nodiscard]] virtual bool onLaunch() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
    [[nodiscard]] virtual ContextAttributes contextAttributes() const { return {}; }

    // Asks the platform to open a web address (traced as url ADDRESS).
    void openURL(const std::string& address);
};

}  // namespace ze
