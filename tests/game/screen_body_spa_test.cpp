// The body spa: its first look, the trickle, picking up and putting back, the five
// treatments and their thresholds, the page arrows, and a finger the system cancels.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "activities/body_spa/spa_view.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/random.h"
#include "engine/core/scene/particles.h"
#include "screen_fixture.h"

namespace {

using ze::Vec2;


// Where the pieces stand, in design points.
const Vec2 kTool[10] = {{},         {214, 63}, {447, 73},  {585, 162}, {244, 83},
                        {530, 168}, {242, 60}, {509, 75},  {246, 110}, {534, 167}};
// Numbered like the pictures, from 1, so entry 0 is only filler. Entry 2, the towel, is empty
// because it has no fixed home: it waits at a parking point that parked() recognises.
const Vec2 kUseTool[8] = {{}, {204, 89}, {}, {247, 90}, {265, 112}, {506, 76}, {464, 76}, {556, 76}};
const Vec2 kPimple[7] = {{}, {347, 477}, {464, 446}, {496, 376}, {386, 339}, {421, 302}, {499, 248}};
const Vec2 kIndicator[4] = {{}, {442, 448}, {442, 352}, {442, 268}};
const Vec2 kDrop[27] = {{},         {355, 506}, {438, 537}, {539, 515}, {497, 470}, {558, 486}, {399, 441},
                        {331, 457}, {378, 422}, {463, 405}, {530, 394}, {539, 342}, {591, 410}, {292, 468},
                        {321, 363}, {374, 336}, {439, 317}, {512, 295}, {444, 253}, {503, 228}, {330, 234},
                        {410, 380}, {438, 443}, {490, 356}, {387, 259}, {403, 212}, {320, 278}};
const Vec2 kNext{708, 60};
const Vec2 kPrev{60, 60};
// Finger points that put each tool's working area on the cream (its box is centred on (441, 416)).
const Vec2 kCreamFinger1{441, 266};   // brush of tool 1: probe 150 above the finger
// The sum behind it: 351 + 90 = 441 and 296 + 120 = 416, the centre of the cream. If a tool's
// offset to its probe changes, its finger point has to change with it.
const Vec2 kCreamFinger48{351, 296};  // tilted brushes of tools 4 and 8: probe at (+90, +120)
// 566 - 125 = 441 and 415 + 1 = 416, so the water falls on the centre of the cream.
const Vec2 kShowerFinger{566, 415};   // showers: probe at (-125, +1)
const Vec2 kNowhere{384, 760};        // on her hair: no tool works there

std::string fileOf(const char* stem, int n) { return std::string(stem) + std::to_string(n) + ".png"; }
// The tolerance holds for each axis by itself, not for the distance between the points.
bool near(Vec2 a, Vec2 b, float tolerance = 0.01f) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}
std::string text(Vec2 p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }
// Parking points differ from piece to piece, so tests can only ask for the range: 9000 up to but
// not including 10000 on both axes, far outside the 768-wide page.
bool parked(Vec2 p) { return p.x >= 9000 && p.x < 10000 && p.y >= 9000 && p.y < 10000; }

// Drives the screen in two ways: down, move and up hand touches straight to the dispatcher, while
// play runs script lines such as taps, waits and the back key. Pieces are looked up anew at each
// call by picture file and, where several share a picture, by draw order, flip or position in the
// tree.
class BodySpaTest : public ScreenTest {
protected:
    // The trace is cleared last, so counts in a test begin with the screen already shown and leave
    // out what launching and entering wrote.
    void openSpa() {
        launch();
        showScene(spa_view::createScene());
        ASSERT_NE(spa(), nullptr);
        clearTrace();
    }
    spa_view* spa() const { return dynamic_cast<spa_view*>(screenLayer()); }

    // All sprites of a file, in the order the screen made them.
    std::vector<ze::Sprite*> spritesOf(const std::string& file) const {
        std::vector<ze::Sprite*> found;
        collect(spa(), file, found);
        return found;
    }
    // Depth first, a node before its children and siblings in the order of children(). The
    // numbered look-ups below depend on this order: the n-th sprite found is taken as drop, pimple
    // or marker n.
    static void collect(ze::Node* node, const std::string& file, std::vector<ze::Sprite*>& out) {
        if (node == nullptr) return;
        auto* sprite = dynamic_cast<ze::Sprite*>(node);
        if (sprite != nullptr && sprite->file() == file) out.push_back(sprite);
        for (ze::Node* child : node->children()) collect(child, file, out);
    }
    ze::Sprite* tool(int i) const { return spriteOf(fileOf("Spa_tool_", i)); }
    ze::Sprite* useTool(int j) const { return spriteOf(fileOf("spa_use_tool_", j)); }
    // i counts from 1, as in kDrop. A missing sprite makes at() throw, which fails the test here
    // instead of handing back a wrong drop.
    ze::Sprite* drop(int i) const { return spritesOf("WaterDrop.png").at(static_cast<size_t>(i - 1)); }
    ze::Sprite* pimple(int i) const { return spritesOf("pimple.png").at(static_cast<size_t>(i - 1)); }
    ze::Sprite* indicator(int k) const { return spritesOf("indicator.png").at(static_cast<size_t>(k - 1)); }
    // Tells apart sprites that share a picture, such as the arrows and the probe. The exact
    // comparison is sound because the draw orders asked for are whole numbers, which a float holds
    // exactly.
    ze::Sprite* byGlobalZ(const std::string& file, float z) const {
        for (ze::Sprite* s : spritesOf(file))
            if (s->globalZOrder() == z) return s;
        return nullptr;
    }
    // The cream is one layer that changes its picture with the applicator, so each of the three
    // files is tried at draw order 30. Fetch it again after a pick-up instead of assuming which
    // file it shows.
    ze::Sprite* overlay() const {
        for (const char* f : {"spa_mas1.png", "spa_mas2.png", "spa_mask.png"})
            if (ze::Sprite* s = byGlobalZ(f, 30)) return s;
        return nullptr;
    }
    ze::Sprite* probe() const { return byGlobalZ("LevelDone_next.png", -300); }
    // Both arrows use one picture and the previous one is mirrored. The flip must differ from the
    // argument: next = true finds the unflipped sprite, next = false the flipped one.
    ze::Sprite* arrow(bool next) const {
        for (ze::Sprite* s : spritesOf("LevelDone_next.png"))
            if (s->globalZOrder() == 300 && s->isFlippedX() != next) return s;
        return nullptr;
    }
    ze::ParticleSystem* shower() const { return emitterOf("shower.plist", 0); }
    // Tool, then its page, then the node that carries all pages; turning a page moves this last
    // one sideways by 768.
    ze::Node* holder() const { return tool(1)->parent()->parent(); }

