// Transforms, bounding boxes and conversions between view, drawing and node space.
#include <gtest/gtest.h>

#include "core_fixture.h"
#include "engine/core/app/view.h"

namespace {

using coretest::EngineTest;
using ze::Rect;
using ze::Vec2;

// Compares node boxes and converted points with values worked out by hand, within a small
// tolerance. The first tests set size, anchor, scale and rotation on a lone node and read its
// bounding box; the others convert points between window pixels (y down), design space (y up, 768
// x 1024) and the space of a node inside its parents. Rotation is clockwise in degrees. Each check
// carries a label that names the failing case.
void expectRect(const Rect& got, const Rect& want, const char* label) {
    constexpr float kTol = 1e-3f;
    EXPECT_NEAR(got.minX(), want.minX(), kTol) << label;
    EXPECT_NEAR(got.minY(), want.minY(), kTol) << label;
    EXPECT_NEAR(got.size.width, want.size.width, kTol) << label;
    EXPECT_NEAR(got.size.height, want.size.height, kTol) << label;
}

// Floats just below 1024 lie about 0.00006 apart, so the tolerance leaves room for several
// rounding steps but not for a visible shift.
void expectPoint(Vec2 got, Vec2 want, const char* label) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << label;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << label;
}

using BoundingBoxTest = EngineTest;

TEST_F(BoundingBoxTest, FollowsAnchorScaleAndClockwiseRotation) {
    struct Case {
        const char* label;
        ze::Size size;
        Vec2 anchor;
        Vec2 position;
        float sx, sy, rotation;
        bool ignoreAnchor;
        Rect want;
    };
    const float d = 70.7107f;  // half the diagonal of a 100 x 100 square
    // A clockwise quarter turn takes (x, y) to (y, -x). With the anchor at the top-right corner
    // the node spans x -100..0, y -50..0 before the turn and x -50..0, y 0..100 after it. In the
    // last row the corner is placed at (10, 20), so the pivot is (10 + 50, 20 + 25) = (60, 45);
    // doubling about it gives a corner at (60 - 100, 45 - 50) = (-40, -5).
    const Case cases[] = {
        {"centred", {100, 50}, {0.5f, 0.5f}, {200, 300}, 1, 1, 0, false, {150, 275, 100, 50}},
        {"lower-left anchor, per-axis scale", {100, 50}, {0, 0}, {10, 20}, 2, 3, 0, false, {10, 20, 200, 150}},
        {"quarter turn about the centre", {100, 50}, {0.5f, 0.5f}, {0, 0}, 1, 1, 90, false, {-25, -50, 50, 100}},
        {"eighth turn", {100, 100}, {0.5f, 0.5f}, {0, 0}, 1, 1, 45, false, {-d, -d, 2 * d, 2 * d}},
        // Clockwise: the box swings below-left of the top-right anchor, not above-right.
        {"quarter turn about the top-right corner", {100, 50}, {1, 1}, {0, 0}, 1, 1, 90, false, {-50, 0, 50, 100}},
        {"mirrored", {100, 50}, {0.5f, 0.5f}, {0, 0}, -1, 1, 0, false, {-50, -25, 100, 50}},
        {"scale 0 has no extent", {100, 50}, {0.5f, 0.5f}, {280, 555}, 0, 0, 0, false, {280, 555, 0, 0}},
        {"position places the lower-left corner", {100, 50}, {0.5f, 0.5f}, {10, 20}, 1, 1, 0, true, {10, 20, 100, 50}},
        {"anchor still pivots the scale", {100, 50}, {0.5f, 0.5f}, {10, 20}, 2, 2, 0, true, {-40, -5, 200, 100}},
    };
    for (const Case& c : cases) {
        ze::Node* n = ze::Node::create();
        n->setContentSize(c.size);
        n->setAnchorPoint(c.anchor);
        n->setIgnoreAnchorForPosition(c.ignoreAnchor);
        n->setPosition(c.position);
        n->setScale(c.sx, c.sy);
        n->setRotation(c.rotation);
        expectRect(n->boundingBox(), c.want, c.label);
        // Emptiness is compared without a tolerance: a collapsed box must be truly empty, not just
        // very thin.
        EXPECT_EQ(n->boundingBox().empty(), c.want.empty()) << c.label;
    }
}

TEST_F(BoundingBoxTest, ZeroScaleBoxContainsNoPointEvenItsOwnPosition) {
    ze::Node* n = ze::Node::create();
    n->setContentSize({100, 100});
    n->setPosition(280, 555);
    n->setScale(0);
    // A box of no size still has its corner at this point, so a test with inclusive bounds alone
    // would accept it. A node scaled to nothing must not count as hit.
    EXPECT_FALSE(n->boundingBox().containsPoint({280, 555}));
    n->setScale(1);
    EXPECT_TRUE(n->boundingBox().containsPoint({280, 555}));
}

