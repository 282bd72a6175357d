// The desktop host: its exit pop-up, spinner, picture saving, the grown-ups'
// gate in front of web pages and the delayed view-scale report.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app_fixture.h"
#include "bridge/comman_bridge.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "engine/core/base/random.h"
#include "engine/core/render/image.h"
#include "hosts/desktop/desktop_host.h"
#include "hosts/desktop/exit_popup.h"
#include "hosts/desktop/loading_spinner.h"
#include "hosts/desktop/picture_toast.h"
#include "hosts/desktop/pictures_folder.h"
#include "hosts/desktop/url_gate.h"
#include "state/settings.h"
#include "state/state.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// Copies the bytes unchanged; the empty second brace is the end-of-stream iterator. A file that
// cannot be opened gives an empty string.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Puts a desktop host over a small game: one scene with one layer that counts the touches reaching
// it. Quitting and opening a browser are replaced by counters and lists, and pictures go below the
// test's data folder, so no test leaves the process or its folders.
class DesktopHostTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ze::Director& director = ze::Engine::get().director();
        // The window differs in size from the design space, so a touch point that is not converted
        // lands in the wrong place.
        director.setView(std::make_unique<ze::View>("Zenthora", ze::Size{600, 800}));
        ze::Scene* scene = ze::Scene::create();
        ze::Layer* game = ze::Layer::create();
        ze::TouchesHandlers handlers;
        // This listener stands for the game beneath the overlay. A count that stays at 0 shows
        // that a pop-up kept its touches to itself.
        handlers.began = [this](const std::vector<ze::Touch*>&) { ++gameTouches_; };
        director.eventDispatcher().addTouchAllAtOnce(game, handlers);
        scene->addChild(game);
        director.runWithScene(scene);
        // One frame makes the scene the running one before the host is built.
        frames(1);

        desktop::DesktopHostConfig config;
        config.quit = [this] { ++quits_; };
        config.picturesDir = (dataDir / "Pictures" / "shared").string();
        config.openUrl = [this](const std::string& address) {
            // The address is noted whatever the answer, so a test without a browser can still see
            // that opening was tried.
            opened_.push_back(address);
            return browserFound_;
        };
        host_ = std::make_unique<desktop::DesktopHost>(std::move(config));
    }
    void TearDown() override {
        // The host goes first, in the reverse order of SetUp.
        host_.reset();
        AppTest::TearDown();
    }

    // A finger pressed on a node of the overlay (or anywhere), held, then lifted.
    void press(ze::Vec2 design, double holdSeconds) {
        // Takes a point in design units. The hold is spent running frames, and two more after the
        // lift give a closing node time to leave the overlay.
        auto& director = ze::Engine::get().director();
        const ze::Vec2 view = director.view()->designToView(design);
        director.eventDispatcher().touchDown(0, view);
        seconds(holdSeconds);
        director.eventDispatcher().touchUp(0, view);
        frames(2);
    }
    // A position is relative to the parent, so the parent does the conversion. The node must
    // therefore be attached to one.
    static ze::Vec2 centreOf(const ze::Node* node) { return node->parent()->convertToWorldSpace(node->position()); }
    ze::Node* shown(int tag) const { return host_->shown(tag); }

    // The gate standing now; fails the test when none does.
    desktop::UrlGate* gate() const {
        // A missing gate is only recorded as a failure here, and null is returned: a fatal
        // assertion cannot be used in a method that returns a value. Tests that use the gate check
        // the pointer first.
        auto* g = static_cast<desktop::UrlGate*>(shown(desktop::UrlGate::kTag));
        EXPECT_NE(g, nullptr) << "no gate shows";
        return g;
    }
    void askForPage(const std::string& address) {
        // Asks through the engine's opener, as game code does, then runs half a second of frames
        // so that the gate stands in its place before it is touched.
        ze::Engine::get().urlOpener()(address);
        frames(30);
    }

    std::unique_ptr<desktop::DesktopHost> host_;
    bool browserFound_ = true;
    int gameTouches_ = 0;
    int quits_ = 0;
    Strings opened_;
};

