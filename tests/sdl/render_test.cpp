// Pixels drawn by the off-screen renderers (GPU and software): placement under
// rotation and scale, blending, draw order, clipping and the cross-fade.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/app/director.h"
#include "engine/core/scene/scroll_view.h"
#include "tests/sdl/sdl_fixture.h"

namespace sdltest {
namespace {

// Draws through three off-screen backends and compares single pixels read back with the colours
// the tests expect. A test first has renderer() install a view for the output size and make the
// backend, then hands the director a scene, and drawn() builds, renders and reads back the frame.
// Probe positions are in design units, so the same table serves outputs of different shapes. The
// engine is shared state: a test that loops over several set-ups resets it first, then makes the
// renderer, then runs the scene. The blending test skips the scene and fills a frame by hand.
constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kGrey{128, 128, 128, 255};
constexpr Rgba kYellow{255, 255, 0, 255}, kMagenta{255, 0, 255, 255};

// A design point (origin bottom-left) in output pixels (origin top-left).
struct Probe {
    float x, y;
    Rgba colour;
};

int pixelX(float x, ze::Size out) { return int(std::floor(x * out.width / 768)); }
// Flips the axis as well as scaling: y 535 lands on row 489 of a 1024-row output and on row 573 of
// a 1200-row one. Probes need y above 0, because y 0 gives out.height, one row past the image,
// which pixelNear reports as a failure.
int pixelY(float y, ze::Size out) { return int(std::floor((1024 - y) * out.height / 1024)); }

::testing::AssertionResult probeNear(const ze::Image& img, const Probe& p, ze::Size out, int tolerance) {
    // The message from pixelNear names only the output pixel, so the design point is added to lead
    // back to the entry in the probe table.
    return pixelNear(img, pixelX(p.x, out), pixelY(p.y, out), p.colour, tolerance)
           << " (design point " << p.x << "," << p.y << ")";
}

// Two colours side by side or one above the other: shows where each end of the image went.
std::shared_ptr<ze::Texture> twoColourTexture(int w, int h, Rgba first, Rgba second, bool sideBySide) {
    ze::Image img;
    img.width = w;
    img.height = h;
    img.pixels.resize(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Row 0 is the top of the image, so first takes the left columns or the upper rows.
            // With an odd size the extra column or row goes to second.
            const bool isFirst = sideBySide ? x < w / 2 : y < h / 2;
            const Rgba c = isFirst ? first : second;
            uint8_t* p = img.at(x, y);
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    return std::make_shared<ze::Texture>("two-colour", std::move(img));
}

class RenderTest : public EngineTest, public ::testing::WithParamInterface<Backend> {
protected:
    // Call this after Engine::reset(), since the view is set on the director of the current
    // engine.
    std::unique_ptr<ze::Renderer> renderer(ze::Size out) {
        useView(out);
        auto r = makeRenderer(GetParam(), out);
        // ASSERT macros need a void function, so this only records the failure; each caller
        // repeats the check with ASSERT_NE to stop before using a null renderer.
        EXPECT_NE(r, nullptr);
        return r;
    }
};

TEST_P(RenderTest, RotatedAndScaledImagesLandOnTheirPixels) {
    const ze::Size outputs[] = {{768, 1024}, {600, 1200}};  // the second stretches x and y apart
    for (const ze::Size out : outputs) {
        SCOPED_TRACE(::testing::Message() << "output " << out.width << "x" << out.height);
        ze::Engine::reset();
        auto r = renderer(out);
        ASSERT_NE(r, nullptr);
        ze::Layer* layer = nullptr;
        ze::Engine::get().director().runWithScene(sceneWithBackground(kGrey, &layer));

        // 40 x 20, scaled twice and turned a quarter clockwise: 40 wide and 80 tall, the red (left) end up.
        ze::Sprite* turned = spriteOf(twoColourTexture(40, 20, kRed, kBlue, true), {300, 500});
        turned->setScale(2);
        // Centred on (300, 500), the turned sprite covers x 280..320 and y 460..540. Without the
        // turn it would cover x 260..340 and y 480..520, and the probe at (300, 535) would find
        // grey.
        turned->setRotation(90);
        layer->addChild(turned);
        // 20 x 40 upright, yellow top half: the image's top row is drawn at the top.
        layer->addChild(spriteOf(twoColourTexture(20, 40, kYellow, kMagenta, false), {600, 300}));

        const ze::Image img = drawn(*r);
        // Probe pixels are computed from out, so an image of another size would be sampled in the
        // wrong places.
        ASSERT_EQ(img.width, int(out.width));
        ASSERT_EQ(img.height, int(out.height));
        // The probes sit 5 units either side of an edge or of the colour seam, enough to stay
        // clear of filtered edge pixels. The upright sprite covers x 590..610 and y 280..320.
        const Probe probes[] = {
            {300, 535, kRed},  {300, 505, kRed},  {300, 495, kBlue}, {300, 465, kBlue},
            {325, 520, kGrey}, {275, 480, kGrey}, {300, 545, kGrey}, {300, 455, kGrey},
            {600, 315, kYellow}, {600, 285, kMagenta}, {615, 300, kGrey},
        };
        for (const Probe& p : probes) EXPECT_TRUE(probeNear(img, p, out, 2));
    }
}

// One flat or textured quad over a cleared frame.
struct BlendCase {
    const char* what;
    bool textured;
    Rgba texel;       // straight colour of the texture
    Rgba tint;        // premultiplied vertex colour
    ze::BlendMode blend;
    Rgba background;  // the clear colour
    Rgba expected;
};

TEST_P(RenderTest, QuadsBlendToTheExpectedColour) {
    // Normal blending of premultiplied colour is source + background * (1 - alpha): red 128 at
    // alpha 128 over blue 255 leaves 255 * 127 / 255 = 127 of the blue. Additive keeps the whole
    // background, so 100 + 60 = 160. In the textured cases the texel is multiplied by the tint
    // first.
    const BlendCase cases[] = {
        {"flat half-transparent red over blue", false, {}, {128, 0, 0, 128}, ze::BlendMode::Normal, kBlue,
         {128, 0, 127, 255}},
        {"flat opaque green", false, {}, {0, 255, 0, 255}, ze::BlendMode::Normal, kBlue, kGreen},
        {"flat fully transparent", false, {}, {0, 0, 0, 0}, ze::BlendMode::Normal, kBlue, kBlue},
        {"flat additive grey", false, {}, {60, 60, 60, 255}, ze::BlendMode::Additive, {100, 100, 100, 255},
         {160, 160, 160, 255}},
        {"white image at opacity 128 over black", true, {255, 255, 255, 255}, {128, 128, 128, 128},
         ze::BlendMode::Normal, {0, 0, 0, 255}, {128, 128, 128, 255}},
        {"half-transparent image over green", true, {0, 0, 255, 128}, {255, 255, 255, 255}, ze::BlendMode::Normal,
         kGreen, {0, 127, 128, 255}},
        {"additive image over grey", true, {100, 0, 0, 255}, {255, 255, 255, 255}, ze::BlendMode::Additive, kGrey,
         {228, 128, 128, 255}},
    };
    // One renderer serves all the cases, so the probe beside the quad also shows that each frame
    // starts from its own clear colour and not from the previous picture.
    auto r = renderer({768, 1024});
    ASSERT_NE(r, nullptr);
    for (const BlendCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto texture = solidTexture("quad", 4, 4, c.texel);
        ze::Frame frame;
        frame.layerCount = 1;
        const Rgba bg = c.background;
        frame.clear[0] = bg.r / 255.f, frame.clear[1] = bg.g / 255.f, frame.clear[2] = bg.b / 255.f;
        ze::DrawCommand cmd;
        // A null texture makes the quad flat. The command holds a raw pointer, so the texture must
        // stay alive until the draw is done.
        cmd.texture = c.textured ? texture.get() : nullptr;
        cmd.blend = c.blend;
        // Corner order is lower left, lower right, upper left, upper right, with y growing
        // upwards. The lower pair gets v = 1 and the upper pair v = 0, which puts the first image
        // row at the top.
        const ze::Vec2 corners[4] = {{100, 100}, {300, 100}, {100, 300}, {300, 300}};
        for (int i = 0; i < 4; ++i) {
            ze::Vertex& v = cmd.quad.v[i];
            v.pos = corners[i];
            v.u = float(i % 2);
            v.v = i < 2 ? 1.f : 0.f;
            v.r = c.tint.r, v.g = c.tint.g, v.b = c.tint.b, v.a = c.tint.a;
        }
        frame.layers[0].list.add(cmd);
        r->draw(frame);
        const auto img = r->readPixels();
        ASSERT_TRUE(img);
        // The first probe is the centre of the quad, the second lies 100 units past its right
        // edge.
        EXPECT_TRUE(probeNear(*img, {200, 200, c.expected}, {768, 1024}, 3));
        EXPECT_TRUE(probeNear(*img, {400, 200, bg}, {768, 1024}, 1));
    }
}

TEST_P(RenderTest, TransparentImageEdgesHaveNoDarkFringe) {
    auto r = renderer({768, 1024});
    ASSERT_NE(r, nullptr);
    ze::Layer* layer = nullptr;
    ze::Engine::get().director().runWithScene(sceneWithBackground(kGrey, &layer));
    // Two opaque white texels, then two fully transparent ones, magnified so that
    // filtering spreads the edge over many pixels.
    ze::Image img;
    img.width = 4;
    img.height = 1;
    // The transparent texels are black on purpose. Filtered as straight colour, a point a quarter
    // white would give 64 * 0.25 + 128 * 0.75 = 112, darker than the grey; premultiplied it gives
    // 64 + 96 = 160.
    img.pixels = {255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0};
    ze::Sprite* edge = spriteOf(std::make_shared<ze::Texture>("edge", std::move(img)), {384, 512});
    // Each texel becomes 64 pixels wide, so the sprite covers x 256..512 with the edge at 384. The
    // ends of the scan, 284 and 484, lie inside the sprite but well away from the blended part.
    edge->setScale(64, 64);
    layer->addChild(edge);

    const ze::Image out = drawn(*r);
    const int y = pixelY(512, {768, 1024});
    EXPECT_TRUE(pixelNear(out, 384 - 100, y, {255, 255, 255, 255}, 2));
    EXPECT_TRUE(pixelNear(out, 384 + 100, y, kGrey, 2));
    for (int x = 384 - 100; x <= 384 + 100; ++x) {
        const uint8_t* p = out.at(x, y);
        // The limit is the background's 128 less a rounding tolerance of 2.
        ASSERT_GE(p[0], 126) << "dark fringe at x=" << x << ": " << int(p[0]) << " is darker than the background";
        ASSERT_TRUE(p[0] == p[1] && p[1] == p[2]) << "colour cast at x=" << x;
    }
}

TEST_P(RenderTest, GlobalZOrderDecidesWhatIsOnTop) {
    struct Case {
        float globalZ;
        Rgba seen;
    };
    // The sprite is added after the background, so only its global z-order can hide it.
    const Case cases[] = {{-1, kGreen}, {0, kRed}, {2, kRed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "global z " << c.globalZ);
        ze::Engine::reset();
        auto r = renderer({768, 1024});
        ASSERT_NE(r, nullptr);
        ze::Layer* layer = nullptr;
        ze::Engine::get().director().runWithScene(sceneWithBackground(kGreen, &layer));
        ze::Sprite* hit = spriteOf(solidTexture("hit-area", 50, 50, kRed), {200, 200});
        hit->setGlobalZOrder(c.globalZ);
        layer->addChild(hit);
        EXPECT_TRUE(probeNear(drawn(*r), {200, 200, c.seen}, {768, 1024}, 1));
    }
}

TEST_P(RenderTest, ScrollViewShowsItsContentOnlyInsideItsWindow) {
    const ze::Size outputs[] = {{768, 1024}, {600, 1200}};
    for (const ze::Size out : outputs) {
        SCOPED_TRACE(::testing::Message() << "output " << out.width << "x" << out.height);
        ze::Engine::reset();
        auto r = renderer(out);
        ASSERT_NE(r, nullptr);
        ze::Layer* layer = nullptr;
        ze::Engine::get().director().runWithScene(sceneWithBackground(kGrey, &layer));
        ze::ScrollView* scroll = ze::ScrollView::create({200, 100});
        scroll->setPosition(100, 100);  // the window spans x 100..300, y 100..200
        scroll->setInnerSize({400, 400});
        // The content reaches past the window on all four sides, covering x 0..400 and y -50..350
        // on screen, so the grey probes just outside can only pass if it is clipped.
        scroll->addChild(spriteOf(solidTexture("content", 400, 400, kRed), {100, 50}));
        layer->addChild(scroll);
        // A window narrower than a pixel shows nothing at all.
        ze::ScrollView* sliver = ze::ScrollView::create({0.3f, 100});
        sliver->setPosition(500, 500);
        // Unclipped, this would cover x 300..700 and y 350..750 and turn both sliver probes red.
        sliver->addChild(spriteOf(solidTexture("hidden", 400, 400, kRed), {0, 50}));
        layer->addChild(sliver);

        const ze::Image img = drawn(*r);
        // Each edge is probed 4 units inside and 4 outside, which is still about 3 pixels on the
        // 600-wide output.
        const Probe probes[] = {
            {104, 150, kRed}, {296, 150, kRed}, {200, 104, kRed}, {200, 196, kRed},
            {96, 150, kGrey}, {304, 150, kGrey}, {200, 96, kGrey}, {200, 204, kGrey},
            {500, 550, kGrey}, {450, 550, kGrey},
        };
        for (const Probe& p : probes) EXPECT_TRUE(probeNear(img, p, out, 2));
    }
}

TEST_P(RenderTest, CrossFadeBlendsTheIncomingSceneAsAWhole) {
    auto r = renderer({768, 1024});
    ASSERT_NE(r, nullptr);
    ze::Director& director = ze::Engine::get().director();
    director.runWithScene(sceneWithBackground(kRed));
    director.tick(1.0 / 60);
    ze::Layer* incoming = nullptr;
    ze::Scene* next = sceneWithBackground(kBlue, &incoming);
    ze::Sprite* patch = spriteOf(solidTexture("patch", 100, 100, kGreen), {384, 512});
    incoming->addChild(patch);
    director.replaceScene(next, 1.0f);
    // 31 ticks of 1/60 s come to about 0.52 s of the 1 s fade, near the middle, where both scenes
    // weigh about the same.
    for (int i = 0; i < 31; ++i) director.tick(1.0 / 60);
    ASSERT_TRUE(director.isInTransition());

    // The frame is built here and not by drawn(), because the expected colours need the opacity of
    // the very frame that is drawn.
    ze::Frame frame;
    director.buildFrame(frame);
    ASSERT_EQ(frame.layerCount, 2);
    const float o = frame.layers[1].opacity;
    ASSERT_GT(o, 0.4f);
    ASSERT_LT(o, 0.6f);
    r->draw(frame);
    const auto img = r->readPixels();
    ASSERT_TRUE(img);
    // At opacity 0.5 the green patch over red gives (128, 128, 0). Fading each sprite separately
    // would first mix blue into the red and then green into that, about (64, 128, 64).
    auto mix = [o](Rgba in, Rgba outgoing) {
        auto m = [o](int a, int b) { return uint8_t(std::lround(a * o + b * (1 - o))); };
        return Rgba{m(in.r, outgoing.r), m(in.g, outgoing.g), m(in.b, outgoing.b), 255};
    };
    // The patch covers the incoming background: none of its blue may show through.
    EXPECT_TRUE(probeNear(*img, {384, 512, mix(kGreen, kRed)}, {768, 1024}, 4));
    EXPECT_TRUE(probeNear(*img, {100, 900, mix(kBlue, kRed)}, {768, 1024}, 4));
}

TEST_P(RenderTest, TexturesOutliveTheRendererThatUploadedThem) {
    // Held outside the loop, so the second round draws the same texture object after the first
    // renderer is gone; anything the first one uploaded must not be relied on.
    auto texture = solidTexture("kept", 64, 64, kYellow);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(::testing::Message() << "renderer " << round + 1);
        ze::Engine::reset();
        auto r = renderer({768, 1024});
        ASSERT_NE(r, nullptr);
        ze::Layer* layer = nullptr;
        ze::Engine::get().director().runWithScene(sceneWithBackground(kBlue, &layer));
        layer->addChild(spriteOf(texture, {200, 200}));
        EXPECT_TRUE(probeNear(drawn(*r), {200, 200, kYellow}, {768, 1024}, 1));
    }
}

// A new backend has to be added to this list, to makeRenderer and to the name table in
// backendName, which is indexed by the enum value.
INSTANTIATE_TEST_SUITE_P(Backends, RenderTest, ::testing::Values(Backend::Gpu, Backend::SdlGpu, Backend::Software), backendName);

}  // namespace
}  // namespace sdltest
