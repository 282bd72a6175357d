#pragma once
// The host the game talks to on the desktop, in place of the phone's host
// activity: the exit pop-up, a loading spinner, saving the shared screenshot in
// the user's pictures folder (and showing the child it was kept), and a grown-ups'
// gate in front of web pages. There are no advertisements on the desktop: those
// methods do nothing.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/base/ref.h"
#include "engine/core/scene/node.h"

namespace desktop {

struct DesktopHostConfig {
    // Reports this view scale to the game one second after start (--banner-scale).
    std::optional<float> bannerScale;
    // Ends the program cleanly; the exit pop-up's Yes calls it after flushing the settings.
    std::function<void()> quit;
    // Where shared screenshots go; empty: the user's pictures folder.
    std::string picturesDir;
    // Opens an address once the gate let it through, and says whether it could;
    // default: the desktop's browser.
    std::function<bool(const std::string&)> openUrl;
};

class DesktopHost {
public:
    // Installs the host methods, the gated URL opener and the overlay they draw on.
    explicit DesktopHost(DesktopHostConfig config);
    // Uninstalls everything it installed.
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // What the host shows at the moment (nullptr when not shown).
    [[nodiscard]] ze::Node* shown(int tag) const;

private:
    void installMethods();
    void showExitPop();
    void showLoadingBar();
    void sharePhoto(const std::string& path);
    void askToOpen(const std::string& address);
    void open(const std::string& address);
    void show(ze::Node* node);
    void replace(int tag, ze::Node* node);

    DesktopHostConfig config_;
    ze::RefPtr<ze::Node> overlay_;
    struct BannerReport;
    std::unique_ptr<BannerReport> bannerReport_;
};

}  // namespace desktop
