// The face spa: its fresh look, the tool rack (pick-up, drag rows, release, hidden
// pages, cancelled fingers), every treatment, the pages and the celebration.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/routes.h"
#include "engine/core/app/engine.h"
#include "engine/core/scene/menu.h"
#include "face_spa_fixture.h"

namespace {

using ze::Vec2;

const std::string kSparkle = R"(audio effect-play "particle_sparkle.mp3" once)";
const std::string kShower = R"(audio effect-play "Shower.mp3" loop)";
const std::string kRub = R"(audio effect-play "soap rub.mp3" once)";
const std::string kStop = "audio effects-stop";

bool parked(Vec2 p) { return p.x >= 9000 && p.x < 10000 && p.y >= 9000 && p.y < 10000; }

// --- the fresh screen --------------------------------------------------------------

TEST_F(FaceSpaTest, ChoiceOneOfTheActivityListOpensTheFaceSpa) {
    launch();
    ASSERT_EQ(routes::activity(routes::kFaceSpa), &Face_Spa::createScene);
    play("wait 3\ntap 378 130\nwait 6.2\ntap 280 555\nwait 2");
    ASSERT_NE(screenLayer(), nullptr);
    EXPECT_EQ(screenLayer()->screenName(), "Face_Spa");
    EXPECT_EQ(countText("scene Face_Spa fade 1"), 1);
}

TEST_F(FaceSpaTest, EveryPieceStandsWhereItIsPlacedWithItsOrderAndFirstLook) {
    openScreen();
    struct Piece {
        std::string file;
        size_t nth;
        Vec2 at;  // on screen; tools and sub-tools on page 1 stand one unit higher
        float globalZ;
        int localZ;
        uint8_t opacity;
        bool visible;
    };
    const std::vector<Piece> pieces{
        {"face_spa_bg.png", 0, {384, 512}, 0, 0, 255, true},
        {"Face_spa_Panal.png", 0, {384, -10}, 20, 0, 255, true},
        {"face_body.png", 0, {394, 442}, 0, 0, 255, true},
        {"simple_face_1.png", 0, {393, 586}, 0, 0, 255, true},
        {"face_cloth.png", 0, {398, 95}, 0, 0, 255, true},
        {"face_dust.png", 0, {400, 669}, 0, 0, 255, true},
        {"Spa_towal.png", 0, {403, 777}, 0, 0, 255, true},
        {"eye_dark_1.png", 0, {308, 599}, 0, 0, 255, true},
        {"eye_dark_2.png", 0, {476, 597}, 0, 0, 255, true},
        {"dust_1.png", 0, {395, 467}, 0, 0, 255, true},
        {"dust_1.png", 1, {301, 564}, 0, 0, 255, true},
        {"dust_1.png", 2, {483, 568}, 0, 0, 255, true},
        {"pimple.png", 0, {295, 546}, 0, 0, 255, true},
        {"pimple.png", 5, {488, 542}, 0, 0, 255, true},
        {"mask_1.png", 0, {391, 607}, 30, 0, 0, true},
        {"left_hair_1.png", 0, {451, 672}, 15, 0, 255, true},
        {"right_hair_5.png", 0, {280, 694}, 15, 0, 255, true},
        {"Ph2_T1_Bubble.png", 0, {288, 696}, 21, 16, 0, true},
        {"Ph2_T1_Bubble.png", 27, {568, 636}, 21, 16, 0, true},
        {"Tool_1.png", 0, {267, 67}, 250, 0, 255, true},
        {"Tool_2.png", 0, {527, 163}, 250, 0, 255, true},
        {"Tool_sub_1.png", 0, {264, 95}, 299, 0, 255, true},
        {"Tool_3.png", 0, {768 + 221, 63}, 250, 0, 254, true},
        {"Tool_sub_4.png", 0, {768 + 454, 80}, 299, 0, 255, true},
        {"Tool_12.png", 0, {4 * 768 + 534, 168}, 250, 0, 254, true},
        {"indicator.png", 0, {312, 595}, 90, 0, 255, false},
        {"indicator.png", 4, {483, 568}, 90, 0, 255, false},
        {"LevelDone_next.png", 0, {708, 60}, 300, 0, 255, true},
        {"LevelDone_next.png", 1, {60, 60}, 300, 0, 150, true},
        {"LevelDone_next.png", 2, {708, 60}, -300, 0, 255, true},
        {"LevelDone_next.png", 3, {311, 630}, -30, 0, 255, true},
        {"LevelDone_next.png", 4, {473, 627}, -30, 0, 255, true},
    };
    for (const Piece& p : pieces) {
        SCOPED_TRACE(p.file + " #" + std::to_string(p.nth));
        const std::vector<ze::Sprite*> all = sprites(p.file);
        ASSERT_LT(p.nth, all.size());
        const ze::Sprite* s = all[p.nth];
        EXPECT_NEAR(onScreen(s).x, p.at.x, 0.01);
        EXPECT_NEAR(onScreen(s).y, p.at.y, 0.01);
        EXPECT_EQ(s->globalZOrder(), p.globalZ);
        EXPECT_EQ(s->localZOrder(), p.localZ);
        EXPECT_EQ(s->opacity(), p.opacity);
        EXPECT_EQ(s->isVisible(), p.visible);
    }
    EXPECT_EQ(sprites("Face_spa_Panal.png")[0]->anchorPoint(), Vec2(0.5f, 0));
    EXPECT_TRUE(sprites("LevelDone_next.png")[1]->isFlippedX());
    EXPECT_EQ(sprites("dust_1.png").size(), 3u);
    EXPECT_EQ(bubbles().size(), 28u);
    EXPECT_EQ(countTagged(bubbles(), 1), 28);
    EXPECT_FLOAT_EQ(tool(10)->scaleX(), 0.8f);
    EXPECT_FLOAT_EQ(probe()->scaleX(), 0.8f);
}

TEST_F(FaceSpaTest, OnlyTheFirstPagesToolsArePickableAndTheIdlePiecesWaitFarAway) {
    openScreen();
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tool(i)->opacity(), i <= 2 ? 255 : 254);
    }
    EXPECT_TRUE(parked(onScreen(spriteOf("pluker_1.png"))));
    EXPECT_TRUE(parked(onScreen(emitterOf("shower.plist", 0))));
    EXPECT_TRUE(parked(onScreen(emitterOf("steamWave.plist", 0))));
    EXPECT_TRUE(emitterOf("shower.plist", 0)->isActive());
    EXPECT_FALSE(emitterOf("New_Event_Complete.plist", 100)->isActive());
    EXPECT_FALSE(emitterOf("pimple.plist", 100)->isActive());
    // The markers pulse between 0.5 and 0.4 of their size every 0.6 s.
    std::set<int> seen;
    for (int k = 0; k < 36; ++k) {
        play("wait 0.0167");
        seen.insert(static_cast<int>(std::lround(sprites("indicator.png")[0]->scaleX() * 100)));
    }
    EXPECT_EQ(*seen.begin(), 40);
    EXPECT_EQ(*seen.rbegin(), 50);
}

