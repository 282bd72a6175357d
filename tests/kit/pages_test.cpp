// Tool pages: the sliding holder, the arrows, the press pulse and the pickable marking.
#include "activities/kit/pages.h"

#include "engine/core/scene/sprite.h"
#include "kit_fixture.h"
#include "state/state.h"

namespace {

const ze::Vec2 kNext{708, 60};
const ze::Vec2 kPrev{60, 60};
const ze::Vec2 kToolAt{200, 100};

// Three pages side by side in a holder, one tool each at the same page position, as
// the spas build them.
class PagesTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        writeImage("arrow.png", 80, 80);
        writeImage("tool.png", 60, 40);
        holder = ze::Node::create();
        screen->addChild(holder);
        for (int i = 0; i < 3; ++i) {
            ze::Node* page = ze::Node::create();
            page->setPosition(768.0f * i, 1);
            holder->addChild(page);
            tool[i] = sprite("tool.png", kToolAt, page);
            screen->tools.push_back(kit::DragTool(tool[i], tool[i], kToolAt));
        }
        next = sprite("arrow.png", kNext);
        prev = sprite("arrow.png", kPrev);
        prev->setFlippedX(true);
        screen->pages = kit::ToolPages(holder, next, prev);
        for (auto* t : tool) screen->pages.addPage({t});
        screen->pages.showFirstPage();
        useSpaHandlers();
    }
    void press(ze::Vec2 p) {
        down(1, p);
        up(1, p);
    }

    ze::Node* holder = nullptr;
    ze::Sprite* tool[3] = {};
    ze::Sprite* next = nullptr;
    ze::Sprite* prev = nullptr;
};

TEST_F(PagesTest, FirstLook) {
    EXPECT_EQ(screen->pages.index(), 0);
    EXPECT_EQ(prev->opacity(), 150);
    EXPECT_EQ(next->opacity(), 255);
    EXPECT_EQ(tool[0]->opacity(), 255);
    EXPECT_EQ(tool[1]->opacity(), 254);
    EXPECT_EQ(tool[2]->opacity(), 254);
}

// A hidden page's tool is not pickable, though its box (in its page's
// space) covers the touch point. After a turn the new page's tools are pickable at once,
// while the holder still slides.
TEST_F(PagesTest, HiddenPageToolNotPickable) {
    EXPECT_TRUE(tool[1]->boundingBox().containsPoint(kToolAt));
    EXPECT_FALSE(screen->tools[1].canPick(kToolAt));
    down(1, kToolAt);
    EXPECT_EQ(screen->selected, 1);  // tool 1 of page 0 only: the later tools would win
    up(1, kToolAt);
    frames(framesFor(0.2));

    press(kNext);
    EXPECT_TRUE(screen->pages.isSliding());
    EXPECT_EQ(tool[0]->opacity(), 254);
    EXPECT_EQ(tool[1]->opacity(), 255);
    down(1, kToolAt);
    EXPECT_EQ(screen->selected, 2);
    up(1, kToolAt);
}

TEST_F(PagesTest, TurnsOnePageAtATimeAndRefusesAtTheEnds) {
    press(kPrev);  // at 150 on the first page
    EXPECT_EQ(screen->pages.index(), 0);
    EXPECT_FALSE(screen->pages.isSliding());

    press(kNext);
    EXPECT_EQ(screen->pages.index(), 1);
    EXPECT_EQ(prev->opacity(), 255);
    EXPECT_EQ(next->opacity(), 255);
    frames(10);
    press(kNext);  // refused while the holder slides
    press(kPrev);
    EXPECT_EQ(screen->pages.index(), 1);
    frames(framesFor(0.5) - 10);
    EXPECT_FALSE(screen->pages.isSliding());
    EXPECT_EQ(holder->position(), ze::Vec2(-768, 0));

    press(kNext);
    EXPECT_EQ(screen->pages.index(), 2);
    EXPECT_EQ(next->opacity(), 150);
    frames(framesFor(0.5));
    EXPECT_EQ(holder->position(), ze::Vec2(-1536, 0));
    press(kNext);
    EXPECT_EQ(screen->pages.index(), 2);
    EXPECT_FALSE(screen->pages.isSliding());

    press(kPrev);
    EXPECT_EQ(screen->pages.index(), 1);
    EXPECT_EQ(next->opacity(), 255);
    EXPECT_EQ(prev->opacity(), 255);
    frames(framesFor(0.5));
    press(kPrev);
    EXPECT_EQ(screen->pages.index(), 0);
    EXPECT_EQ(prev->opacity(), 150);
    frames(framesFor(0.5));
    EXPECT_EQ(holder->position(), ze::Vec2(0, 0));
    EXPECT_EQ(tool[0]->opacity(), 255);
    EXPECT_EQ(tool[1]->opacity(), 254);
}

// The reset hook runs right after the index changed, before the other arrow is lit and
// before the tools are marked.
TEST_F(PagesTest, ResetRunsAtStepTwo) {
    int calls = 0;
    screen->pages.setOnTurn([&] {
        ++calls;
        EXPECT_EQ(screen->pages.index(), 1);
        EXPECT_EQ(prev->opacity(), 150);
        EXPECT_EQ(next->numberOfRunningActions(), 0u);
        EXPECT_EQ(holder->numberOfRunningActions(), 0u);
        EXPECT_EQ(tool[0]->opacity(), 255);
        EXPECT_EQ(tool[1]->opacity(), 254);
    });
    EXPECT_EQ(screen->pages.touchBegan(kNext), +1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(screen->pages.touchBegan(kNext), 0);  // sliding
    EXPECT_EQ(calls, 1);
}

// The pulse goes to 0.9 × designScaleAvg and back in 0.4 s, read when pressed; the holder
// moves by 768 units whatever the layout (not scaled).
TEST_F(PagesTest, PulseAndSlideInAScaledLayout) {
    screenSize = {1536, 2048};  // designScaleAvg 2
    next->setScale(designScaleAvg());
    press(kNext);
    frames(framesFor(0.2));
    EXPECT_NEAR(next->scaleX(), 1.8f, 1e-4);
    frames(framesFor(0.2));
    EXPECT_FLOAT_EQ(next->scaleX(), 2.0f);
    frames(framesFor(0.1));
    EXPECT_EQ(holder->position(), ze::Vec2(-768, 0));
}

}  // namespace
