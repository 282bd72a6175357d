// The face spa: its fresh look, the tool rack (pick-up, drag rows, release, hidden
// pages, cancelled fingers), every treatment, the pages and the celebration.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/app/engine.h"
#include "engine/core/scene/menu.h"
#include "face_spa_fixture.h"
#include "state/routes.h"

namespace {

using ze::Vec2;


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

// A second finger that takes another tool puts the held one back first: its water and
// its looping sound do not go on with nobody holding it.
TEST_F(FaceSpaTest, ASecondFingerTakingAToolPutsTheHeldOneBack) {
    openScreen();
    pickTool(2);
    strokeTo({400, 600});
    ASSERT_EQ(countText(kShower), 1);
    fingerDown(1, toolPlace(1));
    play("wait 0.25");
    EXPECT_EQ(countText(kStop), 1);
    EXPECT_EQ(tool(2)->position(), Vec2(527, 162));
    EXPECT_TRUE(parked(emitterOf("shower.plist", 0)->position()));
    // The foam tool is the one in hand now.
    const Vec2 from = subTool(1)->position();
    moveTo({300, 300});
    EXPECT_NE(subTool(1)->position(), from);
    fingerUp(1, {300, 300});
    up();
}

// --- treatments ------------------------------------------------------------------

TEST_F(FaceSpaTest, FoamFinishesOnTheTwentyFourthBubbleOfOneStrokeOnly) {
    openScreen();
    pickTool(1);
    int before = 0, atSparkle = -1;
    bool burst = false;
    for (ze::Sprite* bubble : bubbles()) {
        const Vec2 aim = onScreen(bubble) - Vec2(0, 50);
        strokeTo(aim);
        rubOver(aim, 600, [&] {
            const int done = countTagged(bubbles(), Face_Spa::kTagDone);
            if (atSparkle < 0 && countText(kSparkle) == 1) {
                atSparkle = done;
                burst = emitterOf("New_Event_Complete.plist", 100)->isActive();
            }
            if (atSparkle < 0) before = done;
            return bubble->tag() == Face_Spa::kTagDone;
        });
    }
    up();
    EXPECT_LT(before, 24);
    EXPECT_GE(atSparkle, 24);
    EXPECT_EQ(countText(kSparkle), 1);
    EXPECT_TRUE(burst);
    for (const ze::Sprite* bubble : bubbles()) EXPECT_EQ(bubble->opacity(), 255);

    // The rub sound starts at most once every half second.
    double last = -1;
    for (const std::string& line : linesStarting(kRub)) {
        const double t = std::stod(line);
        if (last >= 0) {
            EXPECT_GE(t - last, 0.5 - 1e-6) << line;
        }
        last = t;
    }
    EXPECT_GT(last, 0);
}

TEST_F(FaceSpaTest, BubblesFoamedInTwoStrokesNeverFinishTheFoam) {
    openScreen();
    const std::vector<ze::Sprite*> all = bubbles();
    pickTool(1);
    size_t k = 0;
    // First stroke: about half of them.
    for (; k < all.size() && countTagged(all, Face_Spa::kTagDone) < 14; ++k) {
        const Vec2 aim = onScreen(all[k]) - Vec2(0, 50);
        strokeTo(aim);
        rubOver(aim, 600, [&] { return all[k]->tag() == Face_Spa::kTagDone; });
    }
    up();
    ASSERT_LT(countTagged(all, Face_Spa::kTagDone), 24);
    // A new pick-up counts from nothing, and finished bubbles are not counted again.
    pickTool(1);
    for (; k < all.size(); ++k) {
        const Vec2 aim = onScreen(all[k]) - Vec2(0, 50);
        strokeTo(aim);
        rubOver(aim, 600, [&] { return all[k]->tag() == Face_Spa::kTagDone; });
    }
    up();
    EXPECT_EQ(countTagged(all, Face_Spa::kTagDone), 28);
    EXPECT_EQ(countText(kSparkle), 0);
}

TEST_F(FaceSpaTest, RinsingTwentyFourBubblesClearsAllFoamAndLetsItBeFoamedAgain) {
    openScreen();
    finishStep(1);
    clearTrace();
    finishStep(2);
    EXPECT_EQ(countText(kSparkle), 1);
    EXPECT_GE(countTagged(bubbles(), Face_Spa::kTagUndone), 24);
    for (const ze::Sprite* bubble : bubbles()) EXPECT_EQ(bubble->opacity(), 0);
    // A rinsed bubble takes foam again.
    ze::Sprite* rinsed = nullptr;
    for (ze::Sprite* b : bubbles()) {
        if (b->tag() == Face_Spa::kTagUndone) rinsed = b;
    }
    pickTool(1);
    strokeTo(onScreen(rinsed) - Vec2(0, 50));
    play("wait 0.1");
    EXPECT_GT(rinsed->opacity(), 0);
}

// Foam begun but not finished washes away under the shower as well; it counts nothing
// towards the rinse and keeps its tag, so the rinse still needs its 24 finished bubbles.
TEST_F(FaceSpaTest, TheShowerWashesOffHalfDoneFoamWithoutCountingIt) {
    openScreen();
    ze::Sprite* bubble = bubbles().front();
    const int tagBefore = bubble->tag();
    pickTool(1);
    strokeTo(onScreen(bubble) - Vec2(0, 50), 2000);  // one jump: no foam on the way
    rubOver(onScreen(bubble) - Vec2(0, 50), 600, [&] { return bubble->opacity() >= 100; });
    up();
    play("wait 0.3");
    ASSERT_GT(bubble->opacity(), 0);
    ASSERT_NE(bubble->tag(), Face_Spa::kTagDone);

    pickTool(2);
    const Vec2 aim = onScreen(bubble) + Vec2(125, -1);  // the shower rinses 125 to the finger's left
    strokeTo(aim);
    rubOver(aim, 600, [&] { return bubble->opacity() == 0; });
    up();
    EXPECT_EQ(bubble->opacity(), 0);
    EXPECT_EQ(bubble->tag(), tagBefore);
    EXPECT_EQ(countText(kSparkle), 0);
    // The rinse still counts only finished bubbles: one stroke over all of them, none
    // finished, ends no step.
    pickTool(2);
    for (ze::Sprite* each : bubbles()) strokeTo(onScreen(each) + Vec2(125, -1), 6);
    up();
    EXPECT_EQ(countText(kSparkle), 0);
}

TEST_F(FaceSpaTest, TheMaskGoesOnOnceFullyAndOnlyThenWashesOff) {
    openScreen();
    showPage(1);
    ze::Sprite* mask = spriteOf("mask_1.png");
    const Vec2 at = onScreen(mask);
    // Washing before the mask is on does nothing.
    pickTool(5);
    strokeTo(at + Vec2(125, -1));
    rubOver(at + Vec2(125, -1), 30, [] { return false; });
    up();
    EXPECT_EQ(mask->opacity(), 0);
    EXPECT_NE(mask->tag(), Face_Spa::kTagUndone);
    EXPECT_EQ(countText(kSparkle), 0);

    // On, in steps of 25 at every move, until it shows fully.
    pickTool(3);
    moveTo(at + Vec2(100, 20));
    play("wait 0.1");
    EXPECT_EQ(mask->opacity(), 25);
    rubOver(at + Vec2(100, 20), 600, [&] { return mask->opacity() == 255; });
    EXPECT_EQ(mask->tag(), Face_Spa::kTagDone);
    EXPECT_EQ(countText(kSparkle), 1);
    const int rubs = countText(kRub);
    // Fully on: more rubbing neither sounds nor changes anything.
    rubOver(at + Vec2(100, 20), 60, [] { return false; });
    up();
    EXPECT_EQ(countText(kRub), rubs);
    EXPECT_EQ(countText(kSparkle), 1);
    EXPECT_EQ(mask->opacity(), 255);

    // Tool 12's wash waits for its page; tool 5 washes it off here.
    pickTool(5);
    strokeTo(at + Vec2(125, -1));
    rubOver(at + Vec2(125, -1), 600, [&] { return mask->tag() == Face_Spa::kTagUndone; });
    up();
    EXPECT_EQ(mask->opacity(), 0);
    EXPECT_EQ(countText(kSparkle), 2);
}

TEST_F(FaceSpaTest, EyePadsAreLaidInTurnThenToolFourIsDoneAndTheWashLiftsThem) {
    openScreen();
    showPage(1);
    ze::Sprite* first = subTool(3);
    ze::Sprite* second = subTool(4);
    const std::vector<ze::Sprite*> boxes = {sprites("LevelDone_next.png")[3], sprites("LevelDone_next.png")[4]};

    // The first pad is always sub-tool 3; it stays where it is laid, also after the lift.
    pickTool(4);
    strokeTo({473, 627});
    EXPECT_EQ(first->position(), boxes[1]->position());
    strokeTo({600, 800});
    up();
    play("wait 0.3");
    EXPECT_EQ(first->position(), boxes[1]->position());
    EXPECT_EQ(first->tag(), Face_Spa::kTagDone);
    EXPECT_EQ(boxes[1]->tag(), Face_Spa::kTagDone);
    EXPECT_EQ(countText(kSparkle), 1);

    // The second pad cannot go on the eye that holds one; it goes on the other.
    pickTool(4);
    strokeTo({473, 627});
    EXPECT_EQ(second->position(), Vec2(473, 627));
    strokeTo({311, 630});
    EXPECT_EQ(second->position(), boxes[0]->position());
    up();
    EXPECT_EQ(countText(kSparkle), 2);

    // Both laid: tool 4 moves nothing.
    pickTool(4);
    strokeTo({200, 800});
    up();
    EXPECT_EQ(first->position(), boxes[1]->position());
    EXPECT_EQ(second->position(), boxes[0]->position());

    // The wash lifts the pads only once the mask is on: down 50, then home.
    finishStep(3);
    pickTool(5);
    strokeTo(onScreen(spriteOf("mask_1.png")) + Vec2(125, -1));
    EXPECT_EQ(first->tag(), Face_Spa::kTagUndone);
    EXPECT_EQ(second->tag(), Face_Spa::kTagUndone);
    play("wait 0.6");
    up();
    EXPECT_EQ(first->position(), Vec2(393, 82));
    EXPECT_EQ(second->position(), Vec2(454, 79));
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
}

TEST_F(FaceSpaTest, TweezersPluckOneHairPerFifthOfASecondInTheirOrder) {
    openScreen();
    showPage(2);
    ze::Sprite* tweezers = spriteOf("pluker_1.png");
    // The tips over left hairs 1, 2 and 5 at once.
    const Vec2 tips{458, 685};
    pickTool(6);
    moveTo(tips + Vec2(80, -1));
    const std::vector<std::string> order{"left_hair_1.png", "left_hair_2.png", "left_hair_5.png"};
    std::vector<double> pluckedAt(order.size(), -1);
    double time = 0;
    bool closedSeen = false;
    for (int frame = 0; frame < 60; ++frame, time += 1 / 60.0) {
        for (size_t k = 0; k < order.size(); ++k) {
            if (pluckedAt[k] < 0 && spriteOf(order[k])->tag() == Face_Spa::kTagDone) pluckedAt[k] = time;
        }
        closedSeen = closedSeen || tweezers->file() == "pluker_2.png";
        moveTo(tips + Vec2(80 + (frame % 2), -1));
    }
    ASSERT_GE(pluckedAt[0], 0);
    EXPECT_GE(pluckedAt[1] - pluckedAt[0], 0.2 - 1e-6);
    EXPECT_GE(pluckedAt[2] - pluckedAt[1], 0.2 - 1e-6);
    EXPECT_TRUE(closedSeen);
    up();
    play("wait 0.6");
    EXPECT_EQ(tweezers->file(), "pluker_1.png");
    // A plucked hair is pulled 100 below the first hair of its side, then hidden.
    const ze::Sprite* hair = spriteOf("left_hair_1.png");
    EXPECT_EQ(hair->position(), Vec2(451, 672 - 100));
    EXPECT_FALSE(hair->isVisible());
    EXPECT_EQ(countText(kSparkle), 0);
}

// Hairs, pimples, dark circles, spots and the dirt stay gone and burst their step once.
TEST_F(FaceSpaTest, OneTimeStepsBurstOnceAndStayDone) {
    struct Case {
        int tool;
        std::vector<std::string> targets;
        int sparkles;  // the pimples burst each one too
    };
    const std::vector<Case> cases{
        {6, {"left_hair_1.png", "left_hair_3.png", "right_hair_2.png", "right_hair_5.png"}, 1},
        {7, {"pimple.png"}, 7},
        {8, {"eye_dark_1.png", "eye_dark_2.png"}, 1},
        {9, {"dust_1.png"}, 1},
        {10, {"face_dust.png"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("tool " + std::to_string(c.tool));
        restart();
        openScreen();
        finishStep(c.tool);
        for (const std::string& f : c.targets) {
            for (const ze::Sprite* t : sprites(f)) {
                EXPECT_EQ(t->tag(), Face_Spa::kTagDone) << f;
                if (c.tool != 6) {
                    EXPECT_EQ(t->opacity(), 0) << f;
                }
            }
        }
        EXPECT_EQ(countText(kSparkle), c.sparkles);
        // Used again over the same places: no second burst, no marker shown again.
        pickTool(c.tool);
        for (const ze::Sprite* m : sprites("indicator.png")) EXPECT_FALSE(m->isVisible());
        up();
        finishStep(c.tool);
        EXPECT_EQ(countText(kSparkle), c.sparkles);
    }
    EXPECT_TRUE(parked(onScreen(spriteOf("face_dust.png"))));
}

// Pictures missing from the pack: each is reported once, every tool can still be picked
// up and played over the face, on every page, without a crash, and the panel leads out.
TEST_F(FaceSpaTest, MissingPicturesAreReportedOnceAndThePlayGoesOn) {
    const std::vector<std::string> missing{"mask_1.png", "Tool_3.png",     "Tool_sub_1.png", "Tool_sub_4.png",
                                           "pluker_1.png", "Ph2_T1_Bubble.png", "face_dust.png", "indicator.png",
                                           "eye_dark_1.png"};
    usePackWithout(missing);
    launch();
    showScene(Face_Spa::createScene());
    play("wait 0.1");
    for (int page = 0; page < 5; ++page) {
        for (int i = 1; i <= 12; ++i) {
            if (pageOf(i) - 1 != page) continue;
            SCOPED_TRACE("tool " + std::to_string(i));
            pickTool(i);
            for (const Vec2 p : {Vec2{300, 500}, Vec2{500, 650}, Vec2{311, 630}, Vec2{473, 627}, Vec2{400, 700}}) strokeTo(p, 12);
            up();
        }
        play("tap 708 60\nwait 0.6");
    }
    EXPECT_EQ(screenLayer()->screenName(), "Face_Spa");
    EXPECT_FLOAT_EQ(tool(12)->parent()->parent()->position().x, -4 * 768.0f);
    EXPECT_GT(countText(kShower), 0);
    for (const std::string& file : missing) EXPECT_EQ(countText("asset missing \"" + file + "\""), 1) << file;
    leaveThroughPanel();
    EXPECT_EQ(scene()->screenName(), "Level_Screen");
}

// --- pages and the end of the treatment ---------------------------------------------

TEST_F(FaceSpaTest, ArrowsTurnOnePageAtATimeAndOnlyTheShownPagesToolsArePickable) {
    openScreen();
    const std::vector<std::set<int>> pickable{{1, 2}, {3, 4, 5}, {6, 7}, {8, 9, 10}, {11, 12}};
    ze::Node* holder = tool(1)->parent()->parent();
    auto expectPage = [&](int index) {
        SCOPED_TRACE("page index " + std::to_string(index));
        for (int i = 1; i <= 12; ++i) EXPECT_EQ(tool(i)->opacity(), pickable[index].count(i) ? 255 : 254) << i;
        EXPECT_EQ(sprites("LevelDone_next.png")[0]->opacity(), index == 4 ? 150 : 255);
        EXPECT_EQ(sprites("LevelDone_next.png")[1]->opacity(), index == 0 ? 150 : 255);
        EXPECT_FLOAT_EQ(holder->position().x, -768.0f * static_cast<float>(index));
    };
    // A refused arrow at either end does nothing.
    play("tap 60 60\nwait 0.6");
    expectPage(0);
    for (int index = 1; index <= 4; ++index) {
        play("tap 708 60\nwait 0.6");
        expectPage(index);
    }
    play("tap 708 60\nwait 0.6");
    expectPage(4);
    for (int index = 3; index >= 0; --index) {
        play("tap 60 60\nwait 0.6");
        expectPage(index);
    }
    // Two presses within the slide turn one page.
    play("tap 708 60\nwait 0.2\ntap 708 60\nwait 0.6");
    expectPage(1);
}

TEST_F(FaceSpaTest, APageTurnClearsFoamMaskAndPadsButKeepsWhatIsFinished) {
    openScreen();
    pickTool(1);
    for (ze::Sprite* bubble : {bubbles()[9], bubbles()[10]}) {
        strokeTo(onScreen(bubble) - Vec2(0, 50));
        rubOver(onScreen(bubble) - Vec2(0, 50), 600, [&] { return bubble->tag() == Face_Spa::kTagDone; });
    }
    up();
    const int foamed = countTagged(bubbles(), Face_Spa::kTagDone);
    ASSERT_GT(foamed, 0);
    finishStep(3);
    pickTool(4);
    strokeTo({473, 627});
    up();
    ze::Sprite* eyeBox = sprites("LevelDone_next.png")[4];
    ASSERT_EQ(eyeBox->tag(), Face_Spa::kTagDone);

    turnTo(2);
    for (const ze::Sprite* bubble : bubbles()) EXPECT_EQ(bubble->opacity(), 0);
    EXPECT_EQ(countTagged(bubbles(), Face_Spa::kTagDone), foamed);
    ze::Sprite* mask = spriteOf("mask_1.png");
    EXPECT_EQ(mask->opacity(), 0);
    EXPECT_EQ(mask->tag(), Face_Spa::kTagDone);
    EXPECT_EQ(subTool(3)->position(), Vec2(393, 82));
    EXPECT_EQ(subTool(3)->tag(), Face_Spa::kTagUndone);
    EXPECT_EQ(subTool(4)->tag(), Face_Spa::kTagUndone);

    // Back on page 2 the first pad is in hand again, but the eye that held one keeps it.
    turnTo(1);
    pickTool(4);
    strokeTo({473, 627});
    EXPECT_EQ(subTool(3)->position(), Vec2(473, 627));
    strokeTo({311, 630});
    EXPECT_EQ(subTool(3)->position(), sprites("LevelDone_next.png")[3]->position());
    up();
}

TEST_F(FaceSpaTest, AllTwelveStepsStartTheCelebrationOnceAndLaterBurstsReplayIt) {
    openScreen();
    for (int step = 1; step <= 12; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        EXPECT_EQ(completionEmitters(), 0);
        finishStep(step);
    }
    ASSERT_EQ(completionEmitters(), 1);
    ze::ParticleSystem* celebration = emitterOf("PhaseCompleteParticle.plist", 100);
    EXPECT_EQ(onScreen(celebration), Vec2(365, 555));
    EXPECT_EQ(celebration->globalZOrder(), 100);
    play("wait 0.1");
    EXPECT_GT(celebration->particleCount(), 0u);
    play("wait 4");
    EXPECT_FALSE(celebration->isActive());
    EXPECT_EQ(celebration->particleCount(), 0u);

    // The mask again: its burst plays the same celebration, no new one is added.
    clearTrace();
    finishStep(11);
    EXPECT_EQ(countText(kSparkle), 1);
    EXPECT_EQ(completionEmitters(), 1);
    EXPECT_GT(celebration->particleCount(), 0u);
}

// A screen that leaves with its timers, fades and tweezers busy leaves nothing behind
// that runs later (the suite runs under AddressSanitizer).
TEST_F(FaceSpaTest, LeavingInTheMiddleOfATreatmentLeavesNothingRunning) {
    for (int tool : {1, 6, 8}) {
        SCOPED_TRACE(tool);
        restart();
        openScreen();
        showPage(pageOf(tool) - 1);
        pickTool(tool);
        strokeTo({450, 660});
        play("back\nwait 0.05");
        play("wait 2");
        EXPECT_EQ(scene()->screenName(), "Level_Screen");
        EXPECT_EQ(findNode([](ze::Node* n) { return dynamic_cast<Face_Spa*>(n) != nullptr; }), nullptr);
    }
}

}  // namespace

// A finished step makes her smile, once per step.
TEST_F(FaceSpaTest, AFinishedStepMakesHerSmile) {
    openScreen();
    clearTrace();
    finishStep(1);
    EXPECT_EQ(countText("girl smiles"), 1);
    EXPECT_NE(spriteOf("face_spa_smile.png"), nullptr);
}
