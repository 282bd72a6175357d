// The GL renderer keeps its picture between frames and draws again only the boxes
// whose commands changed, and cuts large quads to where their images show. Every
// frame it shows must be, to the last bit, the frame drawn whole with every quad
// whole: played over a run of frames where sprites move, turn, fade, come, go,
// change places in the draw order, clip and swap their image for one differing in a
// patch, with and without a background covering the frame (which swaps between two
// images and now and then moves, as the picture of it kept to copy from must follow),
// in a viewport with margins, and through the window path that draws into a picture
// of its own and copies it out; and in a game window whose size changes under it
// (resized, full screen and back), where nothing kept for one size may show at another.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/app/view.h"
#include "engine/sdl/desktop_window.h"
#include "engine/sdl/gl/gl_renderer.h"
#include "engine/sdl/renderer_choice.h"
#include "tests/sdl/sdl_fixture.h"

namespace sdltest {
namespace {

// Stripes of colour fading to transparent at one end: filtering, blending and
// placement errors all show in it.
std::shared_ptr<ze::Texture> stripes(const char* name, int w, int h, bool opaque) {
    ze::Image img;
    img.width = w;
    img.height = h;
    img.pixels.resize(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img.at(x, y);
            p[0] = uint8_t(x * 37), p[1] = uint8_t(y * 53), p[2] = uint8_t((x + y) % 3 * 120);
            p[3] = opaque ? 255 : uint8_t(255 * x / (w - 1));
        }
    return std::make_shared<ze::Texture>(name, std::move(img));
}

// Stripes showing only in an off-centre patch of a larger transparent canvas, with
// faint texels at the patch's edges: what is left out around it must be nothing.
std::shared_ptr<ze::Texture> framed(const char* name, int w, int h) {
    auto t = stripes(name, w, h, true);
    ze::Image img = t->pixels();
    img.premultiplied = false;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool inside = x >= w / 3 && x < w - 8 && y >= 12 && y < h / 2;
            const bool edge = inside && (x == w / 3 || y == 12 || x == w - 9 || y == h / 2 - 1);
            img.at(x, y)[3] = inside ? (edge ? 1 : 255) : 0;
        }
    return std::make_shared<ze::Texture>(name, std::move(img));
}

// The same image with a small patch of other colours: a sprite swapping between the
// two (a blink) changes only where the patch is sampled.
std::shared_ptr<ze::Texture> blinked(const ze::Texture& open) {
    ze::Image img = open.pixels();  // premultiplied, kept so
    for (int y = 10; y < 15; ++y)
        for (int x = 40; x < 46; ++x) {
            uint8_t* p = img.at(x, y);
            p[0] = 180, p[1] = uint8_t(x * 4), p[2] = 20, p[3] = 200;
        }
    return std::make_shared<ze::Texture>("blinked", std::move(img));
}

// Another opaque image of the same size: every colour inverted.
std::shared_ptr<ze::Texture> inverted(const ze::Texture& t) {
    ze::Image img = t.pixels();
    for (size_t k = 0; k < img.pixels.size(); k += 4)
        for (size_t c = 0; c < 3; ++c) img.pixels[k + c] = uint8_t(255 - img.pixels[k + c]);
    return std::make_shared<ze::Texture>("inverted", std::move(img));
}

struct Sprite {
    int texture;  // -1: a flat colour
    float x, y, w, h, turn;
    uint8_t alpha;
    ze::BlendMode blend;
    bool clipped;
    ze::Rect clip;
};

// The sprite's quad, centred on (x, y), turned, tinted by its alpha, showing `texture`
// (nullptr: a flat colour).
ze::DrawCommand spriteCommand(const ze::Texture* texture, const Sprite& s) {
    ze::DrawCommand cmd;
    cmd.texture = texture;
    cmd.blend = s.blend;
    const float c = std::cos(s.turn * 3.14159265f / 180), n = std::sin(s.turn * 3.14159265f / 180);
    const float corners[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        const float dx = corners[i][0] * s.w / 2, dy = corners[i][1] * s.h / 2;
        ze::Vertex& v = cmd.quad.v[i];
        v.pos = {s.x + dx * c - dy * n, s.y + dx * n + dy * c};
        v.u = float(i % 2), v.v = i < 2 ? 1.f : 0.f;
        v.r = v.a = s.alpha, v.g = uint8_t(s.alpha / 2), v.b = uint8_t(s.alpha / 3);
    }
    return cmd;
}

class Scene {
public:
    // backgroundStays: the background neither swaps, moves nor goes.
    explicit Scene(uint32_t seed, bool backgroundStays = false) : random_(seed), backgroundStays_(backgroundStays) {
        textures_ = {stripes("soft", 16, 12, false), stripes("solid", 24, 24, true), stripes("big", 64, 40, false),
                     framed("framed", 90, 70)};
        textures_.push_back(blinked(*textures_[2]));
        textures_.push_back(inverted(*textures_[1]));
        for (int i = 0; i < 30; ++i) sprites_.push_back(randomSprite());
    }

