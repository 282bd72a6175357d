// The album of looks on screen: the home screen's new button beside its unchanged
// ones, the grid's tap-versus-scroll rule, the way back, the grown-ups' gate in front
// of deleting, damaged looks, and the share button filling the album.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "engine/core/scene/scroll_view.h"
#include "screen_fixture.h"
#include "screens/album_screen.h"
#include "screens/grownup_gate.h"
#include "screens/setting_panel.h"
#include "state/album.h"

namespace fs = std::filesystem;

namespace {

// These points are in the 768 by 1024 design space, with y growing upwards. The bin lies as far
// from the right edge as the back arrow does from the left: 768 - 684 = 84.
const ze::Vec2 kAlbumButton{82, 300};
const ze::Vec2 kBack{84, 948};
const ze::Vec2 kBin{684, 948};

// std::to_string writes six decimals, so a move of 9.99 reaches the touch script as a fraction and
// is not rounded up to 10.
std::string at(ze::Vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

class AlbumScreenTest : public ScreenTest {
protected:
    fs::path folder() const { return dataDir / album::kFolderName; }

    // Looks copied from a picture of the pack, oldest first.
    void keepLooks(int n) {
        // The same picture is copied n times, so the looks differ only in their numbers, 1 to n in
        // a fresh folder. A failed ASSERT leaves this helper only; the test that called it runs
        // on.
        const auto source = ze::Engine::get().files().find("main_b.png");
        ASSERT_TRUE(source);
        album::Album looks(folder().string());
        for (int i = 0; i < n; ++i) ASSERT_TRUE(looks.keep(source->location()));
    }

    // Null when the screen on show is not the album. Tests ask again after each openAlbum instead
    // of holding the pointer, because every opening makes a new screen.
    Album_Screen* album() const { return dynamic_cast<Album_Screen*>(screenLayer()); }

    void openAlbum() {
        showScene(Album_Screen::createScene());
        ASSERT_NE(album(), nullptr);
    }

    // Looks shown in the grid or large.
    size_t shownPictures() const {
        // The visitor counts as a side effect and returns false for each node, so the search never
        // stops at a match and reaches the whole tree. Only sprites whose file lies in the album
        // folder count, which leaves out buttons and frames.
        size_t n = 0;
        (void)findNode([&](ze::Node* node) {
            auto* sprite = dynamic_cast<ze::Sprite*>(node);
            n += sprite != nullptr && sprite->file().starts_with(folder().string());
            return false;
        });
        return n;
    }

    // The pictures decode on worker threads, on the wall clock: frames pass until
    // the condition holds (or ten seconds have gone by).
    template <class Condition>
    void framesUntil(Condition done) {
        // Simulated frames alone would run through before a worker had decoded anything, so each
        // one is followed by a 2 ms real pause. Running out of time is not reported here; callers
        // check the condition again afterwards.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < until) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    void waitForThumbnails() {
        // The wait ends at "at least as many" and the check then asks for exactly as many, so a
        // surplus picture fails at once instead of using up the ten seconds.
        framesUntil([&] { return shownPictures() >= album()->looks().size(); });
        ASSERT_EQ(shownPictures(), album()->looks().size());
    }

    // Worked out from where the tile is now, so it has to be asked for again after the grid has
    // scrolled.
    ze::Vec2 tileOnScreen(size_t index) const { return onScreen(album()->tile(index)); }

    // A finger put down at p, moved by d and lifted there.
    void touch(ze::Vec2 p, ze::Vec2 d) {
        // The move line is sent even when d is zero, so a tap and a drag take the same path and
        // differ only in distance.
        const ze::Vec2 end{p.x + d.x, p.y + d.y};
        play("down " + at(p) + "\nmove " + at(end) + "\nup " + at(end) + "\nwait 0.1\n");
    }
};

TEST_F(AlbumScreenTest, HomeScreenKeepsItsTraceAndGainsAClearPictureFrameButton) {
    launch();
    // Three seconds pass so that a line traced late would be caught too; the expected lines all
    // carry the time 0.000.
    play("wait 3");
    const std::vector<std::string> homeLines = {
        "0.000 store AdScaleRatio 1",        "0.000 store isGameLaunchFirstTime true",
        "0.000 store isMusicOn true",        "0.000 store isMusicOn true",
        "0.000 audio music-volume 1",        "0.000 audio effect-volume 1",
        R"(0.000 audio music-play "bg_sound.mp3" loop)", R"(0.000 audio effect-play "title.mp3" once)",
        "0.000 scene Main_Screen"};
    EXPECT_EQ(traceLines(), homeLines) << "the album adds nothing to the home screen's own lines";

    ze::Sprite* frame = spriteOf("album_button.png");
    ASSERT_NE(frame, nullptr);
    const ze::Rect box = frame->boundingBox();
    EXPECT_GE(box.size.width, 90);
    EXPECT_GE(box.size.height, 90);
    EXPECT_TRUE(ze::Rect(0, 0, 768, 1024).containsPoint(box.origin));
    for (const char* other : {"play.png", "moreapp.png", "sounodn.png", "main_title.png"}) {
        EXPECT_FALSE(box.intersectsRect(spriteOf(other)->boundingBox())) << "overlaps " << other;
    }

    clearTrace();
    // The second tap comes 0.3 s after the first, when the change to the album has already been
    // asked for. If the home screen still took touches, two taps would be counted below.
    play("tap " + at(kAlbumButton) + "\nwait 0.3\ntap 133 91\nwait 0.2");
    EXPECT_EQ(countText(kTap), 1) << "the home screen is locked once the album is on its way";
    EXPECT_EQ(countText("log album open"), 1);
    EXPECT_EQ(countText("scene Album_Screen fade 1"), 1);
}

TEST_F(AlbumScreenTest, EmptyAlbumShowsTheEmptyFrameAndTheBackKeyGoesHome) {
    launch();
    openAlbum();
    // An empty album builds no grid at all, so grid() is null here, and tests that use it must
    // keep looks first.
    EXPECT_NE(album()->emptyFrame(), nullptr);
    EXPECT_EQ(album()->grid(), nullptr);
    clearTrace();
    play("back\nwait 0.1");
    EXPECT_EQ(countText("scene Main_Screen fade 0.7"), 1);
}

TEST_F(AlbumScreenTest, ATouchThatMovesTenUnitsOrMoreScrollsInsteadOfShowingALook) {
    launch();
    keepLooks(5);
    struct Case {
        ze::Vec2 move;
        bool shows;
    };
    // The limit is the straight-line distance, not the larger axis: {6, 8} moves neither axis by
    // 10, yet sqrt(36 + 64) = 10 scrolls. Exactly 10 already counts as a scroll, while 9.99 is
    // still a tap.
    const Case cases[] = {{{0, 0}, true}, {{9.99f, 0}, true}, {{0, -9.9f}, true}, {{10, 0}, false},
                          {{6, 8}, false}, {{0, 60}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(at(c.move));
        // The album is opened anew for each case, so a look shown large or a grid scrolled by the
        // case before cannot affect this one.
        openAlbum();
        waitForThumbnails();
        ASSERT_EQ(album()->looks().size(), 5u);
        clearTrace();
        touch(tileOnScreen(1), c.move);
        EXPECT_EQ(album()->shownLarge().has_value(), c.shows);
        // With five looks, newest first, tile i holds look 5 - i: tile 1 is look 4, and tile 4,
        // used further down, is look 1.
        EXPECT_EQ(countText("log album shown " + album::fileNameOf(4)), c.shows ? 1 : 0)
            << "the second tile holds the second newest look";
    }
    // A drag moved the grid, and a tap after it still finds the tile it lands on.
    openAlbum();
    waitForThumbnails();
    const float before = album()->grid()->contentOffset().y;
    touch({384, 300}, {0, 500});
    EXPECT_GT(album()->grid()->contentOffset().y, before);
    // Any movement the drag left in the grid must run out first, or the tile would have moved on
    // between reading its position and touching it.
    play("wait 2");
    // Tiles stand two to a row, so index 4 is the first of the third row.
    ASSERT_GT(tileOnScreen(4).y, 100) << "the third row has come up into the window";
    clearTrace();
    touch(tileOnScreen(4), {0, 0});
    EXPECT_EQ(countText("log album shown " + album::fileNameOf(1)), 1);
}

TEST_F(AlbumScreenTest, BackGoesFromTheLargeLookToTheGridAndFromTheGridHome) {
    launch();
    keepLooks(2);
    for (bool arrow : {true, false}) {
        SCOPED_TRACE(arrow ? "back arrow" : "back key");
        openAlbum();
        waitForThumbnails();
        touch(tileOnScreen(0), {0, 0});
        ASSERT_TRUE(album()->shownLarge());
        EXPECT_FALSE(album()->grid()->isVisible());
        clearTrace();
        // The first step back only swaps the large look for the grid; the second, the same action
        // again, leaves the screen.
        play(arrow ? "tap " + at(kBack) + "\nwait 0.1" : "back\nwait 0.1");
        EXPECT_FALSE(album()->shownLarge());
        EXPECT_TRUE(album()->grid()->isVisible());
        EXPECT_TRUE(linesStarting("scene").empty()) << "still in the album";
        play(arrow ? "tap " + at(kBack) + "\nwait 0.1" : "back\nwait 0.1");
        // The two ways home differ in their fade: 1 for the arrow, 0.7 for the back key.
        EXPECT_EQ(countText(arrow ? "scene Main_Screen fade 1" : "scene Main_Screen fade 0.7"), 1);
        // Lets the change to the home screen finish before the next pass opens the album again.
        play("wait 1.5");
    }
}

TEST_F(AlbumScreenTest, DeletingALookTakesTheGrownUpsAnswer) {
    launch();
    keepLooks(3);
    openAlbum();
    waitForThumbnails();
    touch(tileOnScreen(0), {0, 0});
    ASSERT_TRUE(album()->shownLarge());
    // Three looks were kept, so tile 0, the one shown large, is number 3.
    const fs::path newest = folder() / album::fileNameOf(3);

    // A wrong digit, a tap beside the keys and the back key each close the gate; the look stays.
    for (const char* how : {"wrong digit", "beside", "back"}) {
        SCOPED_TRACE(how);
        play("tap " + at(kBin) + "\nwait 0.5");
        // Each tap on the bin opens a new gate and closing it makes gate() null, so the pointer is
        // good for one pass only.
        screens::GrownUpGate* gate = album()->gate();
        ASSERT_NE(gate, nullptr);
        // Comparing the const char* itself with a literal would compare addresses; a std::string
        // compares the characters.
        const std::string how_s = how;
        if (how_s == "wrong digit") {
            // One more than the first digit, wrapping at ten, so it can never be the right first
            // key: an answer of 42 gives 5, and 95 gives 0.
            const int wrong = (gate->answer() / 10 + 1) % 10;
            play("tap " + at(onScreen(gate->key(wrong))) + "\nwait 0.1");
        } else if (how_s == "beside") {
            play("tap 384 700\nwait 0.1");
        } else {
            play("back\nwait 0.1");
        }
        EXPECT_EQ(album()->gate(), nullptr);
        EXPECT_TRUE(fs::exists(newest));
        EXPECT_TRUE(album()->shownLarge()) << "closing the gate leaves the look shown";
        EXPECT_TRUE(album()->binButton()->isVisible());
    }

    play("tap " + at(kBin) + "\nwait 0.5");
    screens::GrownUpGate* gate = album()->gate();
    ASSERT_NE(gate, nullptr);
    clearTrace();
    // Read before any key is pressed, since the gate may be gone once the answer is complete. The
    // digits go in from left to right: for 42, first 42 / 10 = 4, then 42 % 10 = 2.
    const int answer = gate->answer();
    play("tap " + at(onScreen(gate->key(answer / 10))) + "\nwait 0.1");
    EXPECT_TRUE(fs::exists(newest)) << "one digit is not the answer";
    play("tap " + at(onScreen(gate->key(answer % 10))) + "\nwait 0.1");
    EXPECT_FALSE(fs::exists(newest));
    EXPECT_EQ(countText("log album deleted " + album::fileNameOf(3)), 1);
    EXPECT_FALSE(album()->shownLarge());
    ASSERT_EQ(album()->looks().size(), 2u);
    EXPECT_EQ(album()->looks()[0].number, 2u);
}

TEST_F(AlbumScreenTest, DamagedLooksAreLeftOutWithOneLineAndTheRestShow) {
    launch();
    keepLooks(2);
    // A look cut short after its header, and a stranger in the folder.
    const std::string whole = [&] {
        std::ifstream in(folder() / album::fileNameOf(2), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    // The name is a proper one and the start of the file is intact, so only decoding can show the
    // damage. Number 7 is the highest, which puts this look on tile 0.
    std::ofstream(folder() / album::fileNameOf(7), std::ios::binary) << whole.substr(0, 200);
    std::ofstream(folder() / "holiday.jpg") << "not ours";
    std::vector<std::string> notices;
    // The writer holds a reference to the local list, so it must be taken out again before the
    // test returns.
    ze::setLogWriter([&](std::string_view line) { notices.emplace_back(line); });
    // The second visit meets the same two bad files again, which is what shows that each is
    // reported once and not once per opening.
    for (int visit = 0; visit < 2; ++visit) {
        openAlbum();
        framesUntil([&] { return album()->tile(0) == nullptr && shownPictures() == 2; });
        EXPECT_EQ(album()->tile(0), nullptr) << "the cut look leaves the grid";
        EXPECT_EQ(shownPictures(), 2u) << "the whole looks show";
    }
    ze::setLogWriter(nullptr);
    auto mentioning = [&](const std::string& name) {
        return std::count_if(notices.begin(), notices.end(), [&](const std::string& l) { return l.find(name) != std::string::npos; });
    };
    EXPECT_EQ(mentioning(album::fileNameOf(7)), 1) << "said once, not on every visit";
    EXPECT_EQ(mentioning("holiday.jpg"), 1);
    // Together with the two counts above, this leaves no room for a notice about anything else,
    // such as the whole looks.
    EXPECT_EQ(notices.size(), 2u);
}

TEST_F(AlbumScreenTest, AKeptPictureGoesIntoTheAlbum) {
    launch();
    const auto source = ze::Engine::get().files().find("main_b.png");
    ASSERT_TRUE(source);
    openAlbum();
    SettingPanel* panel = SettingPanel::addTo(album());
    ASSERT_NE(panel, nullptr);
    clearTrace();
    // The handler is called directly, with a picture of the pack in place of a captured one. Both
    // calls name the same readable file, so only the flag can make the second keep nothing.
    panel->afterCaptured(true, source->location());
    panel->afterCaptured(false, source->location());
    EXPECT_EQ(countText("log album kept " + album::fileNameOf(1)), 1);
    // A new Album object lists the folder, so the result comes from the disk and not from the
    // screen's own list.
    const album::Listing listing = album::Album(folder().string()).list();
    ASSERT_EQ(listing.looks.size(), 1u) << "a failed capture keeps nothing";
}

}  // namespace
