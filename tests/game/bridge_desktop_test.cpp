// The desktop host: its exit pop-up, spinner, picture saving, the grown-ups'
// gate in front of web pages and the delayed view-scale report.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/settings.h"
#include "app/state.h"
#include "app_fixture.h"
#include "bridge/comman_bridge.h"
#include "bridge/desktop/desktop_host.h"
#include "bridge/desktop/exit_popup.h"
#include "bridge/desktop/loading_spinner.h"
#include "bridge/desktop/pictures_folder.h"
#include "bridge/desktop/url_gate.h"
#include "engine/core/app/engine.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class DesktopHostTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ze::Director& director = ze::Engine::get().director();
        director.setView(std::make_unique<ze::View>("Zenthora", ze::Size{600, 800}));
        ze::Scene* scene = ze::Scene::create();
        ze::Layer* game = ze::Layer::create();
        ze::TouchesHandlers handlers;
        handlers.began = [this](const std::vector<ze::Touch*>&) { ++gameTouches_; };
        director.eventDispatcher().addTouchAllAtOnce(game, handlers);
        scene->addChild(game);
        director.runWithScene(scene);
        frames(1);

        desktop::DesktopHostConfig config;
        config.quit = [this] { ++quits_; };
        config.picturesDir = (dataDir / "Pictures" / "shared").string();
        config.openUrl = [this](const std::string& address) { opened_.push_back(address); };
        host_ = std::make_unique<desktop::DesktopHost>(std::move(config));
    }
    void TearDown() override {
        host_.reset();
        AppTest::TearDown();
    }

    // A finger pressed on a node of the overlay (or anywhere), held, then lifted.
    void press(ze::Vec2 design, double holdSeconds) {
        auto& director = ze::Engine::get().director();
        const ze::Vec2 view = director.view()->designToView(design);
        director.eventDispatcher().touchDown(0, view);
        seconds(holdSeconds);
        director.eventDispatcher().touchUp(0, view);
        frames(2);
    }
    static ze::Vec2 centreOf(const ze::Node* node) { return node->parent()->convertToWorldSpace(node->position()); }
    ze::Node* shown(int tag) const { return host_->shown(tag); }

    std::unique_ptr<desktop::DesktopHost> host_;
    int gameTouches_ = 0;
    int quits_ = 0;
    Strings opened_;
};