// --- the tool rack ------------------------------------------------------------------

struct DragRow {
    int tool;
    std::string carried;  // the picture that follows the finger
    Vec2 offset;          // from the finger
    float probeScale;     // 0: no probe, the carried piece or the steam works
    Vec2 probeOffset;
    float restZ;          // 0: the global z-order is left alone
    Vec2 home;            // where it slides back to; parked when it is the tweezers
    std::string emitter;  // what else follows, 175 above the finger
    bool silencesOnRelease;
};

const std::vector<DragRow> kDragTable{
    {1, "Tool_sub_1.png", {0, 50}, 0, {}, 299, {264, 94}, "", true},
    {2, "Tool_2.png", {-1, 100}, 0.8f, {-125, 1}, 250, {527, 162}, "shower.plist", true},
    {3, "Tool_sub_2.png", {-60, -20}, 0.5f, {-100, -20}, 299, {231, 91}, "", true},
    {4, "Tool_sub_3.png", {0, 0}, 0.5f, {0, 0}, 299, {393, 82}, "", false},
    {5, "Tool_5.png", {-1, 100}, 0.8f, {-125, 1}, 250, {576, 167}, "shower.plist", true},
    {6, "pluker_1.png", {0, 0}, 0.4f, {-80, 1}, 0, {}, "", false},
    {7, "Tool_7.png", {0, 0}, 0.3f, {-105, 1}, 250, {486, 51}, "", false},
    {8, "Tool_8.png", {0, 0}, 0.3f, {90, 20}, 250, {219, 59}, "", false},
    {9, "Tool_9.png", {0, 0}, 0, {}, 250, {412, 135}, "steamWave.plist", false},
    {10, "Tool_10.png", {0, 0}, 0.3f, {0, 0}, 250, {570, 65}, "", false},
    {11, "Tool_sub_5.png", {-60, 10}, 0.5f, {-140, 10}, 299, {235, 79}, "", true},
    {12, "Tool_12.png", {-1, 100}, 0.8f, {-125, 1}, 250, {534, 167}, "shower.plist", true},
};

