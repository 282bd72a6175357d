// Which pixels a frame must draw again: boxes that hold every pixel whose commands
// changed, never one that did not need to, and "draw it whole" when nothing was
// kept or most of the frame changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <ostream>
#include <utility>
#include <memory>
#include <vector>

#include "engine/sdl/gl/partial/damage.h"
#include "engine/core/render/texture.h"
#include "tests/sdl/quad_fixture.h"

namespace ze::gl {

// Googletest looks PrintTo up through the namespace of the printed type, so this stands outside
// the unnamed namespace below. In there the lookup would miss it, and a failed comparison would
// not show the corners in this form.
void PrintTo(const PixelBox& b, std::ostream* os) { *os << "(" << b.x0 << "," << b.y0 << ")-(" << b.x1 << "," << b.y1 << ")"; }

namespace {

// The pixels a set of boxes holds, row by row as runs of columns: equal for any two
// sets of boxes that hold the same pixels, however they are cut.
using Rows = std::map<int, std::vector<std::pair<int, int>>>;
// Boxes are half open: x1 and y1 lie one past the last pixel. Two boxes 60..70 and 70..80 over the
// same rows therefore give the same single run 60..80 as one box 60..80, and the results compare
// equal.
Rows pixelsOf(const std::vector<PixelBox>& boxes) {
    Rows rows;
    for (const PixelBox& b : boxes)
        for (int y = b.y0; y < b.y1; ++y) rows[y].push_back({b.x0, b.x1});
    for (auto& [y, runs] : rows) {
        // The merge looks only at the last run kept, so the runs must come in order of their first
        // column.
        std::sort(runs.begin(), runs.end());
        std::vector<std::pair<int, int>> merged;
        for (const auto& r : runs)
            if (!merged.empty() && r.first <= merged.back().second)
                merged.back().second = std::max(merged.back().second, r.second);
            else
                merged.push_back(r);
        runs = merged;
    }
    return rows;
}

// pixelsOf merges overlaps away, so a comparison through it cannot notice a pixel that two boxes
// both hold. The tests that care call this as well.
void expectDisjoint(const std::vector<PixelBox>& boxes) {
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(boxes[i].overlaps(boxes[j])) << i << " " << j;
}

// The 64 bytes are 4 x 4 pixels of four channels. The loop then sets every fourth byte, starting
// at index 3, to 255, so the picture is opaque whatever grey is asked for.
std::shared_ptr<Texture> image(const char* name, uint8_t grey) {
    Image img;
    img.width = img.height = 4;
    img.pixels.assign(64, grey);
    for (size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;
    return std::make_shared<Texture>(name, std::move(img));
}

// Both pictures live as long as the test program, because the draw commands hold bare pointers to
// them. They differ in name and grey but not in size, so swapping one for the other leaves a
// quad's box as it was.
const auto kPicture = image("picture", 255), kOther = image("other", 128);

// An upright quad from (x, y), w x h design units.
DrawCommand quad(float x, float y, float w, float h, const Texture* t = kPicture.get()) {
    return fixture::uprightQuad(t, x, y, w, h);
}

// The list is built by value and handed to compare as a temporary that is gone when the statement
// ends. Whatever the tracker needs for the next frame it must hold itself.
DrawList listOf(const std::vector<DrawCommand>& commands) {
    DrawList list;
    for (const DrawCommand& c : commands) list.add(c);
    return list;
}

// Design 768 x 1024 drawn at half size into a viewport 10 pixels from the output's corner.
PixelMapping halfSize() {
    PixelMapping m;
    m.scaleX = m.scaleY = 0.5f;
    m.offsetX = m.offsetY = 10;
    // 768 x 1024 at half size is 384 x 512, so the viewport runs from 10 to 394 across and from 10
    // to 522 down.
    m.bounds = {10, 10, 394, 522};
    return m;
}

// A still scene: a background and three sprites far apart.
std::vector<DrawCommand> scene() {
    // The tests edit these by index. In pixels, 1 is (60,60)-(80,80), 2 is (260,60)-(280,80) and 3
    // is (160,410)-(180,430); index 0 fills the viewport. Moving or resizing one changes the
    // expected boxes in most tests below.
    return {quad(0, 0, 768, 1024), quad(100, 100, 40, 40), quad(500, 100, 40, 40), quad(300, 800, 40, 40)};
}

TEST(Damage, PixelBoxesRoundOutwardsAndStayInsideTheViewportAndClip) {
    const PixelMapping m = halfSize();
    // Across, 100.5 lands on 60.25 and 140.5 on 80.25, which round outwards to 60 and 81. Down,
    // 140.4 lands on 80.2 and gives 81 too.
    EXPECT_EQ(pixelBoxOf(quad(100.5f, 100, 40, 40.4f), m), (PixelBox{60, 60, 81, 81}));
    EXPECT_EQ(pixelBoxOf(quad(-200, -200, 2000, 3000), m), m.bounds);
    EXPECT_TRUE(pixelBoxOf(quad(2000, 0, 10, 10), m).empty());  // beside the viewport: touches nothing
    DrawCommand clipped = quad(0, 0, 768, 1024);
    clipped.clipped = true;
    clipped.clip = Rect(100, 200, 101, 300);  // 50.5 pixels wide: rounded as the scissor box is
    // The quad alone would fill the viewport, so the clip decides: 100 to 201 across becomes 60 to
    // 110.5, rounded up to 111, and 200 to 500 down becomes 110 to 260.
    EXPECT_EQ(pixelBoxOf(clipped, m), (PixelBox{60, 110, 111, 260}));
    DrawCommand broken = quad(0, 0, 10, 10);
    broken.quad.v[3].pos.x = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(pixelBoxOf(broken, m), m.bounds);  // no telling where it lands: all of it
}

// The colour goes to zero along with the alpha, while corners and texture stay. The command
// remains in the list with a place of its own, yet it puts nothing on the screen.
void fadeOut(DrawCommand& cmd) {
    for (Vertex& v : cmd.quad.v) v.r = v.g = v.b = v.a = 0;
}

// One edit to a kept frame and the pixels it should cost. The edit works on the plain vector,
// before listOf makes the second frame's list from it.
struct Change {
    const char* what;
    std::function<void(std::vector<DrawCommand>&)> edit;
    std::vector<PixelBox> boxes;  // expected, in any order
};

TEST(Damage, OnlyTheBoxesOfChangedCommandsAreDrawnAgain) {
    const Change changes[] = {
        {"nothing", [](auto&) {}, {}},
        {"one sprite moved a little: its old and new places",
         [](auto& c) { c[1] = quad(104, 100, 40, 40); }, {{60, 60, 82, 80}}},
        {"one sprite moved far: two boxes", [](auto& c) { c[1] = quad(100, 600, 40, 40); },
         {{60, 60, 80, 80}, {60, 310, 80, 330}}},
        {"two changes side by side: one box, the pixel between them too",
         [](auto& c) {
             // The sprite covers columns 60..80 before and 62..82 after, and the new sliver
             // 83..85. Only column 82 lies between them, and the expected box 60..85 takes it in.
             c[1] = quad(104, 100, 40, 40);
             c.insert(c.begin() + 2, quad(146, 100, 4, 40));
         },
         {{60, 60, 85, 80}}},
        {"another picture in the same place", [](auto& c) { c[2].texture = kOther.get(); }, {{260, 60, 280, 80}}},
        {"a fainter tint", [](auto& c) { c[3].quad.v[0].a = 200; }, {{160, 410, 180, 430}}},
        {"another blend", [](auto& c) { c[3].blend = BlendMode::Additive; }, {{160, 410, 180, 430}}},
        {"a sprite added in the middle", [](auto& c) { c.insert(c.begin() + 2, quad(700, 0, 20, 20)); },
         {{360, 10, 370, 20}}},
        {"a sprite removed", [](auto& c) { c.erase(c.begin() + 2); }, {{260, 60, 280, 80}}},
        {"a sprite added near the start and the last one moved: the ones between stay",
         [](auto& c) {
             // The insertion moves each later command up one index, so comparing index by index
             // would report the two untouched sprites as well. The last sprite's old columns
             // 160..180 and new ones 162..182 join into 160..182.
             c.insert(c.begin() + 1, quad(700, 0, 20, 20));
             c.back() = quad(304, 800, 40, 40);
         },
         {{360, 10, 370, 20}, {160, 410, 182, 430}}},
        {"sprites born and gone at both ends of a run of moving ones",
         [](auto& c) {
             // After this erase, index 1 is the sprite that used to be at 2. The next line moves
             // that one, from columns 260..280 to 262..282, and the insertion then lands behind
             // it.
             c.erase(c.begin() + 1);
             c[1] = quad(504, 100, 40, 40);
             c.insert(c.begin() + 2, quad(500, 300, 20, 20));
         },
         {{60, 60, 80, 80}, {260, 60, 282, 80}, {260, 160, 270, 170}}},
        {"a sprite born near the start and the last one gone: the list keeps its length, the ones between stay",
         [](auto& c) {
             // Equal lengths must not be taken as a sign that commands still match by index: here
             // each sprite between the two ends has moved up by one.
             c.insert(c.begin() + 1, quad(700, 0, 20, 20));
             c.pop_back();
         },
         {{360, 10, 370, 20}, {160, 410, 180, 430}}},
        {"two sprites swapped in the draw order: the one that changed places in it",
         [](auto& c) { std::swap(c[1], c[2]); }, {{60, 60, 80, 80}}},
        {"only the z-order and tree order numbers", [](auto& c) { c[1].globalZ = 5, c[2].order = 99; }, {}},
        {"a sprite faded out to nothing", [](auto& c) { fadeOut(c[2]); }, {{260, 60, 280, 80}}},

    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Each case gets its own tracker, so its first compare has nothing to compare with and
        // only stores the scene.
        DamageTracker damage;
        auto commands = scene();
        EXPECT_FALSE(damage.compare(listOf(commands), halfSize(), fixture::images())) << "the first frame is drawn whole";
        change.edit(commands);
        ASSERT_TRUE(damage.compare(listOf(commands), halfSize(), fixture::images()));
        EXPECT_EQ(pixelsOf(damage.boxes()), pixelsOf(change.boxes));
        expectDisjoint(damage.boxes());
        // boxOf goes by index in the list compared last, so it must answer for unchanged commands
        // too, and after insertions and removals have shifted them.
        for (size_t i = 0; i < commands.size(); ++i)
            EXPECT_EQ(damage.boxOf(i), pixelBoxOf(commands[i], halfSize())) << "command " << i;
    }
}

TEST(Damage, ChangesUnderAnUnchangedOpaqueQuadDrawnAfterThemAreHidden) {
    // Sprite 1 (pixels 60..80) under an opaque square drawn last (pixels 50..100; it
    // certainly replaces 51..99).
    const DrawCommand cover = quad(80, 80, 100, 100);
    // In the second case the sprite's old place, 60..80, lies wholly under the square. Its new
    // place is 85..105, of which 85..99 is certainly covered, so 99..105 remains. Starting at 99
    // and not 100 keeps the square's edge pixel in the redraw.
    const Change cases[] = {
        {"moved under it: nothing", [](auto& c) { c[1] = quad(104, 100, 40, 40); }, {}},
        {"moved partly out: the part out", [](auto& c) { c[1] = quad(150, 100, 40, 40); }, {{99, 60, 105, 80}}},
        {"the square moved too: both boxes whole",
         [&](auto& c) {
             c[1] = quad(104, 100, 40, 40);
             // A square that changed itself cannot hide anything, as its own pixels must be drawn
             // again. Its columns 50..100 and 51..101 join into 50..101, which already contains
             // both places of the sprite.
             c.back() = quad(82, 80, 100, 100);
         },
         {{50, 50, 101, 100}}},
    };
    for (const Change& change : cases) {
        SCOPED_TRACE(change.what);
        DamageTracker damage;
        auto commands = scene();
        // The square goes last, so it is drawn over the sprites and the edits can reach it with
        // back().
        commands.push_back(cover);
        (void)damage.compare(listOf(commands), halfSize(), fixture::images());
        change.edit(commands);
        ASSERT_TRUE(damage.compare(listOf(commands), halfSize(), fixture::images()));
        EXPECT_EQ(pixelsOf(damage.boxes()), pixelsOf(change.boxes));
    }
    // Drawn before the sprite, the square hides nothing of it.
    DamageTracker damage;
    auto commands = scene();
    // Putting the square at index 1 pushes the sprite to index 2, which is the one moved below.
    commands.insert(commands.begin() + 1, cover);
    (void)damage.compare(listOf(commands), halfSize(), fixture::images());
    commands[2] = quad(104, 100, 40, 40);
    ASSERT_TRUE(damage.compare(listOf(commands), halfSize(), fixture::images()));
    EXPECT_EQ(pixelsOf(damage.boxes()), pixelsOf({{60, 60, 82, 80}}));
}

TEST(Damage, AClipChangeRedrawsWithinBothClips) {
    DamageTracker damage;
    auto commands = scene();
    commands[1] = quad(0, 0, 768, 200);
    commands[1].clipped = true;
    commands[1].clip = Rect(0, 0, 100, 100);
    (void)damage.compare(listOf(commands), halfSize(), fixture::images());
    // The quad's corners and colours stay the same, so the clip has to take part in the
    // comparison. The old clip shows columns 10..60 and the new one 10..110, both in rows 10..60,
    // and the redraw is their union.
    commands[1].clip = Rect(0, 0, 200, 100);
    ASSERT_TRUE(damage.compare(listOf(commands), halfSize(), fixture::images()));
    EXPECT_EQ(pixelsOf(damage.boxes()), pixelsOf({{10, 10, 110, 60}}));
}

TEST(Damage, AFadedOutSpriteTouchesNoPixelWhereverItGoes) {
    DamageTracker damage;
    auto commands = scene();
    fadeOut(commands[2]);
    (void)damage.compare(listOf(commands), halfSize(), fixture::images());
    // One corner moves far, so the command's data does differ from the kept frame. The colours are
    // still zero, so no box may come of it.
    commands[2].quad.v[0].pos.x += 300;
    ASSERT_TRUE(damage.compare(listOf(commands), halfSize(), fixture::images()));
    // True with no boxes means that nothing needs drawing, unlike false, which asks for the whole
    // frame.
    EXPECT_TRUE(damage.boxes().empty());
    commands[2] = quad(500, 100, 40, 40);  // back in sight
    ASSERT_TRUE(damage.compare(listOf(commands), halfSize(), fixture::images()));
    EXPECT_EQ(damage.boxes(), (std::vector<PixelBox>{{260, 60, 280, 80}}));
}

// Sprites that touch no pixel all draw the same (nothing): pairing the lists on them
// would leave unchanged sprites beside them unpaired.
TEST(Damage, SpritesTouchingNoPixelAreNoPlaceToPairTheListsOn) {
    DamageTracker damage;
    // The faded quad follows the sprite at 500 in the first list and precedes it in the second.
    // Pairing faded with faded would cross that sprite's own pairing and cost its box
    // (260,60)-(280,80) for nothing.
    auto faded = quad(300, 800, 40, 40);
    fadeOut(faded);
    (void)damage.compare(listOf({quad(0, 0, 768, 1024), quad(100, 100, 40, 40), quad(500, 100, 40, 40), faded}),
                         halfSize(), fixture::images());
    ASSERT_TRUE(damage.compare(
        listOf({quad(0, 0, 768, 1024), quad(104, 100, 40, 40), faded, faded, quad(500, 100, 40, 40)}), halfSize(), fixture::images()));
    EXPECT_EQ(pixelsOf(damage.boxes()), pixelsOf({{60, 60, 82, 80}})) << "only the sprite that moved";
}

TEST(Damage, TheWholeFrameIsDrawnWhenNothingUsableWasKept) {
    // Emptying the list counts as a large change because the background's old box fills the
    // viewport. The expected boxes stay unused here; the loop checks for an empty set itself.
    const Change cases[] = {
        {"most of the frame changed", [](auto& c) { c[0].quad.v[0].a = 254; }, {}},
        {"the list emptied (the background went)", [](auto& c) { c.clear(); }, {}},
    };
    for (const Change& change : cases) {
        SCOPED_TRACE(change.what);
        DamageTracker damage;
        auto commands = scene();
        (void)damage.compare(listOf(commands), halfSize(), fixture::images());
        change.edit(commands);
        EXPECT_FALSE(damage.compare(listOf(commands), halfSize(), fixture::images()));
        // The boxes are empty here just as they are when nothing changed, so a caller must go by
        // the result of compare and not by the boxes alone.
        EXPECT_TRUE(damage.boxes().empty());
    }
    DamageTracker damage;
    (void)damage.compare(listOf(scene()), halfSize(), fixture::images());
    PixelMapping moved = halfSize();
    // Only the offset changes while the bounds stay, so comparing the bounds alone would miss it.
    // The frame drawn whole becomes the new reference, which is why the same mapping succeeds on
    // the next call.
    moved.offsetX = 12;
    EXPECT_FALSE(damage.compare(listOf(scene()), moved, fixture::images())) << "another viewport";
    EXPECT_TRUE(damage.compare(listOf(scene()), moved, fixture::images()));
    damage.forget();
    EXPECT_FALSE(damage.compare(listOf(scene()), moved, fixture::images())) << "the picture was overwritten";
}

// Hundreds of changes spread over the whole frame are drawn whole, found while the
// lists are paired; as many in one corner still fit a box.
TEST(Damage, HundredsOfChangesAreDrawnWholeOnlyWhenSpreadOverTheFrame) {
    struct Case {
        const char* what;
        float stepX, stepY;
        bool whole;
    };
    const Case cases[] = {
        {"spread over the frame", 38, 51, true},
        {"gathered in one corner", 6, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<DrawCommand> before{quad(0, 0, 768, 1024)}, after{quad(0, 0, 768, 1024)};
        for (int i = 0; i < 400; ++i) {
            // The sprites form a 20 x 20 grid. With steps of 38 and 51 it reaches 734 x 981 design
            // units, nearly the whole design space; with steps of 6 it ends at 126, about 63
            // pixels from the corner.
            const float x = float(i % 20) * c.stepX, y = float(i / 20) * c.stepY;
            before.push_back(quad(x, y, 12, 12));
            // Two design units are one pixel, so every sprite changes and none of the 400 can be
            // paired with its old self in place.
            after.push_back(quad(x + 2, y, 12, 12));
        }
        DamageTracker damage;
        (void)damage.compare(listOf(before), halfSize(), fixture::images());
        EXPECT_EQ(damage.compare(listOf(after), halfSize(), fixture::images()), !c.whole);
        EXPECT_EQ(damage.boxes().empty(), c.whole);
    }
}

// Frame after frame of changes all over, the frame is drawn whole without comparing for
// a few frames at a time; once the scene calms down, boxes come back within a few frames.
TEST(Damage, AfterChangesSpreadEverywhereBoxesComeBackWithinAFewFrames) {
    // Frames alternate between a shift of 0 and 3, so each differs from the one before in all 400
    // sprites.
    const auto spread = [](float shift) {
        std::vector<DrawCommand> commands{quad(0, 0, 768, 1024)};
        for (int i = 0; i < 400; ++i) commands.push_back(quad(float(i % 20) * 38 + shift, float(i / 20) * 51, 12, 12));
        return commands;
    };
    DamageTracker damage;
    for (int frame = 0; frame < 40; ++frame)
        EXPECT_FALSE(damage.compare(listOf(spread(float(frame % 2) * 3)), halfSize(), fixture::images()));
    auto calm = spread(0);
    // The limit of 100 only keeps the loop from running forever if boxes do not come back; the
    // check after it then fails. The first calm frame may still be drawn whole, since the last
    // busy one had the other shift.
    int whole = 0;
    while (!damage.compare(listOf(calm), halfSize(), fixture::images()) && whole < 100) ++whole;
    EXPECT_LE(whole, int(DamageTracker::kMaxRest) + 1);
    // By now the calm list is the kept one. Half a pixel to the right turns columns 10..16 into
    // 10..17, a small change that must give a box.
    calm[1] = quad(1, 0, 12, 12);
    ASSERT_TRUE(damage.compare(listOf(calm), halfSize(), fixture::images()));
    EXPECT_FALSE(damage.boxes().empty());
}

TEST(Damage, ManyChangesFitInAFewDisjointBoxesHoldingThemAll) {
    struct Case {
        const char* what;
        int sprites, columns;
        float stepX, stepY, size;
        bool largeOverAll;  // then one large change over all of them
    };
    const Case cases[] = {
        {"thirty small sprites moved all over", 30, 6, 120, 200, 16, false},
        // Cut around each small box, the large one would leave more pieces than are kept.
        {"twelve small ones and a large one over them", 12, 4, 150, 150, 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<DrawCommand> before{quad(0, 0, 768, 1024)}, after{quad(0, 0, 768, 1024)};
        for (int i = 0; i < c.sprites; ++i) {
            const float x = float(i % c.columns) * c.stepX + 40, y = float(i / c.columns) * c.stepY + 40;
            before.push_back(quad(x, y, c.size, c.size));
            after.push_back(quad(x + 5, y, c.size, c.size));
        }
        if (c.largeOverAll) {
            // The small quad keeps both lists equally long, so the check below can walk them with
            // one index. Its successor covers all twelve sprites yet only 320 x 240 of the 384 x
            // 512 pixels, too little to have the frame drawn whole.
            before.push_back(quad(20, 20, 10, 10));
            after.push_back(quad(20, 20, 640, 480, kOther.get()));
        }
        DamageTracker damage;
        (void)damage.compare(listOf(before), halfSize(), fixture::images());
        ASSERT_TRUE(damage.compare(listOf(after), halfSize(), fixture::images()));
        EXPECT_LE(damage.boxes().size(), DamageTracker::kMaxBoxes);
        expectDisjoint(damage.boxes());
        const Rows held = pixelsOf(damage.boxes());
        // Index 0 is the unchanged background, so it is left out. For the others, both the old and
        // the new place must be held.
        for (size_t k = 1; k < after.size(); ++k)
            for (const PixelBox& changed : {pixelBoxOf(before[k], halfSize()), pixelBoxOf(after[k], halfSize())})
                for (int y = changed.y0; y < changed.y1; ++y) {
                    const auto row = held.find(y);
                    ASSERT_NE(row, held.end()) << "sprite " << k << " row " << y;
                    // One run must span the whole width of the change. That works even where
                    // several boxes share the row, because pixelsOf has joined the runs that
                    // touch.
                    EXPECT_TRUE(std::any_of(row->second.begin(), row->second.end(), [&](const auto& r) {
                        return r.first <= changed.x0 && changed.x1 <= r.second;
                    })) << "sprite " << k << " row " << y;
                }
    }
}

}  // namespace
}  // namespace ze::gl
