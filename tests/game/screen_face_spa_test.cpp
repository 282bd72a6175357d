// The face spa: its fresh look, the tool rack (pick-up, drag rows, release, hidden
// pages, cancelled fingers), every treatment, the pages and the celebration.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/routes.h"
#include "engine/core/app/engine.h"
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

}  // namespace