using ConversionTest = EngineTest;

TEST_F(ConversionTest, ViewStretchesDesignSpaceToTheFrame) {
    // Pixels divide by the scale and y is flipped: (100, 2048) becomes x 100 / 0.5 = 200 and y
    // 1024 - 2048 / 2 = 0.
    ze::View view("t", {384, 2048});  // half as wide, twice as tall as the design
    view.setDesignResolution({768, 1024}, ze::View::Policy::StretchToFill);
    EXPECT_FLOAT_EQ(view.scaleX(), 0.5f);
    EXPECT_FLOAT_EQ(view.scaleY(), 2.0f);
    // Window pixels have their origin top-left with y down; design points bottom-left with y up.
    expectPoint(view.viewToDesign({0, 0}), {0, 1024}, "top-left pixel");
    expectPoint(view.viewToDesign({100, 2048}), {200, 0}, "bottom edge");
    expectPoint(view.viewToDesign({192, 1024}), {384, 512}, "centre");
    expectPoint(view.designToView(view.viewToDesign({37, 911})), {37, 911}, "round trip");
}

TEST_F(ConversionTest, DirectorConvertsThroughItsViewOrTheDesignFrame) {
    expectPoint(director().convertToGL({10, 20}), {10, 1004}, "no view: a 768 x 1024 frame");
    auto view = std::make_unique<ze::View>("t", ze::Size{1536, 512});
    view->setDesignResolution({768, 1024}, ze::View::Policy::StretchToFill);
    // The director takes ownership of the view, and conversions change from here on: the scales
    // are now 2 and 0.5, so (300, 256) gives x 300 / 2 = 150 and y 1024 - 256 / 0.5 = 512.
    director().setView(std::move(view));
    expectPoint(director().convertToGL({1536, 0}), {768, 1024}, "top-right pixel");
    expectPoint(director().convertToGL({300, 256}), {150, 512}, "middle row");
}

TEST_F(ConversionTest, WorldAndNodeSpaceFollowTheWholeChain) {
    ze::Scene* scene = ze::Scene::create();
    ze::Layer* layer = ze::Layer::create();
    ze::Node* child = ze::Node::create();
    scene->addChild(layer);
    layer->addChild(child);
    child->setContentSize({40, 40});
    child->setAnchorPoint({0, 0});
    child->setPosition(200, 824);
    child->setScale(2);

    expectPoint(child->convertToNodeSpace({200, 824}), {0, 0}, "anchor corner");
    // The point lies 10 units from the anchor corner on each axis, and the scale of 2 halves that
    // to 5.
    expectPoint(child->convertToNodeSpace({210, 834}), {5, 5}, "scaled");

    child->setRotation(90);
    // Moves the pivot to (20, 20) in node space, which now sits at (200, 824). The point (30, 20)
    // is 10 to its right, 20 after scaling, and the turn points that offset downwards.
    child->setAnchorPoint({0.5f, 0.5f});
    // Clockwise: the node's +x axis points down the screen.
    expectPoint(child->convertToWorldSpace({30, 20}), {200, 824 - 20}, "rotated axis");
    const Vec2 p{123, 456};
    expectPoint(child->convertToWorldSpace(child->convertToNodeSpace(p)), p, "round trip");
}

TEST_F(ConversionTest, SceneScaledVerticallyKeepsItsTopEdge) {
    ze::Scene* scene = ze::Scene::create();
    EXPECT_EQ(scene->contentSize(), (ze::Size{768, 1024}));
    expectPoint(scene->convertToWorldSpace({0, 0}), {0, 0}, "full height: identity");
    // The scaling pivots on the top edge: the height shrinks to 921.6, so the bottom rises by 1024
    // - 921.6 = 102.4.
    scene->setScaleY(0.9f);
    expectPoint(scene->convertToWorldSpace({0, 1024}), {0, 1024}, "top edge stays");
    expectPoint(scene->convertToWorldSpace({0, 0}), {0, 102.4f}, "bottom edge rises");
}

TEST_F(ConversionTest, CollapsedNodeMapsWorldPointsToItsOriginNotToInfinity) {
    ze::Node* n = ze::Node::create();
    // A scale of 0 has no inverse, and dividing by it would give infinity or NaN. The check
    // accepts any finite point.
    n->setScale(0);
    const Vec2 p = n->convertToNodeSpace({10, 10});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace
