// The makeup table: the girl built from the run's choices, opening categories, putting
// items on, the tap-versus-scroll rule, nothing touched after the screen has gone, and
// a pack with pictures missing.
#include <algorithm>
#include <string>
#include <vector>

#include "activities/makeup/makeup_view.h"
#include "engine/core/app/engine.h"
#include "engine/core/scene/particles.h"
#include "engine/core/scene/scroll_view.h"
#include "screen_fixture.h"
#include "state/state.h"

namespace {

std::string layerFile(int c, int j) {
    return "makeup_use_item_" + std::to_string(c) + "_" + std::to_string(j) + ".png";
}
std::string thumbFile(int c, int j) {
    return "makeup_thumb_item_" + std::to_string(c) + "_" + std::to_string(j) + ".png";
}
std::string iconFile(int c) { return "makeup_character_tool_" + std::to_string(c) + ".png"; }
std::string at(ze::Vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

int32_t Look::*const kIndex[9] = {nullptr,               &Look::Hair_Count,     &Look::Eyeball_count,
                                  &Look::Eyeshdow_count, &Look::EyeLash_Count,  &Look::Blush_count,
                                  &Look::Lip_Count,      &Look::Necklace_Count, &Look::Earing_count};
const ze::Vec2 kLayerPoint[9] = {{0, 0},     {382, 510}, {367, 648}, {364, 656}, {362, 660},
                                 {365, 590}, {370, 517}, {368, 312}, {361, 487}};
// Back to front, after the background, the shine and the body, eye-white, cloth and brow sprites.
const std::vector<int> kStacking = {2, 3, 7, 4, 5, 6, 1, 8};

class MakeupTest : public ScreenTest {
protected:
    void enter() {
        showScene(Makeup_View::createScene());
        play("wait 0.5");
    }
    ze::ScrollView* scrollOf(const ze::Node* child) const {
        return dynamic_cast<ze::ScrollView*>(child->parent()->parent());
    }
    ze::ScrollView* strip(int c) const { return scrollOf(spriteOf(thumbFile(c, 1))); }
    // Scrolls the icon strip so that icon c stands in the window, then taps it.
    void tapIcon(int c) {
        ze::Sprite* icon = spriteOf(iconFile(c));
        ze::ScrollView* view = scrollOf(icon);
        const float leftmost = view->viewSize().width - view->innerSize().width;
        view->setContentOffset({std::clamp(384 - icon->position().x, leftmost, 0.0f), 0});
        play("tap " + at(onScreen(icon)) + "\nwait 0.5");
    }
    // Scrolls the open strip so that thumbnail j is in its window, then taps it.
    void tapThumb(int c, int j) {
        ze::Sprite* thumb = spriteOf(thumbFile(c, j));
        ze::ScrollView* view = scrollOf(thumb);
        if (j <= 5) view->setContentOffset({0, 0});
        play("tap " + at(onScreen(thumb)) + "\nwait 0.5");
    }
    // The item layers' files in the order they are drawn.
    std::vector<std::string> layerOrder() const {
        std::vector<std::string> files;
        for (ze::Node* child : screenLayer()->children()) {
            auto* sprite = dynamic_cast<ze::Sprite*>(child);
            if (sprite != nullptr && sprite->file().starts_with("makeup_use_item_")) files.push_back(sprite->file());
        }
        return files;
    }
};

TEST_F(MakeupTest, FirstEntryShowsItemOneEverywhereInItsStackingWithStripOneOpen) {
    launch();
    enter();
    std::vector<std::string> expected;
    for (int c : kStacking) expected.push_back(layerFile(c, 1));
    EXPECT_EQ(layerOrder(), expected);
    for (int c = 1; c <= 8; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(spriteOf(layerFile(c, 1))->position(), kLayerPoint[c]);
        EXPECT_FLOAT_EQ(strip(c)->scaleX(), c == 1 ? 1.0f : 0.0f);
        EXPECT_EQ(spriteOf(iconFile(c))->numberOfRunningActions(), 0u);
    }
    // The window first shows the top of the column: the highest-numbered items.
    EXPECT_FLOAT_EQ(strip(1)->contentOffset().y, strip(1)->viewSize().height - strip(1)->innerSize().height);
}

TEST_F(MakeupTest, EachCategorysThumbnailSetsItsIndexAndReplacesOnlyItsLayersImage) {
    struct Case {
        int category, item;
    };
    const std::vector<Case> cases = {{1, 3}, {2, 10}, {3, 6}, {4, 1}, {5, 5}, {6, 7}, {7, 2}, {8, 4}};
    launch();
    enter();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.category);
        if (k.category != 1) tapIcon(k.category);
        clearTrace();
        tapThumb(k.category, k.item);
        EXPECT_EQ(look.*kIndex[k.category], k.item);
        ze::Sprite* layer = spriteOf(layerFile(k.category, k.item));
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->position(), kLayerPoint[k.category]);
        EXPECT_EQ(countText("log Touch=" + std::to_string(k.item)), 1);
        EXPECT_EQ(countText(R"(audio effect-play "particle_sparkle.mp3" once)"), 1);
        EXPECT_EQ(emitterOf("New_Event_Complete.plist", 0)->position(), kLayerPoint[k.category]);
    }
    // All eight choices stand together, still in their fixed stacking.
    std::vector<std::string> expected;
    for (int c : kStacking) expected.push_back(layerFile(c, look.*kIndex[c]));
    EXPECT_EQ(layerOrder(), expected);
}