    // One frame's changes: a few sprites move a little, now and then more happens.
    void step(int frame) {
        for (int k = 0; k < 3; ++k) {
            Sprite& s = pick();
            s.x += float(int(random_() % 7) - 3) * 0.75f;
            s.y += float(int(random_() % 7) - 3) * 0.5f;
        }
        switch (frame % 9) {
        case 1: pick().turn += 7; break;
        case 2: pick().alpha = uint8_t(random_() % 256); break;
        case 3: sprites_.insert(sprites_.begin() + std::ptrdiff_t(random_() % sprites_.size()), randomSprite()); break;
        case 4: sprites_.erase(sprites_.begin() + std::ptrdiff_t(random_() % sprites_.size())); break;
        case 5: std::swap(pick(), pick()); break;
        case 6: pick().clip.origin.x += 13; break;
        case 7: pick().blend = ze::BlendMode::Additive; break;
        case 8: pick() = randomSprite(); break;
        default: pick().alpha = 0; break;  // faded out: drawn or not, no pixel changes
        }
        if (frame % 2 == 0) blink();
        if (backgroundStays_) return;
        // The renderer keeps a picture of a background that has stayed for a while:
        // one image, another, the first again (kept), the first moved (not what was
        // kept), none (drawn whole: the frame's first quad changed), and back.
        if (frame == 20 || frame == 40) backgroundImage_ = 6 - backgroundImage_;
        if (frame == 48) backgroundShift_ = 5;
        if (frame == 55 || frame == 58) background_ = !background_;
    }

    ze::Frame frame(const ze::Rect& viewport) const {
        ze::Frame f;
        f.layerCount = 1;
        f.viewport = viewport;
        f.clear[0] = 0.2f, f.clear[1] = 0.4f, f.clear[2] = 0.3f;
        ze::DrawList& list = f.layers[0].list;
        if (background_)
            list.add(command(
                {backgroundImage_, 384 + backgroundShift_, 512, 800, 1060, 0, 255, ze::BlendMode::Normal, false, {}}));
        for (const Sprite& s : sprites_) {
            if (s.clipped) list.pushClip(s.clip);
            list.add(command(s));
            if (s.clipped) list.popClip();
        }
        return f;
    }

private:
    Sprite& pick() { return sprites_[random_() % sprites_.size()]; }

    // Every sprite showing the big stripes or their blinked copy swaps to the other.
    void blink() {
        for (Sprite& s : sprites_)
            if (s.texture == 2 || s.texture == 4) s.texture = 6 - s.texture;
    }

    Sprite randomSprite() {
        const auto in = [this](float lo, float hi) { return lo + (hi - lo) * float(random_() % 1000) / 1000; };
        Sprite s{int(random_() % 5) - 1, in(0, 768), in(0, 1024), in(10, 200), in(10, 200),
                 random_() % 3 ? 0.f : in(0, 360), uint8_t(random_() % 2 ? 255 : random_() % 256),
                 random_() % 4 ? ze::BlendMode::Normal : ze::BlendMode::Additive, random_() % 5 == 0, {}};
        s.clip = ze::Rect(s.x - 40, s.y - 40, in(20, 120), in(20, 120));
        return s;
    }

    ze::DrawCommand command(const Sprite& s) const {
        return spriteCommand(s.texture < 0 ? nullptr : textures_[size_t(s.texture)].get(), s);
    }

    std::mt19937 random_;
    bool backgroundStays_;
    std::vector<std::shared_ptr<ze::Texture>> textures_;
    std::vector<Sprite> sprites_;
    bool background_ = true;
    int backgroundImage_ = 1;  // the solid stripes or their inverse
    float backgroundShift_ = 0;
};

// The GL renderer on a hidden window: presenting swaps it as the desktop's window
// is swapped. `kept`: it keeps its picture and draws only what changed, whatever
// the driver; else it draws every frame whole, every quad whole.
std::unique_ptr<ze::Renderer> glRenderer(ze::Size pixels, bool presents, bool kept) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("damage", 0, 0, int(pixels.width), int(pixels.height),
                                          SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!window) return nullptr;
    ze::gl::GlRenderer::Options options;
    options.presents = presents;
    options.trim = kept;
    options.redrawPartial = kept;
    options.redrawWhole = !kept;
    options.afterDestroy = [window] {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    };
    std::string why;
    auto r = ze::gl::GlRenderer::create(window, std::move(options), &why);
    EXPECT_TRUE(r) << "no GL renderer on this machine: " << why;
    return r;
}