    // Fingers, in design points; a move first lets one frame pass.
    static ze::Vec2 view(Vec2 design) { return ze::Engine::get().director().view()->designToView(design); }
    // No frame passes here, unlike in move(), so a check straight after it sees what the touch
    // itself did before any action has run.
    void down(Vec2 p, int id = 0) { ze::Engine::get().director().eventDispatcher().touchDown(id, view(p)); }
    void move(Vec2 p, int id = 0) {
        frames(1);
        ze::Engine::get().director().eventDispatcher().touchMove(id, view(p));
    }
    void up(Vec2 p, int id = 0) { ze::Engine::get().director().eventDispatcher().touchUp(id, view(p)); }
    // n move events in small steps around p (each one is a treatment step).
    void rubAt(Vec2 p, int n, int id = 0) {
        for (int k = 0; k < n; ++k) move({p.x + static_cast<float>(k % 2 ? 3 : -3), p.y}, id);
    }
    // Picks the tool up, carries it to p and works there n times; the finger stays down.
    void holdAt(Vec2 pick, Vec2 p, int n) {
        down(pick);
        move(p);
        rubAt(p, n);
    }
    // 0.6 s outlasts the page scroll. A shorter wait could let the next press fall into the
    // scroll, where it is ignored.
    void tapAndWait(Vec2 p) { play("tap " + std::to_string(p.x) + " " + std::to_string(p.y) + "\nwait 0.6"); }
    void turnPages(int n) {
        for (int k = 0; k < n; ++k) tapAndWait(kNext);
    }
    // Cream 1 fully on (tag 10, opacity 255), finger lifted.
    void applyCream(int toolNumber, Vec2 finger) {
        holdAt(kTool[toolNumber], finger, 40);
        up(finger);
        play("wait 0.3");
    }
    // Counts the drops at exactly the given opacity, whatever that is: opaqueDrops(0) counts the
    // drops that cannot be seen.
    int opaqueDrops(uint8_t opacity) const {
        int n = 0;
        for (int i = 1; i <= 26; ++i) n += drop(i)->opacity() == opacity ? 1 : 0;
        return n;
    }
};

// --- first look ----------------------------------------------------------------------

