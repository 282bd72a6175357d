// A GL context lost mid-run (as a paused Android app loses it) and made again:
// every frame after it must be, bit for bit, the frame of a run that never lost
// it, with textures first used before the loss, after it, one freed while it is
// lost and one after (whose name in the lost context must not free another
// texture's in the new one), then a cross-fade, whose layer target is made anew.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/sdl/window_renderer.h"
#include "tests/sdl/sdl_fixture.h"

namespace {

using sdltest::Backend;
using sdltest::Rgba;

enum class Comeback { RendererMakesIt, PlatformMadeOne };

struct Loss {
    const char* what;
    Backend backend;
    Comeback comeback;
    bool drawsWhileLost;  // a paused app draws nothing until the context is back
};

const Loss kLosses[] = {
    {"GL renderer, which makes the context again", Backend::Gpu, Comeback::RendererMakesIt, false},
    {"GL renderer, asked to draw while the context is lost", Backend::Gpu, Comeback::RendererMakesIt, true},
    // SDL's Android backend makes a new context current on the window, then says so.
    {"GL renderer, taking the context the platform made", Backend::Gpu, Comeback::PlatformMadeOne, false},
    {"SDL's renderer, its textures freed with the device", Backend::SdlGpu, Comeback::RendererMakesIt, false},
};

constexpr ze::Size kPixels{384, 512};
constexpr int kLostAtFrame = 4, kFrames = 16;

class ContextLoss : public sdltest::EngineTest, public ::testing::WithParamInterface<Loss> {
protected:
    // Plays the same frames each time: a moving half-transparent sprite over a
    // background, a sprite that comes after the loss, one removed after it, and a
    // cross-fade to another scene. Without a loss the context stays.
    static std::vector<ze::Image> play(Backend backend, const Loss* loss) {
        ze::Engine::reset();
        useView(kPixels);
        auto made = sdltest::makeRenderer(backend, kPixels);
        auto* renderer = dynamic_cast<ze::sdl::WindowRenderer*>(made.get());
        EXPECT_NE(renderer, nullptr) << "no off-screen window renderer";
        if (!renderer) return {};
        ze::Director& director = ze::Engine::get().director();
        ze::Layer* layer = nullptr;
        director.runWithScene(sdltest::sceneWithBackground({40, 90, 160, 255}, &layer));
        ze::Sprite* moving = sdltest::spriteOf(sdltest::solidTexture("moving", 90, 60, {250, 200, 40, 160}), {100, 300});
        ze::Sprite* dropped = sdltest::spriteOf(sdltest::solidTexture("dropped", 64, 64, {200, 30, 60, 255}), {600, 800});
        ze::Sprite* droppedWhileLost =
            sdltest::spriteOf(sdltest::solidTexture("gone", 70, 40, {90, 30, 200, 255}), {200, 700});
        for (ze::Sprite* s : {moving, dropped, droppedWhileLost}) layer->addChild(s);
        std::vector<ze::Image> frames;
        for (int f = 0; f < kFrames; ++f) {
            if (f == kLostAtFrame) {
                if (loss) loseAndRestore(*renderer, *loss, *droppedWhileLost);
                else droppedWhileLost->removeFromParent();
            }
            if (f == kLostAtFrame + 1) layer->addChild(sdltest::spriteOf(sdltest::solidTexture("late", 50, 120, {20, 220, 120, 200}), {400, 200}));
            if (f == kLostAtFrame + 3) dropped->removeFromParent();
            if (f == kLostAtFrame + 5) director.replaceScene(sdltest::sceneWithBackground({230, 230, 250, 255}), 0.25f);
            moving->setPosition({100.f + 37.f * float(f), 300.f + 11.f * float(f)});
            director.tick(1.0 / 60);
            frames.push_back(drawn(*renderer));
        }
        return frames;
    }

    static void loseAndRestore(ze::sdl::WindowRenderer& renderer, const Loss& loss, ze::Sprite& dropped) {
        SDL_Window* window = SDL_GL_GetCurrentWindow();  // the last frame's, drawn by renderer
        renderer.contextLost();
        dropped.removeFromParent();  // its texture, uploaded in the lost context, is freed now
        if (loss.drawsWhileLost) {
            ze::Frame frame;
            ze::Engine::get().director().buildFrame(frame);
            renderer.draw(frame);  // nothing drawn, nothing of the lost context touched
        }
        SDL_GLContext platforms = nullptr;
        if (loss.comeback == Comeback::PlatformMadeOne) {
            ASSERT_NE(window, nullptr);
            platforms = SDL_GL_CreateContext(window);
            ASSERT_NE(platforms, nullptr) << SDL_GetError();
        }
        ASSERT_TRUE(renderer.contextRestored());
        if (platforms) {
            EXPECT_EQ(SDL_GL_GetCurrentContext(), platforms) << "the renderer made a context of its own";
        }
    }
};

TEST_P(ContextLoss, FramesAfterTheContextCameBackAreTheFramesOfARunThatNeverLostIt) {
    const Loss& loss = GetParam();
    const std::vector<ze::Image> steady = play(loss.backend, nullptr);
    const std::vector<ze::Image> lost = play(loss.backend, &loss);
    ASSERT_EQ(steady.size(), size_t(kFrames));
    ASSERT_EQ(lost.size(), size_t(kFrames));
    for (int f = 0; f < kFrames; ++f) {
        SCOPED_TRACE(::testing::Message() << "frame " << f);
        ASSERT_FALSE(steady[size_t(f)].empty());
        EXPECT_EQ(lost[size_t(f)].pixels, steady[size_t(f)].pixels);
    }
    // The scene changed after the loss: the frames are not all one picture.
    EXPECT_NE(steady[kLostAtFrame + 1].pixels, steady[kLostAtFrame + 4].pixels);
}

std::string lossName(const ::testing::TestParamInfo<Loss>& info) {
    const char* names[] = {"Gpu", "GpuDrawingWhileLost", "GpuOnThePlatformsContext", "SdlGpu"};
    return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(Renderers, ContextLoss, ::testing::ValuesIn(kLosses), lossName);

}  // namespace
