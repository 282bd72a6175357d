// A window of any shape shows the game at its own 3:4 shape: in the largest such
// rectangle, centred, with calm margins that nothing draws into and that take no
// touches; screen captures hold the game alone.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/core/app/director.h"
#include "engine/sdl/input_translator.h"
#include "tests/sdl/sdl_fixture.h"

namespace sdltest {
namespace {

constexpr Rgba kGreen{0, 160, 0, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kYellow{255, 255, 0, 255};

struct Shape {
    const char* name;
    ze::Size frame;
    ze::Rect viewport;  // expected, in frame pixels from the top-left
};

// 4:3 and 16:9 windows, a tall 9:16 one, a full-screen display, and one of the game's own shape.
const Shape kShapes[] = {
    {"wide 4:3", {1024, 768}, {224, 0, 576, 768}},
    {"wide 16:9", {1280, 720}, {370, 0, 540, 720}},
    {"tall 9:16", {540, 960}, {0, 120, 540, 720}},
    {"full screen 1920x1080", {1920, 1080}, {555, 0, 810, 1080}},
    {"its own shape", {600, 800}, {0, 0, 600, 800}},
};

class Viewport : public EngineTest {
protected:
    // Green design space with a red square in its lower-left corner, a blue one in its
    // upper-right corner, and a yellow one hanging off the left edge (half outside).
    static void showCorners(ze::Size frame) {
        useView(frame);
        ze::Engine::get().director().view()->setKeepDesignShape(true);
        ze::Layer* layer = nullptr;
        ze::Engine::get().director().runWithScene(sceneWithBackground(kGreen, &layer));
        layer->addChild(spriteOf(solidTexture("red", 64, 64, kRed), {32, 32}));
        layer->addChild(spriteOf(solidTexture("blue", 64, 64, kBlue), {736, 992}));
        layer->addChild(spriteOf(solidTexture("yellow", 64, 64, kYellow), {0, 512}));
    }
    static Rgba margin() {
        const ze::Frame f;
        auto b = [](float c) { return uint8_t(std::lround(c * 255)); };
        return {b(f.margin[0]), b(f.margin[1]), b(f.margin[2]), 255};
    }
};

TEST_F(Viewport, KeepsTheGamesShapeCentredWithMarginsInEveryWindow) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        showCorners(s.frame);
        const ze::View& view = *ze::Engine::get().director().view();
        ASSERT_EQ(view.viewport(), s.viewport);
        EXPECT_NEAR(view.scaleX(), view.scaleY(), 0.002f) << "the picture is stretched";

        auto renderer = makeRenderer(Backend::Gpu, s.frame);
        ASSERT_NE(renderer, nullptr);
        const ze::Image img = drawn(*renderer);
        ASSERT_EQ(img.width, int(s.frame.width));
        const ze::Rect& vp = s.viewport;
        const int left = int(vp.minX()), top = int(vp.minY()), right = int(vp.maxX()) - 1, bottom = int(vp.maxY()) - 1;
        EXPECT_TRUE(pixelNear(img, left + 2, bottom - 2, kRed, 1)) << "lower-left corner";
        EXPECT_TRUE(pixelNear(img, right - 2, top + 2, kBlue, 1)) << "upper-right corner";
        EXPECT_TRUE(pixelNear(img, int(vp.midX()), int(vp.midY()), kGreen, 1)) << "middle";
        EXPECT_TRUE(pixelNear(img, left + 2, int(vp.midY()), kYellow, 1)) << "the yellow square's inner half";
        if (left > 0) {
            // The half of the yellow square outside the design space stays undrawn.
            EXPECT_TRUE(pixelNear(img, left - 3, int(vp.midY()), margin(), 1)) << "left margin beside the game";
            EXPECT_TRUE(pixelNear(img, int(s.frame.width) - 3, int(vp.midY()), margin(), 1)) << "right margin";
        }
        if (top > 0) {
            EXPECT_TRUE(pixelNear(img, int(vp.midX()), top - 3, margin(), 1)) << "top margin";
            EXPECT_TRUE(pixelNear(img, int(vp.midX()), int(s.frame.height) - 3, margin(), 1)) << "bottom margin";
        }
        ze::Engine::reset();
    }
}

TEST_F(Viewport, AClickInAMarginTouchesNothingAndOneInTheGameLandsWhereItShows) {
    const ze::Size frame{1280, 720};
    showCorners(frame);
    ze::sdl::InputTranslator input;
    input.setWindowGeometry(frame, frame);
    input.setViewport(ze::Engine::get().director().view()->viewport());
    std::vector<ze::Vec2> began;
    ze::EventDispatcher& events = ze::Engine::get().director().eventDispatcher();
    ze::TouchesHandlers handlers;
    handlers.began = [&](const std::vector<ze::Touch*>& ts) { began.push_back(ts.back()->location()); };
    events.addTouchAllAtOnce(ze::Engine::get().director().runningScene(), handlers);

    auto click = [&](int x, int y) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            input.handle(e, events);
        }
    };
    click(100, 360);   // left margin
    click(1200, 700);  // right margin
    EXPECT_TRUE(began.empty());
    click(640, 360);  // the middle of the game
    click(371, 719);  // its lower-left pixel
    ASSERT_EQ(began.size(), 2u);
    EXPECT_NEAR(began[0].x, 384, 1.5f);
    EXPECT_NEAR(began[0].y, 512, 1.5f);
    EXPECT_NEAR(began[1].x, 1.4f, 1.5f);
    EXPECT_NEAR(began[1].y, 0.7f, 1.5f);
}

TEST_F(Viewport, ACaptureHoldsTheGameWithoutTheMargins) {
    const ze::Size frame{1024, 768};
    showCorners(frame);
    auto renderer = makeRenderer(Backend::Gpu, frame);
    ASSERT_NE(renderer, nullptr);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zen_viewport_capture";
    std::filesystem::create_directories(dir);
    ze::Engine::get().files().setWritableDirectory(dir.string());
    bool ok = false;
    ze::Director& director = ze::Engine::get().director();
    director.captureScreen("shot.png", [&](bool succeeded, const std::string&) { ok = succeeded; });
    ze::Frame f;
    director.drawFrame(renderer.get(), f);
    director.tick(1.0 / 60);
    ASSERT_TRUE(ok);
    auto saved = ze::loadPng((dir / "shot.png").string());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width, 576);
    EXPECT_EQ(saved->height, 768);
    EXPECT_TRUE(pixelNear(*saved, 2, 765, kRed, 1));
    EXPECT_TRUE(pixelNear(*saved, 573, 2, kBlue, 1));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace sdltest
