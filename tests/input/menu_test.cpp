/*
 * Presses, drags and removals are played against a small menu, and two strings record the outcome:
 * activated gathers the names of the buttons that fired, screenHeard gets a 'b' when a press
 * reaches the scene's listener. button() wires up the recording and hands the press on to
 * onActivate, through which a test can act from inside a callback. The table tests call TearDown
 * and SetUp by hand before a row, so a row starts with new buttons and empty records.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene/menu.h"
#include "fixture.h"

using namespace ze;

// Two buttons of 100 x 50 at (200, 200) and (500, 200), and a third one exactly over
// the first, in a menu inside a layer; the scene's own touch listener lies beneath.
class MenuTest : public ImageInputFixture {
protected:
    static void SetUpTestSuite() { makeImages({{"btn.png", 100, 50}, {"btn_on.png", 100, 50}, {"wide.png", 160, 40}}); }

    void SetUp() override {
        ImageInputFixture::SetUp();
        // The table tests run SetUp repeatedly on one fixture object, so the records and the hook
        // left by the row before must be cleared here.
        activated.clear();
        screenHeard.clear();
        onActivate = nullptr;
        a = button("a", {200, 200});
        b = button("b", {500, 200});
        c = button("c", {200, 200});
        // c lies exactly over a and is added after it, so it would take a's presses; it stays
        // hidden until a row shows it.
        c->setVisible(false);
        holder = Layer::create();
        scene->addChild(holder);
        menu = Menu::create({a, b, c});
        holder->addChild(menu);
        TouchesHandlers screen;
        screen.began = [this](const std::vector<Touch*>&) { screenHeard += 'b'; };
        input().addTouchAllAtOnce(scene, screen);
    }

public:  // the case tables reach these through a MenuTest&
    // The button comes back without a parent; the caller puts it in a menu. Its name is recorded
    // before onActivate runs, so the record holds even when the hook removes the button. The hook
    // is looked up at press time and may be set after the button is made.
    MenuItemImage* button(const std::string& name, Vec2 at) {
        MenuItemImage* item = MenuItemImage::create("btn.png", "btn_on.png", [this](MenuItemImage* pressed) {
            activated += pressed->name();
            if (onActivate) onActivate(pressed);
        });
        item->setName(name);
        item->setPosition(at);
        return item;
    }

    MenuItemImage *a = nullptr, *b = nullptr, *c = nullptr;
    Layer* holder = nullptr;
    Menu* menu = nullptr;
    std::string activated, screenHeard;
    std::function<void(MenuItemImage*)> onActivate;
};

TEST_F(MenuTest, PressActsWhenReleasedOverTheButtonItBeganOn) {
    // a spans 150 to 250 by 175 to 225, so onA is inside it but off centre; b begins at x 450, and
    // empty lies above both.
    const Vec2 onA{230, 210}, onB{500, 200}, empty{400, 600};
    using Change = std::function<void(MenuTest&)>;
    // before runs ahead of the press, whilePressed between the press and the moves. screenHears
    // tells whether the press got past the menu: once a button has taken it, the screen stays
    // silent even if that button is then disabled, hidden or left.
    struct Case {
        const char* name;
        Change before;
        Vec2 downAt;
        Change whilePressed;
        std::vector<Vec2> moves;
        Vec2 upAt;
        std::string activated;
        bool screenHears;
    };
    const std::vector<Case> cases = {
        {"released on the same button", nullptr, onA, nullptr, {}, onA, "a", false},
        {"released over another button", nullptr, onA, nullptr, {onB}, onB, "", false},
        {"left and came back", nullptr, onA, nullptr, {empty, onA}, onA, "a", false},
        {"began on no button", nullptr, empty, nullptr, {onA}, onA, "", true},
        {"disabled button", [](MenuTest& t) { t.a->setEnabled(false); }, onA, nullptr, {}, onA, "", true},
        {"hidden button", [](MenuTest& t) { t.a->setVisible(false); }, onA, nullptr, {}, onA, "", true},
        {"hidden menu", [](MenuTest& t) { t.menu->setVisible(false); }, onA, nullptr, {}, onA, "", true},
        {"hidden ancestor", [](MenuTest& t) { t.holder->setVisible(false); }, onA, nullptr, {}, onA, "",
         true},
        {"topmost of overlapping buttons", [](MenuTest& t) { t.c->setVisible(true); }, onA, nullptr, {}, onA, "c",
         false},
        {"disabled top button leaves it to the one beneath",
         [](MenuTest& t) {
             t.c->setVisible(true);
             t.c->setEnabled(false);
         },
         onA, nullptr, {}, onA, "a", false},
        {"equal z: the later button is on top",
         [](MenuTest& t) {
             t.c->setVisible(true);
             // d joins after c with the same z, so only the order of addition can put it on top.
             t.menu->addChild(t.button("d", {200, 200}), t.c->localZOrder());
         },
         onA, nullptr, {}, onA, "d", false},
        {"disabled while pressed", nullptr, onA, [](MenuTest& t) { t.a->setEnabled(false); }, {}, onA, "",
         false},
        {"hidden while pressed", nullptr, onA, [](MenuTest& t) { t.a->setVisible(false); }, {onA}, onA, "",
         false},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        // The test framework has already run SetUp once, so a fresh start is TearDown and then
        // SetUp; the framework's own closing TearDown ends the last row.
        TearDown();
        SetUp();
        if (tc.before) tc.before(*this);
        down(1, tc.downAt);
        if (tc.whilePressed) tc.whilePressed(*this);
        for (Vec2 p : tc.moves) move(1, p);
        up(1, tc.upAt);
        EXPECT_EQ(activated, tc.activated);
        EXPECT_EQ(screenHeard, tc.screenHears ? "b" : "");
        EXPECT_FALSE(a->isSelected());
    }
}

TEST_F(MenuTest, PressedImageShowsOnlyWhilePressedOverTheButton) {
    auto showsPressed = [this] {
        // The two images must differ in visibility, so showing both or neither fails here whatever
        // the caller expects.
        EXPECT_NE(a->normalImage()->isVisible(), a->pressedImage()->isVisible());
        return a->pressedImage()->isVisible();
    };
    EXPECT_FALSE(showsPressed());
    down(1, {200, 200});
    EXPECT_TRUE(showsPressed());
    // 100 above the centre, well past the half height of 25.
    move(1, {200, 300});
    EXPECT_FALSE(showsPressed());
    // One unit inside the corner at (250, 225): the same touch lights the button up again.
    move(1, {249, 224});
    EXPECT_TRUE(showsPressed());
    up(1, {249, 224});
    EXPECT_FALSE(showsPressed());
    EXPECT_EQ(activated, "a");
}

TEST_F(MenuTest, NewNormalImageKeepsPlaceAndSetsTheHitArea) {
    a->setScale(2);
    a->setLocalZOrder(5);
    // This reference keeps the replaced image alive so that its parent can still be read below.
    RefPtr<Sprite> old(a->normalImage());
    a->setNormalImage(Sprite::create("wide.png"));

    EXPECT_EQ(a->position(), (Vec2{200, 200}));
    EXPECT_EQ(a->scaleX(), 2);
    EXPECT_EQ(a->localZOrder(), 5);
    EXPECT_EQ(a->contentSize(), (Size{160, 40}));
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(a->normalImage()->parent(), a);
    EXPECT_EQ(a->children().size(), 2u);
    EXPECT_EQ(a->describeFile(), "wide.png");

    // Scaled by 2, the new 160 x 40 image reaches 160 units either side of the centre.
    tap({355, 200});
    // The tap was 155 from the centre, beyond the old image's 50 x 2 = 100, so it counts only if
    // the hit area follows the new image.
    EXPECT_EQ(activated, "a");
}

// A press whose button or menu goes away before it ends does nothing more (checked under ASan).
TEST_F(MenuTest, PressOutlivesItsButtonOrMenuSafely) {
    struct Case {
        const char* name;
        std::function<void(MenuTest&)> midPress;
        std::function<void(MenuTest&, MenuItemImage*)> onActivate;
        std::string activated;
    };
    const std::vector<Case> cases = {
        {"button removed mid-press", [](MenuTest& t) { t.a->removeFromParent(); }, nullptr, ""},
        {"menu removed mid-press", [](MenuTest& t) { t.menu->removeFromParent(); }, nullptr, ""},
        {"callback removes the menu", nullptr, [](MenuTest& t, MenuItemImage*) { t.menu->removeFromParent(); },
         "a"},
        {"callback removes its own button", nullptr,
         [](MenuTest&, MenuItemImage* item) { item->removeFromParent(); }, "a"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        TearDown();
        SetUp();
        // The hook refers to tc, an element of cases, so it must not be used once the table is
        // gone; it is cleared at the end of the pass.
        if (tc.onActivate) onActivate = [this, &tc](MenuItemImage* item) { tc.onActivate(*this, item); };
        down(1, {200, 200});
        if (tc.midPress) tc.midPress(*this);
        frames(2);  // drains the pool: anything removed is gone unless still held
        up(1, {200, 200});
        frames(2);
        // The button may be freed by now, so the recorded names are checked and a is not touched.
        EXPECT_EQ(activated, tc.activated);
        // c is still hidden at this spot, so a second tap adds a name only if a removed button
        // still reacts.
        tap({200, 200});
        EXPECT_EQ(activated, tc.activated);
        onActivate = nullptr;
    }
}