TEST_F(MakeupTest, OnlyATouchEndingLessThanTenUnitsAwayIsATap) {
    struct Case {
        float dy;
        bool cancelled;
        bool selects;
    };
    const std::vector<Case> cases = {{0, false, true},  {9.99f, false, true}, {10, false, false},
                                     {25, false, false}, {5, true, true},     {10, true, false}};
    launch();
    enter();
    const ze::Vec2 thumb = onScreen(spriteOf(thumbFile(1, 8)));
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.dy) + (k.cancelled ? " cancelled" : " lifted"));
        look.Hair_Count = 1;
        clearTrace();
        const ze::Vec2 end{thumb.x, thumb.y + k.dy};
        play("down " + at(thumb) + "\nmove " + at(end) + "\nwait 0.1");
        if (k.cancelled) {
            ze::Engine::get().director().eventDispatcher().touchCancelAll();
            play("wait 0.5");
        } else {
            play("up " + at(end) + "\nwait 0.5");
        }
        EXPECT_EQ(look.Hair_Count, k.selects ? 8 : 1);
        EXPECT_EQ(countText("log Touch=8"), k.selects ? 1 : 0);
        // a drag scrolls the strip; put it back at the top for the next case
        strip(1)->setContentOffset({0, strip(1)->viewSize().height - strip(1)->innerSize().height});
    }
}

TEST_F(MakeupTest, TwoQuickIconTapsOpenOnlyTheSecondCategoryWithOneCall) {
    launch();
    enter();
    ze::Sprite* icon2 = spriteOf(iconFile(2));
    ze::Sprite* icon3 = spriteOf(iconFile(3));
    scrollOf(icon2)->setContentOffset({-200, 0});  // icons 2 and 3 both in the window
    play("tap " + at(onScreen(icon2)) + "\nwait 0.03\ntap " + at(onScreen(icon3)) + "\nwait 0.02");
    // the second tap came before the keyed call: the one pending call opens category 3
    ASSERT_EQ(dynamic_cast<Makeup_View*>(screenLayer())->selectedCategory(), 3);
    play("wait 0.6");
    EXPECT_FLOAT_EQ(strip(1)->scaleX(), 0.0f);
    EXPECT_FLOAT_EQ(strip(2)->scaleX(), 0.0f);
    EXPECT_FLOAT_EQ(strip(3)->scaleX(), 1.0f);
    EXPECT_EQ(icon2->numberOfRunningActions(), 0u);
    EXPECT_EQ(icon3->numberOfRunningActions(), 1u);
    EXPECT_EQ(countText(R"(audio effect-play "tap button.mp3" once)"), 2);
}

TEST_F(MakeupTest, TappingTheOpenCategorysIconShrinksAndRegrowsItsStrip) {
    launch();
    enter();
    ze::Sprite* icon1 = spriteOf(iconFile(1));
    play("tap " + at(onScreen(icon1)) + "\nwait 0.1");
    const float during = strip(1)->scaleX();
    EXPECT_LT(during, 1.0f);
    play("wait 0.5");
    EXPECT_FLOAT_EQ(strip(1)->scaleX(), 1.0f);
    EXPECT_EQ(icon1->numberOfRunningActions(), 1u);  // its pulse
}

