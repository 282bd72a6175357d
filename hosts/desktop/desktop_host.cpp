/*
 * Answers the game's host calls on the desktop by putting nodes on an overlay over the running
 * scene. The constructor registers the methods and the URL opener with the engine; from then on a
 * call arrives at one of the private methods, which creates a node and passes it to show() or
 * replace(). The node's tag is the only record of what is showing, so two kinds must not share
 * one. The registered callbacks hold a plain pointer to this object, so the destructor takes them
 * back before the members go.
 */
#include "hosts/desktop/desktop_host.h"

#include <chrono>
#include <condition_variable>
#include <ctime>
#include <memory>
#include <mutex>

#include "bridge/comman_bridge.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "engine/core/services/host.h"
#include "hosts/desktop/browser.h"
#include "hosts/desktop/exit_popup.h"
#include "hosts/desktop/loading_spinner.h"
#include "hosts/desktop/picture_toast.h"
#include "hosts/desktop/pictures_folder.h"
#include "hosts/desktop/url_gate.h"

namespace desktop {
namespace {

constexpr const char* kNoArgument = "()V";
constexpr const char* kTextArgument = "(Ljava/lang/String;)V";

std::tm localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

// The host's own thread: like a phone's host, it reports from off the main thread,
// unless the host is gone first.
struct DesktopHost::BannerReport {
    // The thread is declared last, so the mutex, the condition and the flag exist before it starts
    // to use them.
    std::mutex mutex;
    std::condition_variable wake;
    bool cancelled = false;
    std::thread thread;

    explicit BannerReport(float ratio)
        : thread([this, ratio] {
              std::unique_lock lock(mutex);
              // wait_for gives false only when the second passed without cancelling; a flag set
              // before the wait began counts too, as the condition is tested first.
              if (!wake.wait_for(lock, std::chrono::seconds(1), [this] { return cancelled; })) {
                  lock.unlock();
                  postResetViewScale(ratio);
              }
          }) {}

    ~BannerReport() {
        {
            // Set under the lock, so the change cannot slip in between the thread's test and its
            // sleep and leave the join waiting out the second.
            std::lock_guard lock(mutex);
            cancelled = true;
        }
        wake.notify_one();
        thread.join();
    }
};

DesktopHost::DesktopHost(DesktopHostConfig config) : config_(std::move(config)), overlay_(ze::Node::create()) {
    // Filled in here so that open() can call it without a test.
    if (!config_.openUrl) {
        config_.openUrl = [](const std::string& address) { return openInBrowser(address); };
    }
    installMethods();
    ze::Engine::get().setUrlOpener([this](const std::string& address) { askToOpen(address); });
    if (config_.bannerScale) {
        bannerReport_ = std::make_unique<BannerReport>(*config_.bannerScale);
    }
}

DesktopHost::~DesktopHost() {
    // Comes first, so the thread is joined and can post no scale while the rest is taken down.
    bannerReport_.reset();
    auto& engine = ze::Engine::get();
    engine.setMethodLookup(nullptr);
    engine.setUrlOpener({});
    // An overlay someone else has set since stays in place.
    if (engine.director().overlay() == overlay_.get()) {
        engine.director().setOverlay(nullptr);
    }
}

void DesktopHost::installMethods() {
    auto host = std::make_unique<ze::NativeHost>();
    for (const char* advert : {"showAd", "hideAd", "displayInterstitial"}) {
        host->add(advert, kNoArgument, [](const std::string*) {});
    }
    host->add("showExitPop", kNoArgument, [this](const std::string*) { showExitPop(); });
    host->add("showLoadingBar", kNoArgument, [this](const std::string*) { showLoadingBar(); });
    host->add("sharePhoto", kTextArgument, [this](const std::string* path) { sharePhoto(path ? *path : ""); });
    ze::Engine::get().setMethodLookup(std::move(host));
}

ze::Node* DesktopHost::shown(int tag) const { return overlay_->childByTag(tag); }

// The overlay is set when there is something to show: by then a scene runs, so
// the overlay enters the stage with it.
void DesktopHost::show(ze::Node* node) {
    auto& director = ze::Engine::get().director();
    if (director.overlay() != overlay_.get()) {
        director.setOverlay(overlay_.get());
    }
    overlay_->addChild(node);
}

void DesktopHost::showExitPop() {
    if (shown(ExitPopup::kTag)) {
        return;
    }
    // The settings are flushed before quitting, and the result is dropped: a failed flush does not
    // keep the program open.
    auto* popup = ExitPopup::create([this] {
        (void)ze::Engine::get().store().flush();
        if (config_.quit) {
            config_.quit();
        }
    });
    if (popup) {
        show(popup);
    }
}

void DesktopHost::showLoadingBar() {
    if (auto* spinner = LoadingSpinner::create()) {
        replace(LoadingSpinner::kTag, spinner);
    }
}

void DesktopHost::sharePhoto(const std::string& path) {
    const std::string folder = config_.picturesDir.empty() ? userPicturesDirectory() : config_.picturesDir;
    std::string error;
    if (auto saved = savePicture(path, folder, localNow(), &error)) {
        ze::notice("your picture is saved as %s", saved->c_str());
        if (auto* toast = PictureToast::create(*saved)) replace(PictureToast::kTag, toast);
    } else {
        ze::notice("the picture could not be saved: %s", error.c_str());
    }
    // Reached after a failed save too: the spinner leaves and the game gets its callback either
    // way.
    if (auto* spinner = static_cast<LoadingSpinner*>(shown(LoadingSpinner::kTag))) {
        spinner->finish();
    }
    postSaveShareCallback();
}

void DesktopHost::askToOpen(const std::string& address) {
    if (auto* gate = UrlGate::create(address, [this](const std::string& passed) { open(passed); })) {
        replace(UrlGate::kTag, gate);
    }
}

// Without a browser to open it, the grown-up is told on the screen, not only in the terminal.
void DesktopHost::open(const std::string& address) {
    if (config_.openUrl(address)) return;
    if (auto* notice = HostNotice::create("host_no_browser.png")) replace(HostNotice::kTag, notice);
}

// Shows the node in place of the one of that tag showing now, if any.
void DesktopHost::replace(int tag, ze::Node* node) {
    if (ze::Node* old = shown(tag)) {
        // Cleared first, so that a search for the tag can only meet the new node.
        old->setTag(ze::kTagNone);
        old->removeFromParent();
    }
    show(node);
}

}  // namespace desktop
