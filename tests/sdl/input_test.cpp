// SDL input reaches the engine as touches and keys: a click lands on the node
// drawn under it at any window size, fingers are multi-touch, and SDL's
// made-up events do not count twice.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/core/app/director.h"
#include "engine/sdl/input_translator.h"
#include "tests/sdl/sdl_fixture.h"

namespace sdltest {
namespace {

SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = SDL_BUTTON_LMASK;
    return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

struct Heard {
    std::vector<int> began, ended;
    std::vector<ze::Vec2> beganAt;  // drawing coordinates
    int moves = 0;
    std::vector<std::pair<bool, ze::KeyCode>> keys;  // pressed?, key
};

class InputTest : public EngineTest {
protected:
    // A scene whose layer records every touch and key it hears.
    ze::Layer* listeningScene(Heard& heard) {
        ze::Layer* layer = nullptr;
        ze::Engine::get().director().runWithScene(sceneWithBackground({40, 40, 40, 255}, &layer));
        ze::TouchesHandlers touches;
        touches.began = [&heard](const std::vector<ze::Touch*>& ts) {
            for (ze::Touch* t : ts) heard.began.push_back(t->id), heard.beganAt.push_back(t->location());
        };
        touches.moved = [&heard](const std::vector<ze::Touch*>& ts) { heard.moves += int(ts.size()); };
        touches.ended = [&heard](const std::vector<ze::Touch*>& ts) {
            for (ze::Touch* t : ts) heard.ended.push_back(t->id);
        };
        dispatcher().addTouchAllAtOnce(layer, touches);
        ze::KeyHandlers keys;
        keys.pressed = [&heard](ze::KeyCode k) { heard.keys.push_back({true, k}); };
        keys.released = [&heard](ze::KeyCode k) { heard.keys.push_back({false, k}); };
        dispatcher().addKeyboard(layer, keys);
        return layer;
    }
    static ze::EventDispatcher& dispatcher() { return ze::Engine::get().director().eventDispatcher(); }

    ze::sdl::InputTranslator input;
};

TEST_F(InputTest, ClickLandsOnTheNodeDrawnUnderItAtAnyWindowSize) {
    // A high-DPI window of 300 x 600 points drawn on 600 x 1200 pixels: the design
    // space is stretched by 0.78 across and 1.17 down.
    const ze::Size window{300, 600}, output{600, 1200};
    useView(output);
    input.setWindowGeometry(window, output);
    Heard heard;
    ze::Layer* layer = listeningScene(heard);
    ze::Sprite* target = spriteOf(solidTexture("target", 100, 100, {255, 0, 0, 255}), {200, 700});
    layer->addChild(target);
    int claimed = 0;
    ze::TouchOneByOneHandlers one;
    one.began = [&](ze::Touch& t) {
        const bool inside = target->boundingBox().containsPoint(target->parent()->convertToNodeSpace(t.location()));
        claimed += inside ? 1 : 0;
        return inside;
    };
    dispatcher().addTouchOneByOne(target, one, true);

    // The middle of the target, worked out from the frame alone: design (200, 700)
    // is pixel (156.25, 379.7), so window point (78, 190).
    const int cx = 78, cy = 190;
    auto renderer = makeRenderer(Backend::Gpu, output);
    ASSERT_NE(renderer, nullptr);
    const ze::Image frame = drawn(*renderer);
    EXPECT_TRUE(pixelNear(frame, cx * 2, cy * 2, {255, 0, 0, 255}, 1)) << "the target is not drawn under the click";

    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, cx, cy), dispatcher());
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, cx, cy), dispatcher());
    EXPECT_EQ(claimed, 1);
    EXPECT_TRUE(heard.began.empty()) << "the target swallows its touch";

    // Just beside the target (its box spans design x 150..250): the layer hears it.
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 102, cy), dispatcher());
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, 102, cy), dispatcher());
    EXPECT_EQ(claimed, 1);
    ASSERT_EQ(heard.beganAt.size(), 1u);
    EXPECT_NEAR(heard.beganAt[0].x, 102 * 2 * 768.f / 600, 0.5f);
    EXPECT_NEAR(heard.beganAt[0].y, 1024 - 190 * 2 * 1024.f / 1200, 0.5f);
}