TEST_F(MakeupTest, ThumbnailsOutsideTheWindowOrInAShutStripSelectNothing) {
    launch();
    enter();
    // Item 5 lies just under the window while the strip shows its top.
    const ze::Vec2 hidden = onScreen(spriteOf(thumbFile(1, 5)));
    play("tap " + at(hidden) + "\nwait 0.5");
    EXPECT_EQ(look.Hair_Count, 1);
    // An icon tap whose point lies where the new category's column would be in content
    // coordinates: its strip is still at scale 0 and outside the window, so nothing is chosen.
    ze::Sprite* icon3 = spriteOf(iconFile(3));
    scrollOf(icon3)->setContentOffset({onScreen(spriteOf(thumbFile(1, 4))).x - icon3->position().x, 0});
    play("tap " + at(onScreen(icon3)) + "\nwait 0.5");
    EXPECT_EQ(dynamic_cast<Makeup_View*>(screenLayer())->selectedCategory(), 3);
    EXPECT_EQ(look.Eyeshdow_count, 1);
    EXPECT_TRUE(linesStarting("log Touch=").empty());
}

TEST_F(MakeupTest, ChoicesOutliveTheScreenAndNothingIsTouchedAfterItLeaves) {
    launch();
    enter();
    tapIcon(6);
    tapThumb(6, 7);
    // Leave with an icon's keyed call, a bounce and a finger on a thumbnail still pending.
    tapIcon(2);
    play("tap " + at(onScreen(spriteOf(iconFile(1)))) + "\nwait 0.05");
    const ze::Vec2 held = onScreen(spriteOf(thumbFile(2, 9)));
    fingerDown(1, held);
    showScene(Makeup_View::createScene());
    fingerUp(1, held);
    play("wait 1");
    EXPECT_EQ(look.Eyeball_count, 1);
    EXPECT_EQ(look.Hair_Count, 1);
    EXPECT_EQ(look.Lip_Count, 7);
    const std::vector<std::string> order = layerOrder();
    ASSERT_EQ(order.size(), 8u);
    EXPECT_EQ(order[4], layerFile(5, 1));
    EXPECT_EQ(order[5], layerFile(6, 7));
    EXPECT_EQ(order[6], layerFile(1, 1));
    EXPECT_FLOAT_EQ(strip(1)->scaleX(), 1.0f);
}

// Pictures missing from the pack (the side panel, an icon, a thumbnail and two of the
// girl's layers): each is reported once, the table is built all the same, the icon and
// the thumbnail still choose, and the settings panel still leads out.
TEST_F(MakeupTest, MissingPicturesAreReportedOnceAndThePanelStillLeadsOut) {
    const std::vector<std::string> missing{"makeup_side_Panal.png", iconFile(2), thumbFile(2, 3), layerFile(2, 3),
                                           layerFile(6, 1)};
    usePackWithout(missing);
    launch();
    enter();
    tapIcon(2);
    tapThumb(2, 3);
    EXPECT_EQ(dynamic_cast<Makeup_View*>(screenLayer())->selectedCategory(), 2);
    EXPECT_EQ(look.Eyeball_count, 3);
    EXPECT_EQ(countText("log Touch=3"), 1);
    std::vector<std::string> expected;
    for (int c : kStacking) expected.push_back(layerFile(c, c == 2 ? 3 : 1));
    EXPECT_EQ(layerOrder(), expected);
    EXPECT_EQ(spriteOf(layerFile(2, 3))->position(), kLayerPoint[2]);
    EXPECT_EQ(spriteOf(layerFile(6, 1))->position(), kLayerPoint[6]);
    for (const std::string& file : missing) EXPECT_EQ(countText("asset missing \"" + file + "\""), 1) << file;
    leaveThroughPanel();
    EXPECT_EQ(countText("log level"), 1);
    EXPECT_EQ(scene()->screenName(), "Level_Screen");
}

}  // namespace

// She answers every item put on with a smile in the lips she wears, and blinks while
// idle as the home screen's girl does: closed for one 0.1 s frame of every 2.5 s.
TEST_F(MakeupTest, AnItemPutOnMakesHerSmileAndSheBlinksWhileIdle) {
    launch();
    enter();
    const ze::Sprite* closed = spriteOf("makeup_eyes_closed.png");
    ASSERT_NE(closed, nullptr);
    EXPECT_EQ(framesVisible(closed, 150), 6) << "closed for 0.1 s of a 2.5 s cycle";

    tapIcon(6);
    clearTrace();
    tapThumb(6, 7);
    EXPECT_EQ(countText("girl smiles"), 1);
    const ze::Sprite* smile = spriteOf("makeup_smile_7.png");
    ASSERT_NE(smile, nullptr) << "the smile follows the lips chosen";
    EXPECT_EQ(smile->position(), kLayerPoint[6]);
}