TEST_F(BodySpaTest, FreshScreenStandsWhereItsTableSays) {
    openSpa();
    struct Row {
        const char* name;
        ze::Node* node;
        Vec2 at;
        // A negative scale means that the scale is not checked. The markers use it, because they
        // pulse all the time and have no fixed size.
        float scale, globalZ;
        int opacity;
        bool visible;
    };
    std::vector<Row> rows = {
        {"background", spriteOf("spa_bg.png"), {384, 512}, 1, 0, 255, true},
        {"girl", spriteOf("spa_girl.png"), {394, 442}, 1, 0, 255, true},
        {"closed eye (blinking from the start)", spriteOf("spa_girl_eye.png"), {311, 707}, 1, 0, 255, true},
        {"cloth", spriteOf("spa_cloth.png"), {398, 95}, 1, 0, 255, true},
        {"sore patch", spriteOf("back_problem.png"), {453, 383}, 1, 0, 255, true},
        {"spots", spriteOf("back_problem1.png"), {438, 441}, 1, 0, 255, true},
        {"panel", spriteOf("Face_spa_Panal.png"), {384, -10}, 1, 20, 255, true},
        {"next arrow", arrow(true), kNext, 1, 300, 255, true},
        {"previous arrow", arrow(false), kPrev, 1, 300, 150, true},
        {"cream", overlay(), {441, 416}, 1, 30, 0, true},
        {"probe", probe(), {708, 60}, 0.8f, -300, 255, true},
        {"sparkle", emitterOf("New_Event_Complete.plist", 100), {432, 389}, 1, 100, 255, true},
        {"pop", emitterOf("pimple.plist", 100), {365, 555}, 1, 100, 255, true},
    };
    // Opacity 254 instead of 255 sets apart the tools that are not on the page shown. The eye
    // cannot see the difference, but the tests can: on page 1 only tools 1 to 3 have 255.
    for (int i = 1; i <= 9; ++i)
        rows.push_back({"tool", tool(i), kTool[i], 1, 250, i <= 3 ? 255 : 254, true});
    // Number 2 is left out because the towel starts at a parking point, which cannot be listed; it
    // is checked separately below.
    for (int j : {1, 3, 4, 5, 6, 7}) rows.push_back({"use-tool", useTool(j), kUseTool[j], 1, 299, 255, true});
    for (int i = 1; i <= 6; ++i) rows.push_back({"pimple", pimple(i), kPimple[i], 1, 0, 255, true});
    for (int i = 1; i <= 26; ++i) rows.push_back({"drop", drop(i), kDrop[i], 1, 90, 0, true});
    for (int k = 1; k <= 3; ++k) rows.push_back({"marker", indicator(k), kIndicator[k], -1, 90, 255, false});
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name + text(r.at));
        ASSERT_NE(r.node, nullptr);
        EXPECT_EQ(r.node->position(), r.at);
        if (r.scale > 0) {
            EXPECT_FLOAT_EQ(r.node->scaleX(), r.scale);
        }
        EXPECT_EQ(r.node->globalZOrder(), r.globalZ);
        EXPECT_EQ(r.node->opacity(), r.opacity);
        EXPECT_EQ(r.node->isVisible(), r.visible);
    }
    EXPECT_EQ(spriteOf("Face_spa_Panal.png")->anchorPoint(), Vec2(0.5f, 0));
    EXPECT_TRUE(arrow(false)->isFlippedX());
    EXPECT_LT(probe()->globalZOrder(), spriteOf("spa_bg.png")->globalZOrder()) << "drawn beneath the background";
    EXPECT_FALSE(emitterOf("New_Event_Complete.plist", 100)->isActive());
    EXPECT_FALSE(emitterOf("pimple.plist", 100)->isActive());
    // Tools lie on their pages; page i stands 768 (i - 1) to the right, one unit up.
    for (int i = 1; i <= 9; ++i) {
        // Pages hold tools 1 to 3, 4 and 5, 6 and 7, 8 and 9. Tool 6 is therefore on page 3, whose
        // node stands at (1536, 1), and the tool's own position is measured from there.
        const int page = (i <= 3) ? 1 : (i <= 5) ? 2 : (i <= 7) ? 3 : 4;
        EXPECT_EQ(tool(i)->parent()->position(), Vec2(768.0f * static_cast<float>(page - 1), 1)) << "tool " << i;
        EXPECT_EQ(tool(i)->parent()->globalZOrder(), 30);
    }
    EXPECT_EQ(useTool(5)->parent(), tool(7)->parent()) << "the stones lie on page 3";
    // Far away until used, a fresh point for each.
    EXPECT_TRUE(parked(useTool(2)->position())) << text(useTool(2)->position());
    EXPECT_TRUE(parked(shower()->position())) << text(shower()->position());
    EXPECT_TRUE(shower()->isActive());
    EXPECT_EQ(shower()->globalZOrder(), 49);
    EXPECT_EQ(spa()->pageIndex(), 0);
    // One single layer has to match in name, place and draw order together, so another layer that
    // agrees in only some of them does not satisfy this.
    ASSERT_NE(findNode([](ze::Node* n) {
                  auto* l = dynamic_cast<ze::Layer*>(n);
                  return l != nullptr && l->screenName() == "SettingPanel" && l->position() == Vec2(-320, 450) &&
                         l->localZOrder() == 100;
              }),
              nullptr);
}

TEST_F(BodySpaTest, EyeBlinksAFifthOfASecondEveryTwoPointTwoAndMarkersPulse) {
    openSpa();
    std::vector<int> shownFrames;
    // Both start beyond the other end of the expected range, so the first sample replaces them and
    // neither can pass without a real measurement.
    float smallest = 1, largest = 0;
    for (int f = 0; f < 300; ++f) {
        frames(1);
        if (spriteOf("spa_girl_eye.png")->isVisible()) shownFrames.push_back(f);
        smallest = std::min(smallest, indicator(2)->scaleX());
        largest = std::max(largest, indicator(2)->scaleX());
    }
    ASSERT_FALSE(shownFrames.empty());
    // Runs of shown frames: each 12 frames (0.2 s) long, starting 132 frames (2.2 s) apart.
    std::vector<std::pair<int, int>> runs;
    for (int f : shownFrames) {
        // A frame that directly follows the last one lengthens the current run; after a gap a new
        // run begins. Frames 0 to 11 and 132 to 143, for example, would become two pairs.
        if (runs.empty() || f != runs.back().second + 1) runs.push_back({f, f});
        else runs.back().second = f;
    }
    // The first blink began with the screen (its start lies before the first sample).
    ASSERT_EQ(runs.size(), 3u);
    // Only the start of the first run is checked, not its length, since part of that blink passed
    // before sampling began. The later two lie wholly inside the 300 frames and are measured in
    // full.
    EXPECT_EQ(runs[0].first, 0);
    EXPECT_EQ(runs[1].second - runs[1].first + 1, 12);
    EXPECT_EQ(runs[2].second - runs[2].first + 1, 12);
    EXPECT_EQ(runs[2].first - runs[1].first, 132);
    EXPECT_EQ(runs[1].first - runs[0].second - 1, 120) << "2 s closed-eye pause";
    EXPECT_NEAR(smallest, 0.4, 0.01);
    EXPECT_NEAR(largest, 0.5, 0.01);
}

TEST_F(BodySpaTest, TrickleMovesOnlyTheFirst25DropsTwentyUnitsDownAndBack) {
    // Seeded, so the 200 draws are always the same ones: unseeded, a drop left out of
    // 200 draws now and then (about one run in 150) would fail the test by chance.
    ze::seedRandom(11);
    struct Unseed {
        // A destructor does this so that the seed is also dropped when an ASSERT leaves the test
        // early; otherwise later tests in the same process would run on fixed numbers.
        ~Unseed() { ze::unseedRandom(); }
    } unseed;
    openSpa();
    std::map<int, float> deepest;  // drop -> largest dip below its home
    const std::vector<ze::Sprite*> drops = spritesOf("WaterDrop.png");
    ASSERT_EQ(drops.size(), 26u);
    // 4800 frames are 80 s, which at 200 draws makes one draw every 0.4 s.
    for (int f = 0; f < 60 * 80; ++f) {
        frames(1);
        for (int i = 1; i <= 26; ++i) {
            const Vec2 p = drops[static_cast<size_t>(i - 1)]->position();
            EXPECT_EQ(p.x, kDrop[i].x) << "drop " << i;
            const float dip = kDrop[i].y - p.y;
            // The margin keeps float rounding from counting as a dip. An entry is made only inside
            // this branch, which is why the absence of key 26 later proves that the last drop
            // stayed still.
            if (dip > 0.001f) deepest[i] = std::max(deepest[i], dip);
            ASSERT_LE(dip, 20.001f) << "drop " << i;
        }
    }
    EXPECT_EQ(deepest.count(26), 0u) << "the last drop never trickles";
    // More than 18 is asked for, not the full 20, because positions are sampled once a frame and
    // the lowest point can fall between two samples.
    for (int i = 1; i <= 25; ++i) EXPECT_GT(deepest[i], 18) << "drop " << i << " in 200 draws";
    EXPECT_EQ(opaqueDrops(0), 26) << "the trickle changes no opacity";
}

// --- pick-up, carrying and putting back ------------------------------------------------

TEST_F(BodySpaTest, PickUpTakesTheShownPagesToolAndAStoneOverTheTray) {
    struct Case {
        const char* name;
        int page;
        Vec2 touch;
        std::string carried;  // empty: nothing moves
        Vec2 offset;
    };
    // Several touches lie over more than one thing. (464, 76) is the towels on page 1 but stone 6
    // on page 3, and (530, 76) lies between stone 5 at 506 and stone 7 at 556, where the later one
    // wins. The offset is where the carried piece stands relative to the finger.
    const Case cases[] = {
        {"soap jar: its brush", 1, kTool[1], "spa_use_tool_1.png", {0, 50}},
        {"towels over page 3's stone: the towel", 1, kUseTool[6], "spa_use_tool_2.png", {0, 50}},
        {"pink shower", 1, kTool[3], "Spa_tool_3.png", {-1, 100}},
        {"page 1's shower from page 2", 2, {610, 230}, "", {}},
        {"scrub jar: its tilted brush", 2, kTool[4], "spa_use_tool_3.png", {50, 50}},
        {"cotton bud", 3, kTool[6], "Spa_tool_6.png", {0, 0}},
        {"tray beside the stones", 3, {420, 60}, "", {}},
        {"stone over the tray", 3, kUseTool[6], "spa_use_tool_6.png", {0, 50}},
        {"where two stones lie, the later", 3, {530, 76}, "spa_use_tool_7.png", {0, 50}},
        {"mud jar: its brush", 4, kTool[8], "spa_use_tool_4.png", {50, 50}},
        {"mint shower", 4, kTool[9], "Spa_tool_9.png", {-1, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        openSpa();
        turnPages(c.page - 1);
        // Taken after the page turn, so that whatever the turn itself moves is not mistaken for
        // the effect of the touch.
        std::map<ze::Node*, Vec2> before;
        for (int i = 1; i <= 9; ++i) before[tool(i)] = tool(i)->position();
        for (int j = 1; j <= 7; ++j) before[useTool(j)] = useTool(j)->position();
        const Vec2 to{300, 640};
        down(c.touch);
        move(to);
        // Every tool and use-tool is checked, not only the expected one, so a touch that drags a
        // second piece along fails. An empty name matches no sprite, and then all of them must
        // stay.
        for (auto& [node, was] : before) {
            auto* sprite = static_cast<ze::Sprite*>(node);
            if (sprite->file() == c.carried) {
                // With the finger at (300, 640) the soap brush must stand at (300, 690), and the
                // tilted scrub brush at (350, 690).
                EXPECT_EQ(node->position(), to + c.offset) << sprite->file();
            } else {
                EXPECT_EQ(node->position(), was) << sprite->file() << " should stay";
            }
        }
        up(to);
    }
}

TEST_F(BodySpaTest, OnlyTheLastTouchOfAnEventCounts) {
    const Vec2 empty{384, 700};
    struct Case {
        const char* name;
        Vec2 first, second;
        Vec2 brushAt;  // where the soap brush is after the first finger moves to (300, 640)
    };
    // Finger 1 makes the move, yet the brush goes to finger 2 in both cases: (384, 750) over the
    // empty spot, or (214, 113) over the jar. The place finger 1 moved to, (300, 640), plays no
    // part.
    const Case cases[] = {
        {"jar, then an empty spot: the brush follows the idle finger", kTool[1], empty, empty + Vec2{0, 50}},
        {"empty spot, then the jar: picked by the second", empty, kTool[1], kTool[1] + Vec2{0, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        openSpa();
        down(c.first, 1);
        down(c.second, 2);
        move({300, 640}, 1);
        EXPECT_EQ(useTool(1)->position(), c.brushAt);
        up({300, 640}, 1);
        up(c.second, 2);
    }
}

TEST_F(BodySpaTest, AShowerSlidingHomeCannotBePickedUpUntilItArrives) {
    openSpa();
    down(kTool[3]);
    move({300, 500});
    up({300, 500});
    // Drops the sound of the first pick-up, so the counts below belong to the later touches alone.
    clearTrace();
    play("wait 0.1");
    down(kTool[3]);
    up(kTool[3]);
    EXPECT_EQ(countText(kShower), 0) << "still on its way";
    // Together with the 0.1 s before, this makes 0.25 s, by which time the slide is over and the
    // same touch takes the shower again.
    play("wait 0.15");
    EXPECT_EQ(tool(3)->position(), kTool[3]);
    down(kTool[3]);
    EXPECT_EQ(countText(kShower), 1);
    up(kTool[3]);
}

TEST_F(BodySpaTest, ReleaseSendsEachPieceBackAndStopsSoundsForCreamsAndShowers) {
    struct Case {
        int page;
        Vec2 pick;
        std::string piece;
        Vec2 home;  // {0, 0}: a parking point
        bool stopsSounds;
    };
    const Case cases[] = {
        {1, kTool[1], "spa_use_tool_1.png", kUseTool[1], true}, {1, kTool[2], "spa_use_tool_2.png", {}, false},
        {1, kTool[3], "Spa_tool_3.png", kTool[3], true},        {2, kTool[4], "spa_use_tool_3.png", kUseTool[3], true},
        {2, kTool[5], "Spa_tool_5.png", kTool[5], true},        {3, kTool[6], "Spa_tool_6.png", kTool[6], false},
        {3, kUseTool[5], "spa_use_tool_5.png", kUseTool[5], false},
        {3, kUseTool[6], "spa_use_tool_6.png", kUseTool[6], false},
        {3, kUseTool[7], "spa_use_tool_7.png", kUseTool[7], false},
        {4, kTool[8], "spa_use_tool_4.png", kUseTool[4], true}, {4, kTool[9], "Spa_tool_9.png", kTool[9], true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        restart();
        openSpa();
        turnPages(c.page - 1);
        clearTrace();
        ze::Sprite* piece = spriteOf(c.piece);
        down(c.pick);
        move({150, 700});
        const Vec2 carried = piece->position();
        up({150, 700});
        // Checked before any frame passes: the sound has to stop with the lift itself, not when
        // the piece arrives. Towel, cotton bud and stones must not ask for a stop.
        EXPECT_EQ(countText(kStop), c.stopsSounds ? 1 : 0);
        play("wait 0.1");
        // 0.1 s into the slide the piece is more than 1 unit from both ends on some axis, which
        // shows that it travels and does not jump. At 0.25 s it has arrived.
        EXPECT_FALSE(near(piece->position(), carried, 1) || near(piece->position(), c.home, 1)) << "on its way";
        play("wait 0.15");
        if (c.home == Vec2{}) {
            EXPECT_TRUE(parked(piece->position())) << text(piece->position());
        } else {
            EXPECT_EQ(piece->position(), c.home);
        }
        // Leaves just the three showers: the cotton bud shares the file prefix but stops no sound,
        // and the brushes stop sounds but have another prefix. Their water must be parked again
        // along with the tool.
        if (c.piece.rfind("Spa_tool_", 0) == 0 && c.stopsSounds) {
            EXPECT_TRUE(parked(shower()->position()));
        }
    }
}

TEST_F(BodySpaTest, ACancelledFingerEndsLikeALiftedOne) {
    enum class Way { Cancelled, BackKey };
    for (Way way : {Way::Cancelled, Way::BackKey}) {
        SCOPED_TRACE(way == Way::Cancelled ? "cancelled" : "back key");
        restart();
        openSpa();
        ze::Sprite* pinkShower = tool(3);
        play("wait 1.1");      // the panel takes the back key from 1 s on
        down(kTool[3]);
        move({300, 500});
        ASSERT_EQ(countText(kShower), 1);
        if (way == Way::Cancelled) {
            ze::Engine::get().director().eventDispatcher().touchCancelAll();
        } else {
            play("back");
        }
        play("wait 0.05");
        EXPECT_EQ(countText(kStop), 1) << "the shower sound stops";
        play("wait 0.2");
        EXPECT_EQ(pinkShower->position(), kTool[3]) << "slid home";
        // Only the cancelled touch leaves the screen in use, so only there is it tested that
        // further moves of the same finger carry nothing.
        if (way == Way::Cancelled) {
            EXPECT_TRUE(parked(shower()->position()));
            clearTrace();
            move({320, 520});
            EXPECT_EQ(pinkShower->position(), kTool[3]) << "nothing is held any more";
        }
    }
}

// A second finger that takes another piece puts the held one back first: the shower's
// water and its looping sound do not go on with nobody holding it.
TEST_F(BodySpaTest, ASecondFingerTakingAToolPutsTheHeldOneBack) {
    openSpa();
    down(kTool[3]);
    move({300, 500});
    ASSERT_EQ(countText(kShower), 1);
    // The first finger is still down here; nothing but the second pick-up can send the shower home
    // and stop its sound.
    down(kTool[1], 1);
    play("wait 0.25");
    EXPECT_EQ(countText(kStop), 1) << "the shower sound stops";
    EXPECT_EQ(tool(3)->position(), kTool[3]) << "the shower is home";
    EXPECT_TRUE(parked(shower()->position()));
    // The soap brush is the piece in hand now.
    const Vec2 from = useTool(1)->position();
    move({320, 620}, 1);
    EXPECT_NE(useTool(1)->position(), from);
    up({320, 620}, 1);
    up({300, 500});
}

// --- treatments ------------------------------------------------------------------------

TEST_F(BodySpaTest, EachApplicatorPaintsItsCreamInStepsOf25AndFinishesOnce) {
    struct Case {
        int tool, page;
        Vec2 finger;
        std::string cream;
    };
    const Case cases[] = {{1, 1, kCreamFinger1, "spa_mas2.png"},
                          {4, 2, kCreamFinger48, "spa_mas1.png"},
                          {8, 4, kCreamFinger48, "spa_mask.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cream);
        restart();
        openSpa();
        turnPages(c.page - 1);
        clearTrace();
        down(kTool[c.tool]);
        // The cream takes the picture of its applicator at the touch itself, before anything is
        // painted.
        EXPECT_EQ(overlay()->file(), c.cream);
        move(kNowhere);
        EXPECT_EQ(countText(kRub), 0) << "off the back nothing happens";
        move(c.finger);
        EXPECT_EQ(countText(kRub), 1);
        // Four frames are about 0.067 s, just past the 0.05 s fade, so the opacity has settled on
        // the value of one step.
        frames(4);
        EXPECT_EQ(overlay()->opacity(), 25) << "one step, faded in over 0.05 s";
        rubAt(c.finger, 40);
        EXPECT_EQ(overlay()->opacity(), 255);
        // Tag 10 marks a cream that is fully on. The rinse looks for it and replaces it with 100,
        // and it outlives a page turn although the opacity does not.
        EXPECT_EQ(overlay()->tag(), 10);
        EXPECT_EQ(countText(kSparkle), 1) << "finished once";
        const std::vector<std::string> rubs = linesStarting(kRub);
        ASSERT_GE(rubs.size(), 1u);
        // std::stod reads the number each trace line begins with, taken as its time in seconds.
        // The limit is a little under 0.5 to allow for rounding.
        for (size_t k = 1; k < rubs.size(); ++k)
            EXPECT_GE(std::stod(rubs[k]) - std::stod(rubs[k - 1]), 0.499) << "one rub sound per half second";
        up(c.finger);
        EXPECT_EQ(countText(kStop), 1);
    }
}

TEST_F(BodySpaTest, FirstShowerBringsOutDropsThatDryOnlyAfterFreshCream) {
    struct Case {
        const char* name;
        bool pageTurnBetween;  // cream on, then away to page 2 and back: only the tag stays
    };
    for (const Case& c : {Case{"rinsed right after the cream", false}, Case{"rinsed after a page turn", true}}) {
        SCOPED_TRACE(c.name);
        restart();
        openSpa();
        applyCream(1, kCreamFinger1);
        if (c.pageTurnBetween) {
            turnPages(1);
            tapAndWait(kPrev);
            EXPECT_EQ(overlay()->opacity(), 0);
            EXPECT_EQ(overlay()->tag(), 10);
        }
        clearTrace();
        down(kTool[3]);
        move(kShowerFinger);
        // After a page turn the cream is already at opacity 0, so the single move above finishes
        // the rinse. Without the turn there is 255 to wash off: one step leaves 230, and the
        // rubbing does the rest.
        if (!c.pageTurnBetween) {
            frames(4);
            EXPECT_EQ(overlay()->opacity(), 230);
            EXPECT_EQ(opaqueDrops(15), 26) << "drops come out in steps of 15";
            rubAt(kShowerFinger, 40);
        }
        EXPECT_EQ(overlay()->opacity(), 0);
        EXPECT_EQ(overlay()->tag(), 100);
        EXPECT_EQ(countText(kSparkle), 1);
        // After a page turn a single overlap takes the drops from 0 to 255, so it is the finish
        // that shows them fully and not the steps of 15.
        EXPECT_EQ(opaqueDrops(255), 26) << "all drops show when the rinse finishes";
        up(kShowerFinger);
        play("wait 0.3");
        // The towel over drop 7: it dries only drops the rinse made wipeable.
        down(kTool[2]);
        // The finger is 100 below the drop and the towel is carried 50 above the finger. For drop
        // 7 at (331, 457) that puts the finger at (331, 357) and the towel at (331, 407).
        move(kDrop[7] - Vec2{0, 100});
        rubAt(kDrop[7] - Vec2{0, 100}, 40);
        // A rinse that finished at once leaves drops that look the same but do not dry: they stay
        // at 255 however long the towel rubs.
        EXPECT_EQ(drop(7)->opacity(), c.pageTurnBetween ? 255 : 0);
        up(kDrop[7] - Vec2{0, 100});
    }
}

TEST_F(BodySpaTest, DryingFinishesPast17WipedDropsAndTheCountNeverResets) {
    openSpa();
    applyCream(1, kCreamFinger1);
    holdAt(kTool[3], kShowerFinger, 40);
    up(kShowerFinger);
    play("wait 0.3");
    // The drops are wipeable now. Leave one drop at a time nearly dry, so each towel
    // step wipes exactly one and the count is known.
    for (int i = 1; i <= 26; ++i) drop(i)->setOpacity(0);
    clearTrace();
    down(kTool[2]);
    for (int i = 1; i <= 18; ++i) {
        SCOPED_TRACE(i);
        // 20 is little enough for one towel step to bring it to 0, while the other drops are
        // already at 0 and add nothing to the count.
        drop(i)->setOpacity(20);
        move(kDrop[i] - Vec2{0, 100});
        EXPECT_EQ(drop(i)->opacity(), 0);
        EXPECT_EQ(countText(kSparkle), i <= 17 ? 0 : 1) << "done once more than 17 drops are wiped";
    }
    // The finish hides all 26 drops, including the eight that this loop never wiped.
    for (int i = 1; i <= 26; ++i) EXPECT_FALSE(drop(i)->isVisible());
    up(kDrop[18]);
    // Cream and rinse again: the count is past 17 already, so the first drying step finishes.
    applyCream(1, kCreamFinger1);
    holdAt(kTool[3], kShowerFinger, 40);
    up(kShowerFinger);
    play("wait 0.3");
    clearTrace();
    down(kTool[2]);
    // No drop is near this point, so the finish that follows can come only from the count kept
    // from the first round.
    move(kNowhere);
    EXPECT_EQ(countText(kSparkle), 1);
    up(kNowhere);
}

TEST_F(BodySpaTest, PoppingEveryPimpleBurstsEachAndFinishesOnce) {
    openSpa();
    turnPages(2);
    clearTrace();
    ze::ParticleSystem* burst = emitterOf("pimple.plist", 100);
    down(kTool[6]);
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        // The working end of the bud lies 105 left of the finger and 1 above it, so for pimple 1
        // at (347, 477) the finger goes to (452, 476).
        move(kPimple[i] + Vec2{105, -1});
        EXPECT_EQ(pimple(i)->tag(), 10);
        EXPECT_EQ(pimple(i)->opacity(), 0);
        EXPECT_EQ(burst->position(), kPimple[i]);
        EXPECT_TRUE(burst->isActive());
        // Pop and finish share one sound, so the sixth pimple adds two: six pops and one finish
        // make 7.
        EXPECT_EQ(countText(kSparkle), i == 6 ? 7 : i) << "one pop sound each, the finish after the sixth";
    }
    for (int i = 1; i <= 6; ++i) move(kPimple[i] + Vec2{105, -1});
    EXPECT_EQ(countText(kSparkle), 7) << "popped pimples stay popped";
    up(kPimple[6]);
}

TEST_F(BodySpaTest, ThreeStonesOnTheMarkersTakeTheSorePatchAwayEvenAfterAPageTurn) {
    openSpa();
    turnPages(2);
    clearTrace();
    // Stone 6 onto marker 1, coming from the side; the rest of that touch leaves it there.
    down(kUseTool[6]);
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(indicator(k)->isVisible()) << "markers show while a stone is held";
    // A held stone stands 50 above the finger, so a finger at height 398 carries it at 448, level
    // with marker 1. This first move stays well to the right, and the next one slides the stone
    // onto the marker.
    move({640, 398});
    move({442, 398});
    EXPECT_EQ(countText("log paint_int:1"), 1);
    EXPECT_EQ(useTool(6)->position(), kIndicator[1]);
    EXPECT_FALSE(indicator(1)->isVisible());
    EXPECT_EQ(indicator(1)->tag(), 10);
    // The one line comes from the sideways move before it.
    EXPECT_TRUE(linesStarting("log x=").size() == 1u) << "no position line for the placing move";
    // Placing the stone ends its hold on the finger: the same touch moves on and lifts elsewhere,
    // and the stone neither follows nor slides back to the tray.
    move({200, 600});
    up({200, 600});
    play("wait 0.3");
    EXPECT_EQ(useTool(6)->position(), kIndicator[1]) << "neither moved nor sent back";
    play("wait 0.2");
    EXPECT_NEAR(useTool(6)->rotation(), -10, 0.5) << "rocking";
    play("wait 0.5");
    EXPECT_NEAR(useTool(6)->rotation(), 0, 0.5);
    // A placed stone can be taken again and counts again on a free marker.
    down(kIndicator[1]);
    move({640, 302});
    move({442, 302});
    EXPECT_EQ(countText("log paint_int:2"), 1);
    EXPECT_EQ(useTool(6)->position(), kIndicator[2]);
    up({442, 302});
    down(kUseTool[7]);
    move({640, 218});
    move({442, 218});
    EXPECT_EQ(countText("log paint_int:3"), 1);
    up({442, 218});
    turnPages(1);  // the timer still runs on the next page
    clearTrace();
    // The page turn has already used about 0.6 s, so the patch is still there at roughly 1.45 s
    // after the third placing and gone at roughly 1.55 s. Changing the wait in tapAndWait shifts
    // this window.
    play("wait 0.85");
    EXPECT_TRUE(spriteOf("back_problem.png")->isVisible());
    play("wait 0.1");
    EXPECT_FALSE(spriteOf("back_problem.png")->isVisible());
    EXPECT_EQ(countText(kSparkle), 1);
    // Stone 5 is sent away too, although it was never placed.
    for (int j = 5; j <= 7; ++j) EXPECT_TRUE(parked(useTool(j)->position())) << j;
    // A page turn brings them back to the tray, still rocking; filled markers stay filled.
    tapAndWait(kPrev);
    for (int j = 5; j <= 7; ++j) EXPECT_EQ(useTool(j)->position(), kUseTool[j]) << j;
    EXPECT_GT(useTool(6)->numberOfRunningActions(), 0u);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(indicator(k)->tag(), 10);
        EXPECT_FALSE(indicator(k)->isVisible());
    }
}

TEST_F(BodySpaTest, PageTwoRinseWashesTheSpotsAndAKeptTagRinsesAtOnceAfterATurn) {
    openSpa();
    applyCream(1, kCreamFinger1);  // the soap on page 1, not rinsed
    turnPages(1);
    EXPECT_EQ(overlay()->opacity(), 0);
    clearTrace();
    down(kTool[5]);
    move(kShowerFinger);
    // The kept tag does not say which page's cream it came from: soap from page 1 is rinsed by the
    // shower of page 2, and with opacity already at 0 the first overlap completes it.
    EXPECT_EQ(overlay()->tag(), 100) << "rinsed at its first overlap";
    EXPECT_FALSE(spriteOf("back_problem1.png")->isVisible());
    EXPECT_EQ(countText(kSparkle), 1);
    up(kShowerFinger);
}

// --- pages -----------------------------------------------------------------------------

TEST_F(BodySpaTest, ArrowsTurnOnePageAtATimeAndRefuseAtTheEndsAndDuringTheScroll) {
    openSpa();
    const std::string prev = "tap " + std::to_string(kPrev.x) + " " + std::to_string(kPrev.y);
    const std::string next = "tap " + std::to_string(kNext.x) + " " + std::to_string(kNext.y);
    play(prev + "\nwait 0.6");
    EXPECT_EQ(spa()->pageIndex(), 0);
    EXPECT_EQ(holder()->position(), Vec2(0, 0));
    struct Step {
        int index;
        float holderX;
        int nextOpacity, prevOpacity;
        std::vector<int> usable;
    };
    const Step steps[] = {{1, -768, 255, 255, {4, 5}}, {2, -1536, 255, 255, {6, 7}}, {3, -2304, 150, 255, {8, 9}}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.index);
        // The second press comes 0.2 s into the scroll and must be lost, not queued: were it kept,
        // the index would be one too high at the end of this line.
        play(next + "\nwait 0.2\n" + next + "\nwait 0.4");
        EXPECT_EQ(spa()->pageIndex(), s.index) << "the second press during the scroll is ignored";
        // The carrier moves 768 to the left for each page, so index 2 stands at -1536.
        EXPECT_EQ(holder()->position(), Vec2(s.holderX, 0));
        EXPECT_EQ(arrow(true)->opacity(), s.nextOpacity);
        EXPECT_EQ(arrow(false)->opacity(), s.prevOpacity);
        for (int i = 1; i <= 9; ++i) {
            const bool usable = std::find(s.usable.begin(), s.usable.end(), i) != s.usable.end();
            EXPECT_EQ(tool(i)->opacity(), usable ? 255 : 254) << "tool " << i;
        }
    }
    // At the last page the arrow is dimmed to 150 but can still be pressed; the press must change
    // nothing.
    play(next + "\nwait 0.6");
    EXPECT_EQ(spa()->pageIndex(), 3);
    for (int k = 0; k < 3; ++k) play(prev + "\nwait 0.6");
    EXPECT_EQ(spa()->pageIndex(), 0);
    EXPECT_EQ(arrow(false)->opacity(), 150);
    EXPECT_EQ(holder()->position(), Vec2(0, 0));
}

TEST_F(BodySpaTest, APageTurnClearsCreamAndDropsButKeepsWhatLasts) {
    openSpa();
    applyCream(1, kCreamFinger1);
    // Only four moves fall on the cream, at 25 a step at most 100 of its 255, so the rinse cannot
    // finish and tag 10 stays.
    holdAt(kTool[3], kShowerFinger, 3);  // part-rinsed: the drops are out
    up(kShowerFinger);
    turnPages(2);
    down(kTool[6]);
    move(kPimple[1] + Vec2{105, -1});
    up(kPimple[1]);
    ASSERT_EQ(pimple(1)->tag(), 10);
    // On to page 4 and back to page 3: the popped pimple has to survive turns in both directions.
    turnPages(1);
    tapAndWait(kPrev);
    EXPECT_EQ(overlay()->opacity(), 0);
    EXPECT_EQ(opaqueDrops(0), 26);
    EXPECT_EQ(pimple(1)->opacity(), 0) << "a popped pimple stays gone";
    EXPECT_EQ(overlay()->tag(), 10) << "the soap was never rinsed off";
}

// --- leaving ---------------------------------------------------------------------------

// Pictures and the shower's water missing from the pack: each is reported once, the
// screen is built all the same, every tool and stone can be picked up and played over
// her back on every page, and the settings panel still leads out.
TEST_F(BodySpaTest, MissingPicturesAreReportedOnceAndThePanelStillLeadsOut) {
    const std::vector<std::string> missing{"spa_girl.png",   "Spa_tool_3.png", "spa_use_tool_1.png", "spa_use_tool_6.png",
                                           "WaterDrop.png",  "indicator.png",  "spa_mas1.png",       "LevelDone_next.png",
                                           "shower.plist"};
    usePackWithout(missing);
    launch();
    showScene(spa_view::createScene());
    ASSERT_NE(spa(), nullptr);
    for (int page = 1; page <= 4; ++page) {
        for (int i = 1; i <= 9; ++i) {
            SCOPED_TRACE("page " + std::to_string(page) + ", tool " + std::to_string(i));
            // Each of the nine places is tried on each page, also where that tool does not lie, so
            // touches that find nothing are covered together with those that pick something up.
            holdAt(kTool[i], kCreamFinger1, 6);
            for (const Vec2 p : {kShowerFinger, kCreamFinger48, kPimple[3], kIndicator[2]}) rubAt(p, 4);
            up(kNowhere);
        }
        for (int j = 5; j <= 7; ++j) {
            holdAt(kUseTool[j], kIndicator[j - 4], 2);
            // Stones 5 to 7 go with markers 1 to 3, hence j - 4.
            up(kIndicator[j - 4]);
        }
        play("wait 0.3");
        tapAndWait(kNext);
    }
    // Four presses of the next arrow lead only to index 3, because the one on the last page is
    // refused.
    EXPECT_EQ(spa()->pageIndex(), 3);
    // Exactly one report for each file, even for the water drop picture, which 26 sprites share.
    for (const std::string& file : missing) EXPECT_EQ(countText("asset missing \"" + file + "\""), 1) << file;
    leaveThroughPanel();
    EXPECT_EQ(scene()->screenName(), "Level_Screen");
}

TEST_F(BodySpaTest, NothingOfTheScreenRunsAfterItHasGone) {
    openSpa();
    turnPages(2);
    for (int j : {6, 5, 7}) {
        // Stone 6 goes to marker 1, stone 5 to marker 2 and stone 7 to marker 3. The finger stays
        // 50 below the marker because the stone is carried that much above it.
        const Vec2 target = kIndicator[j == 6 ? 1 : j == 5 ? 2 : 3];
        down(kUseTool[j]);
        move({640, target.y - 50});
        move({target.x, target.y - 50});
        up({target.x, target.y - 50});
    }
    ASSERT_EQ(countText("log paint_int:3"), 1);
    // 1.1 s is enough for the panel to take the back key but less than the roughly 1.5 s of the
    // stones' timer, so the timer is still pending when the screen is left. The 3 s that follow
    // would give it ample time to fire.
    play("wait 1.1\nback");
    clearTrace();
    play("wait 3");
    EXPECT_EQ(scene()->screenName(), "Level_Screen");
    EXPECT_EQ(countText(kSparkle), 0) << "the stones' timer died with the screen";
}

}  // namespace

// A finished step makes her smile, once per step.
TEST_F(BodySpaTest, AFinishedStepMakesHerSmile) {
    openSpa();
    clearTrace();
    applyCream(1, kCreamFinger1);
    EXPECT_EQ(countText(kSparkle), 1);
    // The rubbing goes on after the cream is complete, so a single line shows that further moves
    // do not repeat the smile.
    EXPECT_EQ(countText("girl smiles"), 1);
    EXPECT_NE(spriteOf("spa_girl_happy.png"), nullptr);
}
