// The dress-up wardrobe: the girl's layers from the run's choices, the arrival of the
// panel and the tabs.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "activities/dressup/dressup_view.h"
#include "app/state.h"
#include "engine/core/app/engine.h"
#include "engine/core/scene/particles.h"
#include "engine/core/scene/scroll_view.h"
#include "screen_fixture.h"

namespace {

constexpr int kTabs = 6;

std::string at(ze::Vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
std::string layerFile(int layer, int item) {
    return "P3_char_item_" + std::to_string(layer) + "_" + std::to_string(item) + ".png";
}
std::string tabFile(int t) { return "P3_panel_thumb_" + std::to_string(t + 1) + ".png"; }

class DressupTest : public ScreenTest {
protected:
    void openWardrobe() {
        launch();
        showWardrobe();
    }
    // The screen on a game already launched.
    void showWardrobe() {
        showScene(Dressup_view::createScene());
        panel = spriteOf("makeup_side_Panal.png");
        ASSERT_NE(panel, nullptr);
        strips.clear();
        for (ze::Node* child : panel->children()) {
            if (auto* view = dynamic_cast<ze::ScrollView*>(child)) strips.push_back(view);
        }
        ASSERT_EQ(strips.size(), size_t(kTabs));
        for (int t = 0; t < kTabs; ++t) {
            tabs[t] = spriteOf(tabFile(t));
            ASSERT_NE(tabs[t], nullptr);
        }
    }
    // Past every arrival: the panel stands at 2.6 s.
    void openSettled() {
        openWardrobe();
        play("wait 2.7");
        clearTrace();
    }
    ze::Sprite* thumb(int t, int j) const { return static_cast<ze::Sprite*>(strips[t]->container()->children()[j]); }
    static ze::Vec2 centreOf(const ze::Node* node) { return onScreen(node); }
    ze::Sprite* layer(int n) const {
        return static_cast<ze::Sprite*>(findNode([n](ze::Node* node) {
            auto* sprite = dynamic_cast<ze::Sprite*>(node);
            return sprite != nullptr && sprite->file().starts_with("P3_char_item_" + std::to_string(n) + "_");
        }));
    }
    void tapAt(ze::Vec2 p) { play("tap " + at(p)); }

    ze::Sprite* panel = nullptr;
    std::vector<ze::ScrollView*> strips;
    std::array<ze::Sprite*, kTabs> tabs{};
};

TEST_F(DressupTest, GirlIsThirteenSpritesInAFixedStackFromTheRunsChoices) {
    struct Case {
        const char* name;
        std::array<int32_t, 11> indices;  // Dress, Purse, Shoes, Earing, Hair, Eyeshdow, Lip, Eyeball, EyeLash, Blush, Necklace
        std::array<int, 10> items;        // what layers 1 to 10 show
    };
    const Case cases[] = {
        {"every index at 1", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"each index its own number", {2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 1}, {2, 3, 4, 5, 6, 6, 7, 8, 9, 10}},
        {"hair 3 from the makeup table, blush and necklace ignored",
         {1, 1, 1, 1, 3, 1, 1, 1, 1, 7, 9},
         {1, 1, 1, 1, 3, 3, 1, 1, 1, 1}},
    };
    struct Part {
        int layer;  // 0: a fixed part
        std::string file;
        ze::Vec2 at;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        int32_t* indices[] = {&Dress_count,    &Purse_count, &Shoes_count,   &Earing_count,  &Hair_Count,    &Eyeshdow_count,
                              &Lip_Count,      &Eyeball_count, &EyeLash_Count, &Blush_count, &Necklace_Count};
        launch();
        for (size_t k = 0; k < 11; ++k) *indices[k] = c.indices[k];
        showWardrobe();
        auto item = [&](int n) { return layerFile(n, c.items[n - 1]); };
        const std::vector<Part> expected = {
            {0, "dressup__Body.png", {340, 535}},       {0, "dressup_eye__White-part.png", {365, 870}},
            {0, "dressup_Eye-Bro.png", {365, 860}},    {3, item(3), {383, 195}},
            {1, item(1), {356, 487}},                  {2, item(2), {173, 528}},
            {7, item(7), {365, 875}},                  {6, item(6), {362, 795}},
            {4, item(4), {365, 830}},                  {5, item(5), {368, 777}},
            {8, item(8), {365, 835}},                  {9, item(9), {365, 870}},
            {10, item(10), {365, 875}},
        };
        const ze::Node* character = spriteOf("dressup__Body.png")->parent();
        EXPECT_EQ(character->position(), ze::Vec2(15, 55));
        EXPECT_EQ(character->scaleX(), 1);
        ASSERT_EQ(character->children().size(), expected.size());
        for (size_t k = 0; k < expected.size(); ++k) {
            const auto* sprite = dynamic_cast<const ze::Sprite*>(character->children()[k]);
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->file(), expected[k].file) << "sprite " << k + 1;
            EXPECT_EQ(sprite->position(), expected[k].at) << sprite->file();
            EXPECT_EQ(sprite->scaleX(), 1);
        }
        EXPECT_EQ(Blush_count, c.indices[9]);
        EXPECT_EQ(Necklace_Count, c.indices[10]);
    }
}

TEST_F(DressupTest, TabsSlideInOneAfterAnotherThenThePanelWithStripZeroOpen) {
    openWardrobe();
    for (int t = 0; t < kTabs; ++t) EXPECT_EQ(tabs[t]->position(), ze::Vec2(30 + 123.0f * t, 50)) << t;
    EXPECT_EQ(panel->position(), ze::Vec2(1670, 570));
    for (int t = 0; t < kTabs; ++t) {
        EXPECT_EQ(strips[t]->scaleX(), t == 0 ? 1 : 0) << "strip " << t;
        EXPECT_EQ(strips[t]->contentOffset(),
                  ze::Vec2(0, strips[t]->viewSize().height - strips[t]->contentSize().height));
    }
    // Sample times after the first frame; tab t moves from 0.3 + 0.2 t for 0.6 s.
    struct Sample {
        double time;
        int tabsArrived;  // tabs 0 .. n-1 stand at their place, the rest have not moved yet
        bool panelArrived;
    };
    const Sample samples[] = {{0.25, 0, false}, {0.95, 1, false}, {1.45, 3, false}, {1.8, 4, false},
                              {1.98, 5, false}, {2.1, 6, false}, {2.65, 6, true}};
    // Tab 0 from 1.5 s: up to 1.1 in 0.3 s, back in 0.3 s, and again.
    auto pulse = [](double t) {
        if (t < 1.5) return 1.0;
        const double phase = std::fmod(t - 1.5, 0.6);
        return phase < 0.3 ? 1 + 0.1 * phase / 0.3 : 1.1 - 0.1 * (phase - 0.3) / 0.3;
    };
    double now = 0;
    for (const Sample& s : samples) {
        play("wait " + std::to_string(s.time - now));
        now = s.time;
        SCOPED_TRACE("at " + std::to_string(s.time));
        for (int t = 0; t < kTabs; ++t) {
            const float x = 30 + 123.0f * t;
            if (t < s.tabsArrived) {
                EXPECT_NEAR(tabs[t]->position().x, x + 50, 0.01) << t;
                EXPECT_NEAR(tabs[t]->position().y, 80, 0.01) << t;
            } else if (0.3 + 0.2 * t > s.time) {
                EXPECT_EQ(tabs[t]->position(), ze::Vec2(x, 50)) << t;
            }
        }
        if (s.panelArrived) {
            EXPECT_NEAR(panel->position().x, 670, 0.01);
        } else if (s.time < 2.0) {
            EXPECT_EQ(panel->position(), ze::Vec2(1670, 570));
        }
        EXPECT_NEAR(tabs[0]->scaleX(), pulse(s.time), 0.02);
        for (int t = 1; t < kTabs; ++t) EXPECT_EQ(tabs[t]->scaleX(), 1) << "only tab 0 pulses";
    }
    EXPECT_EQ(panel->position().y, 570);
}

}  // namespace