TEST_F(DesktopHostTest, ExitPopUpTakesEveryTouchAndStayingClosesIt) {
    CommanBridge::showExitDialog();
    CommanBridge::showExitDialog();  // a second back key while it stands
    frames(30);
    auto* popup = static_cast<desktop::ExitPopup*>(shown(desktop::ExitPopup::kTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(traced("log"), (Strings{"show exit pop", "show exit pop"}));
    // Both requests were logged, yet only one node stands in the overlay: the second one did not
    // stack another pop-up on the first.
    EXPECT_EQ(ze::Engine::get().director().overlay()->children().size(), 1u);

    press({40, 40}, 0.1);  // away from both buttons
    EXPECT_NE(shown(desktop::ExitPopup::kTag), nullptr);
    press(centreOf(popup->stayButton()), 0.1);
    EXPECT_EQ(shown(desktop::ExitPopup::kTag), nullptr);
    EXPECT_EQ(quits_, 0);
    EXPECT_EQ(gameTouches_, 0) << "the game heard a touch meant for the pop-up";

    // The same spot as the first press. Only the pop-up's absence makes the difference now.
    press({40, 40}, 0.1);
    EXPECT_EQ(gameTouches_, 1) << "the game hears touches again once the pop-up has gone";
}

TEST_F(DesktopHostTest, ExitPopUpStayingIsTheBigFirstChoiceAndTheBackKeyKeepsPlaying) {
    CommanBridge::showExitDialog();
    frames(30);
    auto* popup = static_cast<desktop::ExitPopup*>(shown(desktop::ExitPopup::kTag));
    ASSERT_NE(popup, nullptr);
    // Both boxes are in the pop-up's coordinates and can be compared directly.
    const ze::Rect stay = popup->stayButton()->boundingBox(), leave = popup->leaveButton()->boundingBox();
    EXPECT_GT(stay.size.width, 1.5f * leave.size.width) << "staying must be the inviting choice";
    EXPECT_LT(stay.maxX(), leave.minX()) << "staying comes first";

    // The game's own back key listener stands beneath the pop-up: it must not hear it.
    int gameKeys = 0;
    ze::KeyHandlers keys;
    keys.released = [&gameKeys](ze::KeyCode) { ++gameKeys; };
    ze::Engine::get().director().eventDispatcher().addKeyboard(ze::Engine::get().director().runningScene(), keys);
    // One release has to do two things: close the pop-up as if staying were chosen, and go no
    // further. The second release below then reaches the listener on the scene.
    ze::Engine::get().director().eventDispatcher().keyReleased(ze::KeyCode::Back);
    frames(2);
    EXPECT_EQ(shown(desktop::ExitPopup::kTag), nullptr);
    EXPECT_EQ(quits_, 0);
    EXPECT_EQ(gameKeys, 0);
    ze::Engine::get().director().eventDispatcher().keyReleased(ze::KeyCode::Back);
    EXPECT_EQ(gameKeys, 1) << "once the pop-up is gone the game hears its back key again";
}

TEST_F(DesktopHostTest, ExitPopUpLeavingFlushesTheSettingsAndQuits) {
    ze::Engine::get().store().setBool(settings::kMusicOn, false);  // written, not yet flushed
    CommanBridge::showExitDialog();
    frames(30);
    auto* popup = static_cast<desktop::ExitPopup*>(shown(desktop::ExitPopup::kTag));
    ASSERT_NE(popup, nullptr);
    press(centreOf(popup->leaveButton()), 0.1);
    EXPECT_EQ(quits_, 1);
    const ze::KeyValueStore disk = storeOnDisk();
    // False is stored and the fallback below is true, so false can only have come from the file.
    EXPECT_TRUE(disk.contains(settings::kMusicOn));
    EXPECT_FALSE(disk.getBool(settings::kMusicOn, true));
}

TEST_F(DesktopHostTest, ShareSavesThePictureReportsDoneAndStopsTheSpinner) {
    const fs::path shot = dataDir / "Saved_Image.png";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is shared. Its content is no image on purpose: saving must copy the bytes, not decode them.
    std::ofstream(shot, std::ios::binary) << "not really a png\n";
    // Set by hand because no share of the game's own is running; the host's report has to clear
    // it.
    isShareRunning = true;
    CommanBridge::showLoadingBar();
    frames(1);
    ASSERT_NE(shown(desktop::LoadingSpinner::kTag), nullptr);
    frames(15);
    // The angle is read after 15 frames, a quarter of a second, when a turning node has left 0.
    EXPECT_NE(shown(desktop::LoadingSpinner::kTag)->rotation(), 0.0f) << "the spinner turns";

    CommanBridge::openShareSheet(shot.string());
    CommanBridge::openShareSheet(shot.string());  // same second: a second name
    const fs::path folder = dataDir / "Pictures" / "shared";
    std::vector<fs::path> saved;
    for (const auto& entry : fs::directory_iterator(folder)) saved.push_back(entry.path());
    // Two files for two shares: the second did not overwrite the first, although their times may
    // be equal to the second.
    ASSERT_EQ(saved.size(), 2u);
    for (const fs::path& copy : saved) {
        EXPECT_TRUE(copy.filename().string().starts_with("Zenthora ")) << copy;
        EXPECT_EQ(copy.extension(), ".png");
        EXPECT_EQ(readAll(copy), readAll(shot));
    }
    // The host only queues its report. The flag is therefore still set after both shares, and one
    // frame clears it.
    EXPECT_TRUE(isShareRunning) << "the report reaches the game on its next frame";
    frames(1);
    EXPECT_FALSE(isShareRunning);
    seconds(1);
    EXPECT_EQ(shown(desktop::LoadingSpinner::kTag), nullptr);
}

TEST_F(DesktopHostTest, TheKeptPictureShrinksIntoAFramedCornerThumbnailForTwoSeconds) {
    ze::Image picture;
    picture.width = 60;
    picture.height = 80;
    // Four bytes for each pixel, 60 * 80 * 4 = 19200 in all. This has to be a real PNG, since the
    // thumbnail is made from it.
    picture.pixels.assign(size_t(60 * 80 * 4), 200);
    const fs::path shot = dataDir / "Saved_Image.png";
    ASSERT_TRUE(ze::savePng(picture, shot.string()));
    clearTrace();
    CommanBridge::openShareSheet(shot.string());
    auto* toast = static_cast<desktop::PictureToast*>(shown(desktop::PictureToast::kTag));
    ASSERT_NE(toast, nullptr) << "the child is not shown the kept picture";
    // 60 x 80 has the same 3:4 shape as the 768 x 1024 design, so full height fills the screen.
    EXPECT_FLOAT_EQ(toast->boundingBox().size.height, 1024) << "it starts full screen";
    EXPECT_EQ(toast->children().size(), 1u) << "the frame";
    EXPECT_EQ(traced("audio").size(), 1u) << "with a soft sound";

    // A tenth of a second beyond the shrinking, so the final size is measured and not one on the
    // way.
    seconds(desktop::PictureToast::kShrinkSeconds + 0.1);
    const ze::Rect thumb = toast->boundingBox();
    EXPECT_NEAR(thumb.size.height, desktop::PictureToast::kThumbnailScale * 1024, 0.5f);
    EXPECT_NEAR(thumb.size.width, thumb.size.height * 60 / 80, 0.5f) << "the picture keeps its shape";
    // The y axis points up, so the top right quarter begins above 384 and above 512; the two upper
    // limits below keep the thumbnail on the screen.
    EXPECT_GT(thumb.minX(), 768 / 2) << "in the right half";
    EXPECT_GT(thumb.minY(), 1024 / 2) << "in the top half";
    EXPECT_LE(thumb.maxX(), 768);
    EXPECT_LE(thumb.maxY(), 1024);
    // This stops 0.1 seconds before the stay ends: 0.1 of it had passed already, and its length
    // less 0.2 is added. The 0.6 after that lands half a second beyond the end.
    seconds(desktop::PictureToast::kStaySeconds - 0.2);
    EXPECT_NE(shown(desktop::PictureToast::kTag), nullptr);
    seconds(0.6);
    EXPECT_EQ(shown(desktop::PictureToast::kTag), nullptr);
}

TEST_F(DesktopHostTest, AdvertisementsDoNothingOnTheDesktop) {
    CommanBridge::showBannerAd();
    CommanBridge::hideBannerAd();
    CommanBridge::showFullAd();
    frames(1);
    const ze::Node* overlay = ze::Engine::get().director().overlay();
    // The overlay may not have been created at all, which is as good as an empty one.
    EXPECT_TRUE(overlay == nullptr || overlay->children().empty());
    EXPECT_TRUE(traced("log").empty());
}

TEST_F(DesktopHostTest, WebPageOpensOnlyForTheRightAnswer) {
    const std::string address = "https://store.example/store/search?q=Quillmoth";
    askForPage(address);
    desktop::UrlGate* g = gate();
    ASSERT_NE(g, nullptr);
    // The digits are taken as answer / 10 and answer % 10 below, which needs a tens digit: 47
    // gives keys 4 and 7.
    ASSERT_GE(g->answer(), 10) << "the answer has two digits";
    press(centreOf(g->question()), 0.1);  // reading the question is no answer
    // The pointer is compared, not just tested for null: the same gate must remain, not a new one
    // with another sum.
    ASSERT_EQ(gate(), g);
    press(centreOf(g->key(g->answer() / 10)), 0.1);
    ASSERT_EQ(gate(), g) << "one right digit is not the answer yet";
    EXPECT_EQ(g->typed(), 1);
    EXPECT_TRUE(opened_.empty());
    press(centreOf(g->key(g->answer() % 10)), 0.1);
    // The address arrives once and unchanged, query included.
    EXPECT_EQ(opened_, Strings{address});
    EXPECT_EQ(shown(desktop::UrlGate::kTag), nullptr);
    EXPECT_EQ(gameTouches_, 0);
}

TEST_F(DesktopHostTest, AWrongDigitOrATapBesideTheKeysClosesTheGateWithoutOpening) {
    struct Case {
        const char* name;
        bool rightFirst;    // the tens typed right before the tap that fails
        bool wrongKey;      // the failing tap is a wrong digit (else a tap at `elsewhere`)
        ze::Vec2 elsewhere;
    };
    const Case cases[] = {{"wrong first digit", false, true, {}},
                          {"right tens, wrong units", true, true, {}},
                          {"beside the keys", false, false, {40, 1000}},
                          {"between two keys", true, false, {444, 200}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        askForPage("https://store.example/");
        desktop::UrlGate* g = gate();
        ASSERT_NE(g, nullptr);
        if (c.rightFirst) press(centreOf(g->key(g->answer() / 10)), 0.1);
        // The digit that would be right at this point: the units once the tens are typed,
        // otherwise the tens. Adding 1 modulo 10 gives a digit that differs from it and is still
        // on a key. With 47 and the tens typed, 7 is needed and 8 is pressed; 9 would wrap to 0.
        const int needed = c.rightFirst ? g->answer() % 10 : g->answer() / 10;
        press(c.wrongKey ? centreOf(g->key((needed + 1) % 10)) : c.elsewhere, 0.1);
        // Checked in each pass, since the next one needs a new gate and not the old one.
        EXPECT_EQ(shown(desktop::UrlGate::kTag), nullptr);
    }
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(gameTouches_, 0);
}

TEST_F(DesktopHostTest, TheGateAsksAnewEachTime) {
    // Over a few openings the sum asked for changes. Seeded, so the draws are the same
    // every run.
    ze::seedRandom(3);
    // A failed ASSERT returns from the test at once; the destructor undoes the seeding on that way
    // out too, so later tests do not inherit the fixed draws.
    struct Unseed {
        ~Unseed() { ze::unseedRandom(); }
    } unseed;
    // A set keeps each sum once, so its size is the number of different sums. Two among eight
    // openings are enough, as equal draws may happen.
    std::set<int> answers;
    for (int i = 0; i < 8; ++i) {
        askForPage("https://store.example/");
        desktop::UrlGate* g = gate();
        ASSERT_NE(g, nullptr);
        answers.insert(g->answer());
        // The back key closes the gate without an answer, so no page opens on the way to the next
        // one.
        ze::Engine::get().director().eventDispatcher().keyReleased(ze::KeyCode::Back);  // closes it
        frames(2);
        ASSERT_EQ(shown(desktop::UrlGate::kTag), nullptr);
    }
    EXPECT_GE(answers.size(), 2u);
}

// A child who cannot read taps keys at random: over 10,000 gates (seeded) fewer than 2 in
// a hundred open, and every key is at least 60 units across.
TEST_F(DesktopHostTest, RandomTapsOnTheKeypadRarelyPassTheGate) {
    ze::seedRandom(11);
    struct Unseed {
        ~Unseed() { ze::unseedRandom(); }
    } unseed;
    ze::setLogWriter([](std::string_view) {});  // each gate's notice, ten thousand times
    // Puts the log writer back however the test ends, as Unseed does for the random numbers.
    struct Quiet {
        ~Quiet() { ze::setLogWriter(nullptr); }
    } quiet;
    ze::EventDispatcher& events = ze::Engine::get().director().eventDispatcher();
    ze::View& view = *ze::Engine::get().director().view();
    int opened = 0;
    constexpr int kGates = 10000;
    for (int i = 0; i < kGates; ++i) {
        // The gate is made directly, with a callback that only counts, and no frames are run. Ten
        // thousand rounds through the host would each need their frames.
        desktop::UrlGate* g = desktop::UrlGate::create("https://store.example/", [&](const std::string&) { ++opened; });
        ASSERT_NE(g, nullptr);
        ze::Engine::get().director().runningScene()->addChild(g);
        if (i == 0) {
            // Only the first gate's keys are measured.
            for (int d = 0; d < desktop::UrlGate::kKeys; ++d) EXPECT_GE(g->key(d)->contentSize().width, 60) << d;
        }
        // A tap may take the gate off the scene, and its parent is still asked for afterwards.
        // This reference keeps it alive until the end of the pass.
        const ze::RefPtr<desktop::UrlGate> alive(g);
        // Stops as soon as the gate has left the scene, which a wrong first digit brings about.
        for (int tap = 0; tap < desktop::UrlGate::kDigits && g->parent() != nullptr; ++tap) {
            const ze::Vec2 at = view.designToView(centreOf(g->key(int(ze::random32() % 10))));
            events.touchDown(0, at);
            events.touchUp(0, at);
        }
        if (g->parent() != nullptr) g->removeFromParent();
        // With no frames running, the pool is emptied by hand; otherwise the released objects of
        // all these gates would pile up.
        ze::AutoreleasePool::get().drain();
    }
    // Two random digits match a two-digit answer once in a hundred, so about 100 openings are to
    // be expected. The limit of 200 leaves room for chance.
    EXPECT_LT(opened, kGates * 2 / 100) << opened << " of " << kGates << " opened";
    // Guards against a gate that lets nobody through, which would meet the upper limit trivially.
    EXPECT_GT(opened, 0) << "the right digits open it";
}

TEST_F(DesktopHostTest, WithoutABrowserTheGrownUpIsToldOnTheScreenForTwoSeconds) {
    browserFound_ = false;
    askForPage("https://store.example/");
    desktop::UrlGate* g = gate();
    ASSERT_NE(g, nullptr);
    press(centreOf(g->key(g->answer() / 10)), 0.1);
    press(centreOf(g->key(g->answer() % 10)), 0.1);
    // The right answer did lead to an attempt to open the page; the notice follows from its
    // failure.
    EXPECT_EQ(opened_.size(), 1u);
    EXPECT_NE(shown(desktop::HostNotice::kTag), nullptr) << "no notice on the screen";
    // 1.5 seconds lie within the notice's two, and one more second lies beyond them.
    seconds(1.5);
    EXPECT_NE(shown(desktop::HostNotice::kTag), nullptr);
    seconds(1.0);
    EXPECT_EQ(shown(desktop::HostNotice::kTag), nullptr);
}

TEST_F(DesktopHostTest, BannerScaleIsReportedFromTheHostThreadAfterOneSecond) {
    // Without this, the assignment below would build the new host while the old one still stood.
    host_.reset();
    desktop::DesktopHostConfig config;
    config.bannerScale = 0.85f;
    host_ = std::make_unique<desktop::DesktopHost>(std::move(config));
    frames(1);
    EXPECT_EQ(viewScaleRatio, 1.0f);
    // The report comes a second of real time later, or later still on a busy machine.
    for (int i = 0; i < 1000 && viewScaleRatio == 1.0f; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        frames(1);
    }
    // The ratio is set as soon as the report is taken up, but the scene needs another second to
    // reach it.
    seconds(1.1);
    EXPECT_EQ(viewScaleRatio, 0.85f);
    EXPECT_FLOAT_EQ(ze::Engine::get().director().runningScene()->scaleY(), 0.85f);
}

TEST(PicturesFolder, FollowsTheUserDirectorySettings) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> env;
        // Empty means the file could not be read, which is not the same as a file without a
        // pictures line.
        std::optional<std::string> userDirs;  // content of user-dirs.dirs
        std::string expected;
    };
    // The comment and the desktop line have to be passed over, and $HOME in the value must be
    // replaced: "$HOME/Bilder" becomes /home/kim/Bilder.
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
        // The environment and the file are handed in as functions, so the result does not depend
        // on the machine the test runs on.
        const std::string dir = desktop::picturesDirectory(
            [&](const char* name) -> const char* {
                auto it = c.env.find(name);
                // An unset variable is reported as null, as getenv does.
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
            // HOME is set as well, so the path read shows that XDG_CONFIG_HOME takes precedence
            // over it.
            if (std::string(name) == "HOME") return "/home/kim";
            if (std::string(name) == "XDG_CONFIG_HOME") return "/etc/kimconf";
            return nullptr;
        },
        [&](const std::string& path) {
            readPath = path;
            // No content is needed: only the path asked for is checked, and the folder returned is
            // ignored.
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
    // The message must name the picture that could not be read, not merely say that saving failed.
    EXPECT_NE(error.find("/nonexistent/Saved_Image.png"), std::string::npos) << error;
    // The target folder may have been made before the copy failed, so it is removed either way.
    fs::remove_all(fs::temp_directory_path() / "zen-pics-missing");
}

}  // namespace