struct Output {
    const char* what;
    ze::Size output;
    ze::Rect viewport;  // empty: the whole output
    bool presents;
};

constexpr int kFrames = 60;

// A cross-fade in the middle of the run, as the director makes one: the outgoing
// scene (its timers frozen, but for a few frames of changes) under the incoming one
// at an opacity rising from 0; before it the outgoing scene alone, after it the
// incoming one.
constexpr int kFadeFrom = 12, kFadeTo = 44;

ze::Frame fadeFrame(const Scene& outgoing, const Scene& incoming, int f, const ze::Rect& viewport) {
    if (f < kFadeFrom) return outgoing.frame(viewport);
    ze::Frame frame = incoming.frame(viewport);
    if (f >= kFadeTo) return frame;
    frame.layerCount = 2;
    frame.layers[1].list = frame.layers[0].list;
    frame.layers[1].opacity = float(f - kFadeFrom) / float(kFadeTo - kFadeFrom);
    frame.layers[0].list = outgoing.frame(viewport).layers[0].list;
    return frame;
}

struct Played {
    Output output;
    uint32_t seed;
    bool fade;
};

class DamageRender : public EngineTest, public ::testing::WithParamInterface<Played> {};

TEST_P(DamageRender, EveryFrameIsTheFrameDrawnWhole) {
    const Played& run = GetParam();
    const ze::Rect& viewport = run.output.viewport;
    // The reference draws into the same kind of target (a window's picture is of the
    // window's pixel format), every frame and every quad whole.
    auto live = glRenderer(run.output.output, run.output.presents, true);
    auto whole = glRenderer(run.output.output, run.output.presents, false);
    ASSERT_TRUE(live && whole);
    Scene scene(run.seed), incoming(run.seed + 1000);
    for (int f = 0; f < kFrames; ++f) {
        SCOPED_TRACE(::testing::Message() << "frame " << f);
        const bool outgoingMoves = f < kFadeFrom || (f >= kFadeFrom + 8 && f < kFadeFrom + 11);
        if (!run.fade || outgoingMoves) scene.step(f);
        if (run.fade && f >= kFadeFrom) incoming.step(f);
        const ze::Frame frame = run.fade ? fadeFrame(scene, incoming, f, viewport) : scene.frame(viewport);
        live->draw(frame);
        live->present();
        whole->draw(frame);
        whole->present();
        const auto a = live->readPixels();
        const auto b = whole->readPixels();
        ASSERT_TRUE(a) << "the renderer under test gave no pixels";
        ASSERT_TRUE(b);
        ASSERT_EQ(a->pixels.size(), b->pixels.size());
        if (a->pixels == b->pixels) continue;  // compared in one pass; the sanitizer runs are slow on byte loops
        const auto at = std::mismatch(a->pixels.begin(), a->pixels.end(), b->pixels.begin()).first;
        const size_t first = size_t(at - a->pixels.begin()) / 4;
        FAIL() << "first difference at pixel (" << first % size_t(a->width) << "," << first / size_t(a->width) << ")";
    }
}

std::string runName(const ::testing::TestParamInfo<Played>& info) {
    return std::string(info.param.output.what) + "_" + std::to_string(info.param.seed) +
           (info.param.fade ? "_CrossFade" : "");
}

const Output kDesignSize{"DesignSize", {768, 1024}, {}, false};
const Output kMargins{"Margins", {600, 600}, {75.5f, 0, 450, 600}, false};
const Output kWindow{"Window", {480, 640}, {}, true};

// Every output with one scene and a cross-fade, and more seeds at the design size.
const Played kRuns[] = {
    {kDesignSize, 7, false}, {kMargins, 7, false},   {kWindow, 7, false},     {kDesignSize, 7, true},
    {kMargins, 7, true},     {kWindow, 7, true},     {kDesignSize, 3, true},  {kDesignSize, 23, true},
    {kDesignSize, 42, true}, {kDesignSize, 99, true}, {kDesignSize, 23, false}, {kWindow, 42, true}, {kDesignSize, 1099, false},
};