TEST_F(InputTest, MouseDragAndFingersBecomeTouches) {
    input.setWindowGeometry({768, 1024}, {768, 1024});
    useView({768, 1024});
    Heard heard;
    listeningScene(heard);

    // A drag with the left button is one touch with moves; hovering is nothing.
    input.handle(mouseMotion(10, 10), dispatcher());
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100), dispatcher());
    input.handle(mouseMotion(120, 110), dispatcher());
    input.handle(mouseMotion(140, 120), dispatcher());
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, 140, 120), dispatcher());
    EXPECT_EQ(heard.began, std::vector<int>{0});
    EXPECT_EQ(heard.moves, 2);
    EXPECT_EQ(heard.ended, std::vector<int>{0});

    // Two fingers at once are two touches with their own ids.
    heard = {};
    input.handle(finger(SDL_FINGERDOWN, 71, 0.25f, 0.5f), dispatcher());
    input.handle(finger(SDL_FINGERDOWN, 72, 0.75f, 0.5f), dispatcher());
    EXPECT_EQ(dispatcher().activeTouchCount(), 2u);
    input.handle(finger(SDL_FINGERUP, 71, 0.25f, 0.5f), dispatcher());
    input.handle(finger(SDL_FINGERUP, 72, 0.75f, 0.5f), dispatcher());
    // Each began event lists the touches down at that time.
    const std::set<int> ids(heard.began.begin(), heard.began.end());
    EXPECT_EQ(ids.size(), 2u);
    EXPECT_EQ(std::set<int>(heard.ended.begin(), heard.ended.end()), ids);
    std::set<std::pair<long, long>> places;
    for (const ze::Vec2 p : heard.beganAt) places.insert({std::lround(p.x), std::lround(p.y)});
    EXPECT_EQ(places, (std::set<std::pair<long, long>>{{192, 512}, {576, 512}}));
    EXPECT_EQ(dispatcher().activeTouchCount(), 0u);
}

TEST_F(InputTest, MadeUpAndOtherButtonEventsAreNotTouches) {
    useView({768, 1024});
    Heard heard;
    listeningScene(heard);
    const SDL_Event ignored[] = {
        mouseButton(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),  // mouse made from a finger
        mouseButton(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_RIGHT),
        finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f, SDL_MOUSE_TOUCHID),  // finger made from the mouse
    };
    for (const SDL_Event& e : ignored) EXPECT_TRUE(input.handle(e, dispatcher()));
    EXPECT_TRUE(heard.began.empty());
    EXPECT_EQ(input.fingersDown(), 0u);
}

TEST_F(InputTest, BackKeysArePressedAndReleasedOnce) {
    useView({768, 1024});
    Heard heard;
    listeningScene(heard);
    for (const SDL_Keycode sym : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK}) {
        SCOPED_TRACE(SDL_GetKeyName(sym));
        heard.keys.clear();
        input.handle(key(SDL_KEYDOWN, sym), dispatcher());
        input.handle(key(SDL_KEYDOWN, sym, 1), dispatcher());  // auto-repeat
        input.handle(key(SDL_KEYUP, sym), dispatcher());
        const std::vector<std::pair<bool, ze::KeyCode>> want = {{true, ze::KeyCode::Back}, {false, ze::KeyCode::Back}};
        EXPECT_EQ(heard.keys, want);
    }
    heard.keys.clear();
    input.handle(key(SDL_KEYUP, SDLK_a), dispatcher());
    EXPECT_TRUE(heard.keys.empty()) << "keys the game does not know are not delivered";
}

}  // namespace
}  // namespace sdltest
