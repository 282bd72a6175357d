/*
 * Builds a fresh engine, asset folder and one-screen scene for each test, and takes them down
 * again afterwards. Touches given in design points are flipped to window pixels and sent to the
 * director's dispatcher; the screen's handlers pass them on to whatever hooks the test has set.
 * Time moves only when a test ticks frames. Engine trace lines collect in the fixture, where tests
 * count them.
 */
#include "kit_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <memory>

#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "engine/core/base/random.h"
#include "engine/core/render/image.h"
#include "engine/core/scene/sprite.h"
#include "state/state.h"

namespace {

// Flips y only: the design point {708, 60} becomes the pixel {708, 964}.
ze::Vec2 pixel(ze::Vec2 design) { return {design.x, 1024 - design.y}; }
ze::EventDispatcher& input() { return ze::Engine::get().director().eventDispatcher(); }

}  // namespace

bool KitScreen::init() {
    if (!Layer::init()) return false;
    listenForTouches();
    rub.attach(this);
    return true;
}

void KitScreen::touchesBegan(const screens::TouchList& touches) {
    if (onBegan) onBegan(lastTouch(touches));
}

void KitScreen::touchesMoved(const screens::TouchList& touches) {
    if (onMoved) onMoved(lastTouch(touches));
}

void KitScreen::touchesEnded(const screens::TouchList& touches) {
    // Counted before the hook is looked at, so ends are counted even when no hook is set.
    ++endedCalls;
    if (onEnded) onEnded(lastTouch(touches));
}

void KitTest::SetUp() {
    ze::Engine::reset();
    // Runs before screenSize is assigned, so the size below is the one the test starts with.
    resetProcessState();
    screenSize = {768, 1024};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id, suite and test name together keep tests running in parallel out of each other's
    // folders.
    assets = std::filesystem::temp_directory_path() /
             ("zen-kit-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(assets);
    std::filesystem::create_directories(assets);
    ze::Engine& engine = ze::Engine::get();
    engine.files().setAssetDirectories({assets.string()});
    // The sink captures the fixture, so TearDown must clear it before the fixture is destroyed.
    ze::trace::setSink([this](std::string_view channel, std::string_view text) {
        trace.push_back(std::string(channel) + " " + std::string(text));
    });
    auto view = std::make_unique<ze::View>("kit", ze::Size{768, 1024});
    view->setDesignResolution({768, 1024}, ze::View::Policy::StretchToFill);
    engine.director().setView(std::move(view));
    ze::Scene* scene = ze::Scene::create();
    screen = KitScreen::create();
    scene->addChild(screen);
    engine.director().runWithScene(scene);
    engine.director().tick(0);
}

void KitTest::TearDown() {
    ze::Engine::get().director().end();
    ze::Engine::get().director().tick(0);
    ze::trace::setSink(nullptr);
    ze::Engine::reset();
    ze::unseedRandom();
    resetProcessState();
    std::filesystem::remove_all(assets);
}

void KitTest::frames(int n) {
    for (int i = 0; i < n; ++i) ze::Engine::get().director().tick(kFrame);
}

void KitTest::down(int id, ze::Vec2 p) { input().touchDown(id, pixel(p)); }
void KitTest::move(int id, ze::Vec2 p) { input().touchMove(id, pixel(p)); }
void KitTest::up(int id, ze::Vec2 p) { input().touchUp(id, pixel(p)); }
void KitTest::cancelAll() { input().touchCancelAll(); }

void KitTest::writeImage(const std::string& name, int width, int height) {
    ze::Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(size_t(width) * size_t(height) * 4, 200);
    // A failed ASSERT leaves only this function; the calling test carries on.
    ASSERT_TRUE(ze::savePng(image, (assets / name).string()));
}

// The image must already have been written, and the point is in the parent's space.
ze::Sprite* KitTest::sprite(const std::string& name, ze::Vec2 at, ze::Node* parent) {
    ze::Sprite* s = ze::Sprite::create(name);
    s->setPosition(at);
    (parent ? parent : screen)->addChild(s);
    return s;
}

int KitTest::countTrace(const std::string& line) const {
    // Matches whole lines, channel included, not parts of them.
    return static_cast<int>(std::count(trace.begin(), trace.end(), line));
}

void KitTest::useSpaHandlers() {
    // The hooks hold the screen, not the fixture, so a screen created later needs this call again.
    KitScreen* s = screen;
    s->onBegan = [s](ze::Vec2 p) {
        s->pages.touchBegan(p);
        // No break, so with tools 0 and 2 both hit, selected ends as 3. A touch that hits none
        // leaves it unchanged.
        for (size_t i = 0; i < s->tools.size(); ++i)
            if (s->tools[i].canPick(p)) s->selected = static_cast<int>(i) + 1;
    };
    s->onMoved = [s](ze::Vec2 p) {
        if (s->selected != 0) s->tools[static_cast<size_t>(s->selected) - 1].follow(p);
    };
    s->onEnded = [s](ze::Vec2) {
        if (s->selected == 0) return;
        const int released = s->selected;
        s->selected = 0;
        s->tools[static_cast<size_t>(released) - 1].slideHome();
    };
}