INSTANTIATE_TEST_SUITE_P(Runs, DamageRender, ::testing::ValuesIn(kRuns), runName);

// A quad cut into bands, none of which meets a changed box, draws nothing in that
// box; the quads before and after it, drawn alike, are still each drawn as
// themselves. Two flat squares sit in the transparent corner of the framed picture,
// one under it and one over it, and the lower one moves: the box meets the
// picture's quad but none of its bands. In one scene, over the frame's clear
// colour, and as the incoming scene of a cross-fade, over transparency.
struct BandsMissed {
    const char* what;
    bool fade;
};

class BandsMissingTheBox : public EngineTest, public ::testing::WithParamInterface<BandsMissed> {};

TEST_P(BandsMissingTheBox, LeaveTheQuadsAroundThemAsDrawnWhole) {
    auto live = glRenderer({768, 1024}, false, true);
    auto whole = glRenderer({768, 1024}, false, false);
    ASSERT_TRUE(live && whole);
    const auto picture = framed("framed", 90, 70);
    const Sprite flat{-1, 120, 120, 40, 40, 0, 255, ze::BlendMode::Normal, false, {}};
    const Sprite big{0, 260, 220, 360, 280, 0, 255, ze::BlendMode::Normal, false, {}};
    for (int f = 0; f < 4; ++f) {
        SCOPED_TRACE(::testing::Message() << "frame " << f);
        ze::Frame frame;
        frame.clear[0] = 0.2f, frame.clear[1] = 0.4f, frame.clear[2] = 0.3f, frame.clear[3] = 1;
        Sprite under = flat, over = flat;
        under.x += float(2 * f);
        over.x += 30;
        ze::DrawList& scene = frame.layers[GetParam().fade ? 1 : 0].list;
        scene.add(spriteCommand(nullptr, under));
        scene.add(spriteCommand(picture.get(), big));
        scene.add(spriteCommand(nullptr, over));
        frame.layerCount = 1;
        if (GetParam().fade) {
            Sprite outgoing = flat;
            outgoing.w = outgoing.h = 600;
            outgoing.alpha = 128;
            frame.layers[0].list.add(spriteCommand(nullptr, outgoing));
            frame.layers[1].opacity = 0.5f;
            frame.layerCount = 2;
        }
        live->draw(frame);
        whole->draw(frame);
        const auto a = live->readPixels(), b = whole->readPixels();
        ASSERT_TRUE(a && b);
        if (a->pixels == b->pixels) continue;
        const auto at = std::mismatch(a->pixels.begin(), a->pixels.end(), b->pixels.begin()).first;
        const size_t first = size_t(at - a->pixels.begin()) / 4;
        FAIL() << "first difference at pixel (" << first % size_t(a->width) << "," << first / size_t(a->width) << ")";
    }
}

const BandsMissed kBandsMissed[] = {{"OneScene", false}, {"IncomingScene", true}};

INSTANTIATE_TEST_SUITE_P(Scenes, BandsMissingTheBox, ::testing::ValuesIn(kBandsMissed),
                         [](const ::testing::TestParamInfo<BandsMissed>& p) { return p.param.what; });

// A game window as the desktop runtime opens one, given our renderer by the runtime's
// own choice; `redrawWhole` (ZE_REDRAW=whole) draws every frame whole.
ze::sdl::DesktopWindow gameWindow(bool redrawWhole) {
    ze::sdl::DesktopWindow w;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return w;
    auto opened = ze::sdl::openWindow("resized", ze::Size{768, 1024}, {});
    if (!opened) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return w;
    }
    w = std::move(*opened);
    SDL_Window* window = w.window;
    ze::sdl::WindowRendererOptions options;
    options.presents = true;
    options.redrawWhole = redrawWhole;
    options.afterDestroy = [window] {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    };
    w.renderer = ze::sdl::makeWindowRenderer(window, options);
    if (!w.renderer) options.afterDestroy();
    return w;
}

// What happens to the window before the next frames: a new size, or full screen
// toggled as F11 does (coming back at the size it had).
struct OutputChange {
    const char* what;
    enum class Act { Resize, ToggleFullScreen } act;
    ze::Size size;  // Resize: the window's new size
    int frames;     // drawn after it; none: the next change comes before a frame
};