TEST_F(DesktopHostTest, ExitPopUpTakesEveryTouchAndNoClosesIt) {
    CommanBridge::showExitDialog();
    CommanBridge::showExitDialog();  // a second back key while it stands
    frames(30);
    auto* popup = static_cast<desktop::ExitPopup*>(shown(desktop::ExitPopup::kTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(traced("log"), (Strings{"show exit pop", "show exit pop"}));
    EXPECT_EQ(ze::Engine::get().director().overlay()->children().size(), 1u);

    press({40, 40}, 0.1);  // away from both buttons
    EXPECT_NE(shown(desktop::ExitPopup::kTag), nullptr);
    press(centreOf(popup->noButton()), 0.1);
    EXPECT_EQ(shown(desktop::ExitPopup::kTag), nullptr);
    EXPECT_EQ(quits_, 0);
    EXPECT_EQ(gameTouches_, 0) << "the game heard a touch meant for the pop-up";

    press({40, 40}, 0.1);
    EXPECT_EQ(gameTouches_, 1) << "the game hears touches again once the pop-up has gone";
}

TEST_F(DesktopHostTest, ExitPopUpYesFlushesTheSettingsAndQuits) {
    ze::Engine::get().store().setBool(settings::kMusicOn, false);  // written, not yet flushed
    CommanBridge::showExitDialog();
    frames(30);
    auto* popup = static_cast<desktop::ExitPopup*>(shown(desktop::ExitPopup::kTag));
    ASSERT_NE(popup, nullptr);
    press(centreOf(popup->yesButton()), 0.1);
    EXPECT_EQ(quits_, 1);
    const ze::KeyValueStore disk = storeOnDisk();
    EXPECT_TRUE(disk.contains(settings::kMusicOn));
    EXPECT_FALSE(disk.getBool(settings::kMusicOn, true));
}

TEST_F(DesktopHostTest, ShareSavesThePictureReportsDoneAndStopsTheSpinner) {
    const fs::path shot = dataDir / "Saved_Image.png";
    std::ofstream(shot, std::ios::binary) << "not really a png\n";
    isShareRunning = true;
    CommanBridge::showLoadingBar();
    frames(1);
    ASSERT_NE(shown(desktop::LoadingSpinner::kTag), nullptr);
    frames(15);
    EXPECT_NE(shown(desktop::LoadingSpinner::kTag)->rotation(), 0.0f) << "the spinner turns";

    CommanBridge::openShareSheet(shot.string());
    CommanBridge::openShareSheet(shot.string());  // same second: a second name
    const fs::path folder = dataDir / "Pictures" / "shared";
    std::vector<fs::path> saved;
    for (const auto& entry : fs::directory_iterator(folder)) saved.push_back(entry.path());
    ASSERT_EQ(saved.size(), 2u);
    for (const fs::path& copy : saved) {
        EXPECT_TRUE(copy.filename().string().starts_with("Zenthora ")) << copy;
        EXPECT_EQ(copy.extension(), ".png");
        EXPECT_EQ(readAll(copy), readAll(shot));
    }
    EXPECT_TRUE(isShareRunning) << "the report reaches the game on its next frame";
    frames(1);
    EXPECT_FALSE(isShareRunning);
    seconds(1);
    EXPECT_EQ(shown(desktop::LoadingSpinner::kTag), nullptr);
}

TEST_F(DesktopHostTest, AdvertisementsDoNothingOnTheDesktop) {
    CommanBridge::showBannerAd();
    CommanBridge::hideBannerAd();
    CommanBridge::showFullAd();
    frames(1);
    const ze::Node* overlay = ze::Engine::get().director().overlay();
    EXPECT_TRUE(overlay == nullptr || overlay->children().empty());
    EXPECT_TRUE(traced("log").empty());
}

TEST_F(DesktopHostTest, WebPageOpensOnlyAfterTheGateIsHeldForTwoSeconds) {
    const std::string address = "https://store.example/store/search?q=Quillmoth";
    ze::Engine::get().urlOpener()(address);
    frames(1);
    auto* gate = static_cast<desktop::UrlGate*>(shown(desktop::UrlGate::kTag));
    ASSERT_NE(gate, nullptr);
    const ze::Vec2 onGate = centreOf(gate->gate());

    press(onGate, 0.2);  // a child's tap
    press(onGate, 1.8);  // not quite long enough
    EXPECT_TRUE(opened_.empty());
    ASSERT_NE(shown(desktop::UrlGate::kTag), nullptr);

    press(onGate, desktop::UrlGate::kHoldSeconds + 0.1);
    EXPECT_EQ(opened_, Strings{address});
    EXPECT_EQ(shown(desktop::UrlGate::kTag), nullptr);
    EXPECT_EQ(gameTouches_, 0);
}

TEST_F(DesktopHostTest, TapAwayFromTheGateClosesItWithoutOpening) {
    ze::Engine::get().urlOpener()("https://store.example/");
    frames(1);
    press({20, 1000}, 0.1);
    EXPECT_EQ(shown(desktop::UrlGate::kTag), nullptr);
    EXPECT_TRUE(opened_.empty());
}

TEST_F(DesktopHostTest, BannerScaleIsReportedFromTheHostThreadAfterOneSecond) {
    host_.reset();
    desktop::DesktopHostConfig config;
    config.bannerScale = 0.85f;
    host_ = std::make_unique<desktop::DesktopHost>(std::move(config));
    frames(1);
    EXPECT_EQ(viewScaleRatio, 1.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1300));
    seconds(1.1);
    EXPECT_EQ(viewScaleRatio, 0.85f);
    EXPECT_FLOAT_EQ(ze::Engine::get().director().runningScene()->scaleY(), 0.85f);
}

TEST(PicturesFolder, FollowsTheUserDirectorySettings) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> env;
        std::optional<std::string> userDirs;  // content of user-dirs.dirs
        std::string expected;
    };
    const std::string dirsFile = "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                 "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    const Case cases[] = {
        {"environment first", {{"HOME", "/home/kim"}, {"XDG_PICTURES_DIR", "/media/pics"}}, dirsFile, "/media/pics"},
        {"user-dirs with $HOME", {{"HOME", "/home/kim"}}, dirsFile, "/home/kim/Bilder"},
        {"user-dirs absolute", {{"HOME", "/home/kim"}}, "XDG_PICTURES_DIR=\"/srv/photos\"\n", "/srv/photos"},
        {"user-dirs without pictures", {{"HOME", "/home/kim"}}, "XDG_MUSIC_DIR=\"$HOME/Music\"\n",
         "/home/kim/Pictures"},
        {"no user-dirs file", {{"HOME", "/home/kim"}}, std::nullopt, "/home/kim/Pictures"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = desktop::picturesDirectory(
            [&](const char* name) -> const char* {
                auto it = c.env.find(name);
                return it == c.env.end() ? nullptr : it->second.c_str();
            },
            [&](const std::string&) { return c.userDirs; });
        EXPECT_EQ(dir, c.expected);
    }
}

TEST(PicturesFolder, ConfigHomeDecidesWhereUserDirsIsRead) {
    std::string readPath;
    (void)desktop::picturesDirectory(
        [](const char* name) -> const char* {
            if (std::string(name) == "HOME") return "/home/kim";
            if (std::string(name) == "XDG_CONFIG_HOME") return "/etc/kimconf";
            return nullptr;
        },
        [&](const std::string& path) {
            readPath = path;
            return std::optional<std::string>();
        });
    EXPECT_EQ(readPath, "/etc/kimconf/user-dirs.dirs");
}

TEST(PicturesFolder, SavingAMissingPictureSaysWhy) {
    std::string error;
    std::tm when{};
    const auto saved = desktop::savePicture("/nonexistent/Saved_Image.png",
                                            (fs::temp_directory_path() / "zen-pics-missing").string(), when, &error);
    EXPECT_FALSE(saved);
    EXPECT_NE(error.find("/nonexistent/Saved_Image.png"), std::string::npos) << error;
    fs::remove_all(fs::temp_directory_path() / "zen-pics-missing");
}

}  // namespace
