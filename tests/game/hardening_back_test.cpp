// A back press while a scene change is on its way does nothing, on every screen that
// hears the key: the change already asked for is the one that happens.
#include <string>

#include "engine/core/app/engine.h"
#include "screen_fixture.h"
#include "screens/level_screen.h"
#include "state/routes.h"

namespace {

class HardeningBackTest : public ScreenTest {};

TEST_F(HardeningBackTest, ABackPressWhileASceneChangeIsOnItsWayDoesNothing) {
    struct Case {
        const char* screen;
        ze::Scene* (*make)();  // nullptr: the home screen the launch shows
        std::string backWouldTrace;
    };
    const Case cases[] = {
        {"Main_Screen", nullptr, "host showExitPop"},
        {"Level_Screen", &Level_Screen::createScene, R"(audio music-play "bg_sound.mp3" loop)"},
        {"Face_Spa", +[] { return routes::activity(routes::kFaceSpa)(); }, "host displayInterstitial"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        restart();
        launch();
        if (c.make) showScene(c.make());
        play("wait 1.5");
        ASSERT_EQ(scene()->screenName(), c.screen);
        ze::Scene* asked = ze::Scene::create();
        ze::Engine::get().director().replaceScene(asked);
        clearTrace();
        play("back\nwait 0.1");
        EXPECT_EQ(countText(c.backWouldTrace), 0);
        EXPECT_EQ(scene(), asked) << "the change asked for first is the one that happened";
    }
}

}  // namespace
