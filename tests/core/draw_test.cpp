// What a frame draws: order by local and global z, visibility, opacity, sprite quads, clips.
#include <gtest/gtest.h>

#include <map>

#include "core_fixture.h"
#include "engine/core/render/draw_list.h"
#include "engine/core/render/image.h"

namespace {

using coretest::EngineTest;
using coretest::texture;

// Gives the tests a real image file to load, and helpers that turn a drawn tree into a line of
// texture names in drawing order.
class DrawTest : public EngineTest {
protected:
    // The base set-up comes first because the rest works on the engine. If the picture cannot be
    // saved, the fatal assertion keeps the test body from running.
    void SetUp() override {
        EngineTest::SetUp();
        ze::Image image;
        image.width = 12;
        image.height = 8;
        image.pixels.assign(12 * 8 * 4, 200);
        ASSERT_TRUE(ze::savePng(image, assets_.path() + "/px.png"));
        ze::Engine::get().files().addAssetDirectory(assets_.path());
    }
    // A sprite with a texture of its own name, so drawn commands can be told apart.
    ze::Sprite* sprite(const std::string& name, ze::Node* parent, int z = 0, float gz = 0) {
        ze::Sprite* s = ze::Sprite::create("px.png");
        auto tex = texture(name, 10, 10);
        // Kept until the test ends, so that a command's texture can still be asked for its name
        // whatever happens to the sprite.
        textures_.push_back(tex);
        s->setTexture(tex);
        s->setGlobalZOrder(gz);
        // A null parent gives a free-standing sprite, which the tests use as a root. The local z
        // has no use there.
        if (parent) parent->addChild(s, z);
        return s;
    }
    // Joins the names with single spaces. Each command must have a texture, since its name is read
    // without a check.
    static std::string order(const ze::DrawList& list) {
        std::string out;
        for (const auto& c : list.commands()) out += (out.empty() ? "" : " ") + c.texture->name();
        return out;
    }
    // visit adds commands in tree order, starting from no transform and full alpha, and only sort
    // applies the global z. Without the sort, the order tests would see tree order alone.
    static ze::DrawList draw(ze::Node* root) {
        ze::DrawList list;
        root->visit(list, ze::Affine::identity(), 255);
        list.sort();
        return list;
    }
    coretest::ScratchDir assets_;
    std::vector<std::shared_ptr<ze::Texture>> textures_;
};

TEST_F(DrawTest, LocalZThenArrivalThenGlobalZ) {
    ze::Sprite* root = sprite("root", nullptr);
    sprite("a1", root, 1);
    ze::Sprite* b = sprite("b", root, -1);
    ze::Sprite* c = sprite("c", root, 0);
    ze::Sprite* a2 = sprite("a2", root, 1);
    sprite("b-under", b, -5);
    // Global z belongs to the node alone: this child sinks below the root while its parent c stays
    // at 0.
    sprite("c-below-all", c, 0, -1);
    sprite("a2-above-all", a2, 0, 5);
    sprite("a2-above-all-later", a2, 1, 5);
    // Negative local z before the parent itself, equal z in order of addition,
    // then global z lifts or sinks a node out of the tree order, ties keeping it.
    EXPECT_EQ(order(draw(root)), "c-below-all b-under b root c a1 a2 a2-above-all a2-above-all-later");

    // Moving from 0 to 2 takes c past a1 and a2, which are at 1. Its child keeps first place
    // because of its global z of -1.
    c->setLocalZOrder(2);  // re-sorted on the next draw
    EXPECT_EQ(order(draw(root)), "c-below-all b-under b root a1 a2 c a2-above-all a2-above-all-later");
}

TEST_F(DrawTest, InvisibleNodesHideTheirWholeSubtree) {
    ze::Sprite* root = sprite("root", nullptr);
    ze::Sprite* hidden = sprite("hidden", root);
    // Its global z of 10 would lift it above everything, but the hidden parent is never entered,
    // so no command is added for it.
    sprite("under-hidden", hidden, 0, 10);
    sprite("shown", root);
    hidden->setVisible(false);
    EXPECT_EQ(order(draw(root)), "root shown");
}

TEST_F(DrawTest, OpacityCascadesOnlyWhereTheParentAsksForIt) {
    struct Case {
        bool parentCascades, childCascades;
        uint8_t parent, child, grandchild;
        uint8_t wantChild, wantGrandchild;
    };
    // Opacities multiply as fractions of 255. In the third case the child gets 128 * 128 / 255,
    // which is 64, and the grandchild at 255 keeps that 64.
    const Case cases[] = {
        {false, false, 128, 255, 255, 255, 255},
        {true, false, 128, 255, 255, 128, 255},  // the child passes nothing on
        {true, true, 128, 128, 255, 64, 64},
        {true, true, 0, 255, 255, 0, 0},
    };
    for (const Case& k : cases) {
        ze::Sprite* parent = sprite("parent", nullptr);
        ze::Sprite* child = sprite("child", parent);
        ze::Sprite* grandchild = sprite("grandchild", child);
        parent->setCascadeOpacity(k.parentCascades);
        child->setCascadeOpacity(k.childCascades);
        parent->setOpacity(k.parent);
        child->setOpacity(k.child);
        grandchild->setOpacity(k.grandchild);
        std::map<std::string, int> alpha;
        const ze::DrawList list = draw(parent);
        // Filed under the texture name, so the checks do not depend on drawing order. A name that
        // was not drawn would read as 0.
        for (const auto& cmd : list.commands()) alpha[cmd.texture->name()] = cmd.quad.v[0].a;
        EXPECT_EQ(alpha["parent"], k.parent);
        EXPECT_EQ(alpha["child"], k.wantChild) << int(k.parent) << " cascade " << k.parentCascades;
        EXPECT_EQ(alpha["grandchild"], k.wantGrandchild) << int(k.parent) << " cascade " << k.childCascades;
    }
}

TEST_F(DrawTest, SpriteTakesItsSizeFromTheImageFile) {
    ze::Sprite* s = ze::Sprite::create("px.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->file(), "px.png");
    // The size of the picture written in SetUp.
    EXPECT_EQ(s->contentSize(), (ze::Size{12, 8}));
}

TEST_F(DrawTest, SpriteEmitsOnePremultipliedQuadThroughItsTransform) {
    ze::Sprite* s = ze::Sprite::create("px.png");
    // The new texture also replaces the content size, so the quad is 40 x 20 and not the 12 x 8 of
    // the file.
    s->setTexture(texture("pic", 40, 20));
    s->setPosition(100, 100);
    s->setOpacity(100);
    EXPECT_EQ(s->contentSize(), (ze::Size{40, 20}));
    for (bool flipped : {false, true}) {
        // Mirroring swaps only the u coordinates. The corner positions stay the same in both
        // rounds.
        s->setFlippedX(flipped);
        const ze::DrawList list = draw(s);
        ASSERT_EQ(list.size(), 1u);
        const ze::DrawCommand& cmd = list.commands()[0];
        EXPECT_EQ(cmd.blend, ze::BlendMode::Normal);
        const ze::Vertex& bl = cmd.quad.v[0];
        const ze::Vertex& tr = cmd.quad.v[3];
        // The sprite is centred on its position: 100 - 40 / 2 = 80 and 100 - 20 / 2 = 90, with the
        // opposite corner at 120, 110.
        EXPECT_EQ(bl.pos, (ze::Vec2{80, 90}));
        EXPECT_EQ(tr.pos, (ze::Vec2{120, 110}));
        EXPECT_FLOAT_EQ(bl.u, flipped ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(tr.u, flipped ? 0.0f : 1.0f);
        EXPECT_FLOAT_EQ(bl.v, 1.0f);  // the bottom of the quad shows the image's last row
        EXPECT_FLOAT_EQ(tr.v, 0.0f);
        // The colour is already multiplied by the opacity: white at opacity 100 gives 255 * 100 /
        // 255 = 100, the same as the alpha.
        EXPECT_EQ(bl.r, 100);
        EXPECT_EQ(bl.a, 100);
    }
}

TEST_F(DrawTest, NewImageKeepsPlaceScaleAndOrder) {
    ze::Sprite* root = sprite("root", nullptr);
    ze::Sprite* first = sprite("first", root);
    sprite("second", root);
    first->setPosition(50, 60);
    first->setScale(0.5f);
    // Changing the picture of a sprite already in the tree must alter only its size. Were it added
    // again, it would be drawn after "second".
    first->setTexture(texture("first-again", 30, 70));
    textures_.push_back(first->texture());
    EXPECT_EQ(first->position(), (ze::Vec2{50, 60}));
    EXPECT_FLOAT_EQ(first->scaleX(), 0.5f);
    EXPECT_EQ(first->contentSize(), (ze::Size{30, 70}));
    EXPECT_EQ(order(draw(root)), "root first-again second");
}

TEST_F(DrawTest, MissingImageShowsThePlaceholderUnderItsOwnName) {
    coretest::TraceLines trace;
    ze::Sprite* s = ze::Sprite::create("no-such-image.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->file(), "no-such-image.png");
    ASSERT_NE(s->texture(), nullptr);
    EXPECT_GT(s->contentSize().width, 0);
    EXPECT_EQ(draw(s).size(), 1u);
    // Creating and then drawing the sprite reports the missing file once, not at each use.
    EXPECT_EQ(trace.channel("asset").size(), 1u);
}

TEST(DrawListTest, ClipsNestAndSortKeepsTreeOrderWithinAGlobalZ) {
    ze::DrawList list;
    ze::DrawCommand cmd;
    cmd.globalZ = 1;
    list.add(cmd);
    list.pushClip({0, 0, 100, 100});
    // A nested clip is cut down to the one around it: 50 to 150 within 0 to 100 leaves a 50 x 50
    // area at 50, 50.
    list.pushClip({50, 50, 100, 100});
    cmd.globalZ = 0;
    list.add(cmd);
    // Brings back the outer clip, so the next command has the full 100 x 100 area and the last one
    // has none.
    list.popClip();
    list.add(cmd);
    list.popClip();
    list.add(cmd);
    list.sort();
    const auto& c = list.commands();
    ASSERT_EQ(c.size(), 4u);
    // order is the position at which a command was added, from 0. The three at global z 0 keep 1,
    // 2, 3, and the first one added moves to the end.
    EXPECT_EQ(c[0].order, 1u);
    EXPECT_TRUE(c[0].clipped);
    EXPECT_EQ(c[0].clip, (ze::Rect{50, 50, 50, 50}));
    EXPECT_EQ(c[1].order, 2u);
    EXPECT_EQ(c[1].clip, (ze::Rect{0, 0, 100, 100}));
    EXPECT_EQ(c[2].order, 3u);
    EXPECT_FALSE(c[2].clipped);
    EXPECT_EQ(c[3].order, 0u);  // global z 1 above all of z 0
}

// Global z-orders drawn from a few levels (grouped) and from many (sorted): either
// way the list ends up ordered by level, then by tree order, and sortFrom leaves
// what comes before its start alone.
TEST(DrawListTest, SortOrdersByGlobalZThenTreeOrderWithFewOrManyLevels) {
    const struct {
        const char* what;
        int levels;
    } cases[] = {{"three levels", 3}, {"twenty levels", 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ze::DrawList list;
        ze::DrawCommand cmd;
        cmd.globalZ = 99;  // before the sorted range: must stay first
        list.add(cmd);
        for (int i = 0; i < 200; ++i) {
            // 7 shares no factor with 3 or 20, so every level occurs and neighbours differ: with
            // 20 levels the values begin -1, 6, 13, 0. Subtracting 1 brings in a negative level.
            cmd.globalZ = float((i * 7) % c.levels) - 1;
            list.add(cmd);
        }
        list.sortFrom(1);
        const auto& out = list.commands();
        ASSERT_EQ(out.size(), 201u);
        EXPECT_EQ(out[0].order, 0u);
        // Compares each command with the one before it, starting with the pair 1 and 2, because
        // command 0 lies outside the sorted range.
        for (size_t i = 2; i < out.size(); ++i) {
            const bool ordered = out[i - 1].globalZ < out[i].globalZ ||
                                 (out[i - 1].globalZ == out[i].globalZ && out[i - 1].order < out[i].order);
            ASSERT_TRUE(ordered) << "at " << i;
        }
    }
}

}  // namespace
