#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/render/draw_list.h"
#include "engine/core/scene/menu.h"
#include "fixture.h"

using namespace ze;

// Three overlapping buttons of one menu, 10 units apart: what the frame draws on top,
// what the touch dispatcher asks first and what the menu presses must be the same.
class DrawOrderTest : public ImageInputFixture {
protected:
    static void SetUpTestSuite() { makeImages({{"item.png", 100, 50}, {"item_on.png", 100, 50}}); }

    void SetUp() override {
        ImageInputFixture::SetUp();
        menu = Menu::create({});
        scene->addChild(menu);
    }

    struct ItemCase {
        char name;
        int localZ;
        float globalZ;
    };

    // The item's own quads are its image's, so the image carries the item's global z.
    void addItem(const ItemCase& wanted) {
        const float x = 200 + 10 * float(items.size());
        MenuItemImage* item = MenuItemImage::create("item.png", "item_on.png",
                                                    [this](MenuItemImage* i) { pressed += i->name(); });
        item->setName(std::string(1, wanted.name));
        item->setPosition(x, 200);
        item->setGlobalZOrder(wanted.globalZ);
        item->normalImage()->setGlobalZOrder(wanted.globalZ);
        menu->addChild(item, wanted.localZ);
        byX[int(x - item->contentSize().width / 2)] = wanted.name;
        items[wanted.name] = item;
    }

    // The names of the buttons' quads, the one drawn last first.
    std::string drawnTopFirst() {
        Frame frame;
        director().buildFrame(frame);
        std::string out;
        for (const DrawCommand& cmd : frame.layers[0].list.commands())
            out.insert(out.begin(), byX.at(int(std::lround(cmd.quad.v[0].pos.x))));
        return out;
    }

    // The order in which listeners of the buttons' nodes hear one touch.
    std::string heardTopFirst() {
        std::string heard;
        for (auto& [name, item] : items) {
            item->setEnabled(false);  // the menu takes no touch, so it swallows none
            TouchOneByOneHandlers h;
            h.began = [&heard, n = name](Touch&) {
                heard += n;
                return false;
            };
            input().addTouchOneByOne(item, h, false);
        }
        tap(kSpot);
        for (auto& [name, item] : items) {
            input().removeListenersFor(item);
            item->setEnabled(true);
        }
        return heard;
    }

    // Taps the spot until no button takes it, disabling each pressed one.
    std::string pressedTopFirst() {
        pressed.clear();
        for (size_t n = 0; n <= items.size(); ++n) {
            const size_t before = pressed.size();
            tap(kSpot);
            if (pressed.size() == before) break;
            items.at(pressed.back())->setEnabled(false);
        }
        return pressed;
    }

    static constexpr Vec2 kSpot{230, 210};  // on every button
    Menu* menu = nullptr;
    std::map<char, MenuItemImage*> items;
    std::map<int, char> byX;  // left edge of a quad -> its button
    std::string pressed;
};

TEST_F(DrawOrderTest, DrawingTouchesAndMenusAgree) {
    struct Case {
        const char* name;
        std::vector<ItemCase> items;  // added in this order
        std::function<void(std::map<char, MenuItemImage*>&)> afterwards;
        std::string topFirst;
    };
    const std::vector<Case> cases = {
        {"order of addition", {{'a', 0, 0}, {'b', 0, 0}, {'c', 0, 0}}, nullptr, "cba"},
        {"local z before order of addition", {{'a', 2, 0}, {'b', 0, 0}, {'c', 1, 0}}, nullptr, "acb"},
        {"negative local z", {{'a', -1, 0}, {'b', 0, 0}, {'c', -2, 0}}, nullptr, "bac"},
        {"global z before local z", {{'a', 0, 0}, {'b', 4, -5}, {'c', -3, 3}}, nullptr, "cab"},
        {"equal global z falls back to the tree", {{'a', 1, 2}, {'b', 0, 2}, {'c', 5, 0}}, nullptr, "abc"},
        {"local z changed after adding",
         {{'a', 0, 0}, {'b', 1, 0}, {'c', 2, 0}},
         [](std::map<char, MenuItemImage*>& m) {
             m['a']->setLocalZOrder(3);
             m['c']->setLocalZOrder(-1);
         },
         "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        items.clear();
        byX.clear();
        SetUp();
        for (const ItemCase& wanted : c.items) addItem(wanted);
        if (c.afterwards) c.afterwards(items);
        EXPECT_EQ(drawnTopFirst(), c.topFirst);
        EXPECT_EQ(heardTopFirst(), c.topFirst);
        EXPECT_EQ(pressedTopFirst(), c.topFirst);
    }
}