const OutputChange kOutputChanges[] = {
    {"the design size", OutputChange::Act::Resize, {768, 1024}, 12},
    {"900 x 700", OutputChange::Act::Resize, {900, 700}, 12},
    {"the design size again", OutputChange::Act::Resize, {768, 1024}, 12},
    {"full screen", OutputChange::Act::ToggleFullScreen, {}, 12},
    {"back from full screen", OutputChange::Act::ToggleFullScreen, {}, 12},
    {"full screen for a frame", OutputChange::Act::ToggleFullScreen, {}, 1},
    {"back for a frame", OutputChange::Act::ToggleFullScreen, {}, 1},
    {"full screen between two frames", OutputChange::Act::ToggleFullScreen, {}, 0},
    {"back at once", OutputChange::Act::ToggleFullScreen, {}, 1},
    {"the first size again", OutputChange::Act::Resize, {768, 1024}, 12},
};

class WindowDamageRender : public EngineTest {};

// A light pulsing over a third of the frame: so much changes each frame that the
// picture of the background kept to copy from comes within a few frames.
ze::DrawCommand pulse(int frame) {
    ze::DrawCommand cmd;
    cmd.blend = ze::BlendMode::Additive;
    const float corners[4][2] = {{100, 200}, {600, 200}, {100, 800}, {600, 800}};
    const auto a = uint8_t(40 + frame * 37 % 150);
    for (int i = 0; i < 4; ++i) {
        ze::Vertex& v = cmd.quad.v[i];
        v.pos = {corners[i][0], corners[i][1]};
        v.u = float(i % 2), v.v = i < 2 ? 1.f : 0.f;
        v.r = v.g = a, v.b = uint8_t(a / 2), v.a = a;
    }
    return cmd;
}

// A changed output (size, viewport, full screen) leaves nothing kept from before to
// show: every frame equals, bit for bit, the frame of a renderer drawing each whole.
TEST_F(WindowDamageRender, EveryFrameIsTheFrameDrawnWholeWhileTheWindowChanges) {
    ze::sdl::DesktopWindow live = gameWindow(false), whole = gameWindow(true);
    ASSERT_TRUE(live.renderer && whole.renderer) << SDL_GetError();
    ASSERT_STREQ(live.renderer->name(), "gl") << "the test is of our GL renderer";
    ASSERT_STREQ(whole.renderer->name(), "gl");
    ze::View view("resized");
    view.setKeepDesignShape(true);
    Scene scene(11, true);
    int f = 0;
    for (const OutputChange& change : kOutputChanges) {
        SCOPED_TRACE(change.what);
        for (ze::sdl::DesktopWindow* w : {&live, &whole}) {
            if (change.act == OutputChange::Act::Resize)
                SDL_SetWindowSize(w->window, int(change.size.width), int(change.size.height));
            else
                ze::sdl::toggleFullscreen(*w);
        }
        SDL_PumpEvents();
        const ze::Size output = live.renderer->outputSize();
        ASSERT_EQ(output, whole.renderer->outputSize());
        const bool full = (SDL_GetWindowFlags(live.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        if (change.act == OutputChange::Act::Resize) {
            EXPECT_EQ(output, change.size) << "the window was not resized";
        }
        if (full) {
            EXPECT_NE(output, live.windowedSize) << "full screen is the window's size";
        }
        view.setFrameSize(output);
        for (int k = 0; k < change.frames; ++k, ++f) {
            SCOPED_TRACE(::testing::Message() << "frame " << k << " at " << output.width << "x" << output.height);
            scene.step(f);
            ze::Frame frame = scene.frame(view.viewport());
            frame.layers[0].list.add(pulse(f));
            live.renderer->draw(frame);
            live.renderer->present();
            whole.renderer->draw(frame);
            whole.renderer->present();
            const auto a = live.renderer->readPixels();
            const auto b = whole.renderer->readPixels();
            ASSERT_TRUE(a && b) << "no pixels read back";
            ASSERT_EQ(a->width, int(output.width));
            ASSERT_EQ(a->pixels.size(), b->pixels.size());
            if (a->pixels == b->pixels) continue;
            const auto at = std::mismatch(a->pixels.begin(), a->pixels.end(), b->pixels.begin()).first;
            const size_t first = size_t(at - a->pixels.begin()) / 4;
            const uint8_t *p = &a->pixels[first * 4], *q = &b->pixels[first * 4];
            FAIL() << "first difference at pixel (" << first % size_t(a->width) << "," << first / size_t(a->width)
                   << "): " << int(p[0]) << "," << int(p[1]) << "," << int(p[2]) << "," << int(p[3]) << ", drawn whole "
                   << int(q[0]) << "," << int(q[1]) << "," << int(q[2]) << "," << int(q[3]);
        }
    }
}

}  // namespace
}  // namespace sdltest