TEST_F(FaceSpaTest, EachToolFollowsTheFingerWithItsProbeAndGoesBackOnRelease) {
    const Vec2 finger{150, 880};  // over the towel, away from every target
    for (const DragRow& row : kDragTable) {
        SCOPED_TRACE("tool " + std::to_string(row.tool));
        restart();
        openScreen();
        showPage(pageOf(row.tool) - 1);
        clearTrace();
        pickTool(row.tool);
        moveTo(finger);
        ze::Sprite* carried = spriteOf(row.carried);
        EXPECT_EQ(carried->position(), finger + row.offset);
        EXPECT_EQ(carried->globalZOrder(), 300);
        if (row.probeScale > 0) {
            EXPECT_EQ(probe()->position(), finger + row.probeOffset);
            EXPECT_FLOAT_EQ(probe()->scaleX(), row.probeScale);
        } else {
            EXPECT_EQ(probe()->position(), Vec2(708, 60));
        }
        if (!row.emitter.empty()) {
            EXPECT_EQ(emitterOf(row.emitter, 0)->position(), finger + Vec2(0, 175));
        }
        EXPECT_EQ(tool(6)->isVisible(), row.tool != 6);
        EXPECT_EQ(countText(kShower), row.emitter == "shower.plist" ? 1 : 0);

        up();
        play("wait 0.25");
        if (row.tool == 6) {
            EXPECT_TRUE(parked(carried->position()));
            EXPECT_TRUE(tool(6)->isVisible());
        } else {
            EXPECT_EQ(carried->position(), row.home);
            EXPECT_EQ(carried->globalZOrder(), row.restZ);
        }
        if (!row.emitter.empty()) {
            EXPECT_TRUE(parked(emitterOf(row.emitter, 0)->position()));
        }
        EXPECT_EQ(countText(kStop), row.silencesOnRelease ? 1 : 0);
        // Released: the next moves carry nothing.
        moveTo({200, 880});
        EXPECT_EQ(row.tool == 6 ? parked(carried->position()) : carried->position() == row.home, true);
    }
}

TEST_F(FaceSpaTest, HiddenPagesToolsAndToolsOnTheirWayBackCannotBePicked) {
    openScreen();
    // Tool 3 lies on page 2: where it would stand on page 1 there is nothing to pick.
    down(toolPlace(3));
    strokeTo({300, 400});
    EXPECT_EQ(subTool(2)->position(), Vec2(231, 91));
    up();
    // Tool 2 slides home for 0.2 s after a release; a touch on it meanwhile takes nothing.
    pickTool(2);
    moveTo({400, 500});
    up();
    down(onScreen(tool(2)) - Vec2(0, 1));
    moveTo({300, 300});
    play("wait 0.25");
    EXPECT_EQ(tool(2)->position(), Vec2(527, 162));
    EXPECT_EQ(countText(kShower), 1);
    up();
    // Home again, it can be picked.
    pickTool(2);
    moveTo({300, 300});
    EXPECT_EQ(tool(2)->position(), Vec2(299, 400));
}

TEST_F(FaceSpaTest, MarkersOfUnfinishedTargetsShowWhileTheirToolIsInHand) {
    struct Case {
        int tool;
        std::vector<size_t> markers;  // indices among the five "indicator.png"
    };
    for (const Case& c : std::vector<Case>{{8, {0, 1}}, {9, {2, 3, 4}}}) {
        SCOPED_TRACE(c.tool);
        restart();
        openScreen();
        showPage(3);
        pickTool(c.tool);
        const std::vector<ze::Sprite*> markers = sprites("indicator.png");
        for (size_t k = 0; k < markers.size(); ++k) {
            const bool mine = std::find(c.markers.begin(), c.markers.end(), k) != c.markers.end();
            EXPECT_EQ(markers[k]->isVisible(), mine) << k;
        }
        up();
        for (const ze::Sprite* marker : markers) EXPECT_FALSE(marker->isVisible());
    }
}

// A finger the system takes away (a scene change, the back key) ends like a lifted one:
// the shower's loop stops and nothing plays on into the next screen.
TEST_F(FaceSpaTest, ACancelledFingerStopsTheShowerLikeALiftedOne) {
    enum class Leave { LevelButtonWithASecondFinger, BackKey };
    for (Leave how : {Leave::LevelButtonWithASecondFinger, Leave::BackKey}) {
        SCOPED_TRACE(static_cast<int>(how));
        restart();
        openScreen();
        play("wait 1\ntap 64 962\nwait 0.6");
        const Vec2 level = onScreen(buttonByTag(102));
        clearTrace();
        pickTool(2);
        strokeTo({300, 600});
        if (how == Leave::BackKey) {
            play("back\nwait 0.1");
        } else {
            fingerDown(1, level);
            frames(1);
            fingerUp(1, level);
            play("wait 0.6");
        }
        const std::vector<std::string> lines = traceLines();
        const auto scene = std::find_if(lines.begin(), lines.end(),
                                        [](const std::string& l) { return l.find("scene Level_Screen") != std::string::npos; });
        ASSERT_NE(scene, lines.end());
        const auto stop = std::find_if(lines.begin(), lines.end(),
                                       [](const std::string& l) { return l.find(kStop) != std::string::npos; });
        ASSERT_NE(stop, lines.end());
        EXPECT_EQ(stop->substr(0, stop->find(' ')), scene->substr(0, scene->find(' ')));
        play("wait 2");
        EXPECT_EQ(countText(kShower), 1);
        EXPECT_EQ(countText(kStop), 1);
    }
}

}  // namespace
