// Scene changes: at once, by cross-fade, requested from inside callbacks or during a
// fade; the overlay; the frame handed to the renderer; screen capture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core_fixture.h"
#include "engine/core/action/action.h"
#include "engine/core/input/events.h"
#include "engine/core/render/image.h"
#include "engine/core/render/renderer.h"

namespace {

using coretest::EngineTest;
using coretest::Life;
using coretest::makeScreen;
using coretest::ProbeNode;
using coretest::TestScreen;
using coretest::TraceLines;

// Shared by the scene tests. The trace member listens from the fixture's construction, so each
// scene line is recorded in order, and frame is one buffer that buildFrame refills.
class SceneTest : public EngineTest {
protected:
    // A screen whose layer carries a probe, so its life can be watched after it has gone.
    TestScreen screen(const std::string& name, Life* life) {
        // The probe is a child of the layer, so it enters, exits and dies with the scene. Its
        // counts go to a Life that the caller holds, which is why they can still be read once the
        // node has been destroyed.
        TestScreen s = makeScreen(name);
        s.layer->addChild(ProbeNode::create(life));
        return s;
    }
    // The index must be below the frame's layerCount. During a fade, 0 is the outgoing scene and 1
    // the incoming one.
    static size_t commandsIn(const ze::Frame& f, int layer) { return f.layers[layer].list.size(); }
    TraceLines trace;
    ze::Frame frame;
};

TEST_F(SceneTest, RunAndReplaceAtOnceTraceTheScreenName) {
    Life& homeLife = life();
    Life& nextLife = life();
    TestScreen home = screen("Main_Screen", &homeLife);
    director().runWithScene(home.scene);
    EXPECT_EQ(director().runningScene(), home.scene);
    EXPECT_EQ(homeLife.entered, 1);

    director().replaceScene(screen("Level_Screen", &nextLife).scene);
    EXPECT_EQ(director().runningScene(), home.scene);  // deferred to the next frame
    frames(1);
    // With no fade, a single frame does the whole change: the old scene exits and is destroyed,
    // and the new one enters.
    EXPECT_EQ(homeLife.exited, 1);
    EXPECT_TRUE(homeLife.destroyed);
    EXPECT_EQ(nextLife.entered, 1);
    EXPECT_EQ(director().runningScene()->screenName(), "Level_Screen");
    // runWithScene and replaceScene trace the same way, one line per scene, and without a fade
    // suffix when the change is immediate.
    EXPECT_EQ(trace.channel("scene"), (std::vector<std::string>{"scene Main_Screen", "scene Level_Screen"}));

    director().replaceScene(ze::Scene::create());
    frames(1);
    EXPECT_EQ(trace.channel("scene").back(), "scene Scene");  // no screen layer in it
}

TEST_F(SceneTest, ReplacementFromInsideACallbackKeepsTheOldScreenAliveUntilItReturns) {
    enum class Trigger { Timer, ActionCallback, TouchHandler };
    for (Trigger trigger : {Trigger::Timer, Trigger::ActionCallback, Trigger::TouchHandler}) {
        Life& oldLife = life();
        Life& newLife = life();
        TestScreen old = screen("Old", &oldLife);
        // replaceScene plus one frame puts the old screen on in each round, so the first round
        // needs no case of its own.
        director().replaceScene(old.scene);
        frames(1);
        // Starts false and is set only inside the callback, so the later check also proves that
        // the callback ran.
        bool sawAlive = false;
        // Apart from the copied layer pointer, everything is captured by reference. The old scene
        // stores this callback and is gone by the end of the round, before those locals are.
        auto leave = [&, layer = old.layer] {
            director().replaceScene(screen("New", &newLife).scene, 0.5f);
            // The screen may go on using itself after asking for the change.
            layer->setTag(7);
            sawAlive = !oldLife.destroyed && layer->isRunning();
        };
        switch (trigger) {
        case Trigger::Timer: old.layer->scheduleOnce(leave, 0, "leave"); break;
        case Trigger::ActionCallback: old.layer->runAction(ze::act::call(leave)); break;
        case Trigger::TouchHandler: {
            ze::TouchesHandlers handlers;
            handlers.began = [leave](const std::vector<ze::Touch*>&) { leave(); };
            director().eventDispatcher().addTouchAllAtOnce(old.layer, handlers);
            director().eventDispatcher().touchDown(0, {10, 10});
            break;
        }
        }
        // The timer and the action fire within this frame. The old scene has to survive it,
        // because it is still needed as the lower picture of the fade.
        frames(1);
        EXPECT_TRUE(sawAlive) << int(trigger);
        EXPECT_FALSE(oldLife.destroyed) << int(trigger);
        // At 60 frames a second 0.5 s takes 30 frames, and one more is needed to start the fade,
        // hence 31.
        frames(31);  // the 0.5 s fade begins on the first of these frames
        EXPECT_TRUE(oldLife.destroyed) << int(trigger);
        EXPECT_EQ(newLife.entered, 1) << int(trigger);
        EXPECT_FALSE(director().isInTransition()) << int(trigger);
        // Runs in each round, also after the timer and action triggers, which put no finger down.
        director().eventDispatcher().touchUp(0, {10, 10});
    }
}

TEST_F(SceneTest, CrossFadeBlendsBothScenesWhileInputWaits) {
    Life& oldLife = life();
    Life& newLife = life();
    TestScreen old = screen("Main_Screen", &oldLife);
    director().runWithScene(old.scene);
    // Neither picture file exists. A sprite without its image still draws a placeholder, which
    // gives each scene the one command counted below.
    ze::Sprite* oldPicture = ze::Sprite::create("missing-old.png");
    old.layer->addChild(oldPicture);
    int oldTicks = 0;
    old.layer->schedule([&] { ++oldTicks; }, 0, "tick");
    // The move lasts 2 s, longer than the 1 s fade, so it is still under way whenever the position
    // is compared.
    oldPicture->runAction(ze::act::moveBy(2, {120, 0}));
    frames(1);
    // The timer's count just before the change. Any tick of the old scene during the fade would
    // push oldTicks past it.
    const int ticksBeforeFade = oldTicks;

    TestScreen next = screen("Level_Screen", &newLife);
    next.layer->addChild(ze::Sprite::create("missing-new.png"));
    int newTicks = 0;
    next.layer->schedule([&] { ++newTicks; }, 0, "tick");
    director().replaceScene(next.scene, 1.0f);
    frames(1);  // the fade starts here

    EXPECT_EQ(trace.channel("scene").back(), "scene Level_Screen fade 1");
    EXPECT_TRUE(director().isInTransition());
    // The incoming scene counts as the running one from the first frame of the fade, not from its
    // end, and it has already entered.
    EXPECT_EQ(director().runningScene(), next.scene);
    EXPECT_EQ(newLife.entered, 1);
    EXPECT_TRUE(director().eventDispatcher().isPaused());

    // Below any real opacity, so that the first round, where the incoming scene is at exactly 0,
    // still passes the strict comparison.
    float lastOpacity = -1;
    const float xAtFadeStart = oldPicture->position().x;
    for (int i = 0; i < 4; ++i) {
        // The frame is built before time moves on, so the four rounds see the fade at 0, 10, 20
        // and 30 frames: opacity 0, 0.167, 0.333 and 0.5.
        director().buildFrame(frame);
        ASSERT_EQ(frame.layerCount, 2);
        EXPECT_EQ(commandsIn(frame, 0), 1u);  // the outgoing scene, drawn fully
        EXPECT_EQ(commandsIn(frame, 1), 1u);
        EXPECT_FLOAT_EQ(frame.layers[0].opacity, 1.0f);
        EXPECT_GT(frame.layers[1].opacity, lastOpacity);
        EXPECT_NEAR(frame.layers[1].opacity, i * 10 / 60.0f, 1e-4f);  // linear over the second
        lastOpacity = frame.layers[1].opacity;
        frames(10);
    }
    EXPECT_GT(oldPicture->position().x, xAtFadeStart);  // actions of the leaving scene go on
    EXPECT_EQ(oldTicks, ticksBeforeFade);  // its timers are frozen
    // Four rounds of 10 frames give at least 40 ticks.
    EXPECT_GE(newTicks, 40);               // the incoming scene's run from the start
    EXPECT_FALSE(oldLife.destroyed);

    // 40 of the fade's 60 frames have passed, so these 20 bring it exactly to its end. There the
    // old scene exits and is destroyed, and input resumes.
    frames(20);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_TRUE(oldLife.destroyed);
    EXPECT_EQ(oldLife.exited, 1);
    EXPECT_FALSE(director().eventDispatcher().isPaused());
    director().buildFrame(frame);
    // After the fade the new scene moves down to layer 0 and is drawn at full opacity.
    EXPECT_EQ(frame.layerCount, 1);
    EXPECT_FLOAT_EQ(frame.layers[0].opacity, 1.0f);
}

TEST_F(SceneTest, FingerDownAcrossASceneChangeIsCancelledOnTheOldSceneAndNeverEndsOnTheNew) {
    // Covers an immediate change and a 0.3 s fade. The fade takes 18 frames, so the 30 frames run
    // below finish both.
    for (float fade : {0.0f, 0.3f}) {
        TestScreen old = makeScreen("Old");
        director().replaceScene(old.scene);
        frames(1);
        int oldCancelled = 0, newEnded = 0;
        ze::TouchesHandlers oldHandlers;
        oldHandlers.cancelled = [&](const std::vector<ze::Touch*>&) { ++oldCancelled; };
        director().eventDispatcher().addTouchAllAtOnce(old.layer, oldHandlers);
        director().eventDispatcher().touchDown(0, {50, 50});

        TestScreen next = makeScreen("New");
        ze::TouchesHandlers newHandlers;
        newHandlers.ended = [&](const std::vector<ze::Touch*>&) { ++newEnded; };
        // Registered before its scene is on stage and after the finger went down, so this handler
        // never saw the touch begin.
        director().eventDispatcher().addTouchAllAtOnce(next.layer, newHandlers);
        director().replaceScene(next.scene, fade);
        frames(30);
        // The finger lifts only once the new scene is in place. The old scene has already had its
        // one cancel, and the new one must not get an end without a beginning.
        director().eventDispatcher().touchUp(0, {50, 50});
        EXPECT_EQ(oldCancelled, 1) << "fade " << fade;
        EXPECT_EQ(newEnded, 0) << "fade " << fade;
    }
}

TEST_F(SceneTest, RequestsDuringAFadeWaitForItsEndAndTheLastOneWins) {
    Life& first = life();
    Life& skipped = life();
    Life& last = life();
    director().runWithScene(makeScreen("A").scene);
    director().replaceScene(screen("B", &first).scene, 1.0f);
    // The fade from A to B starts on the first of these frames, so both requests below arrive in
    // the middle of it.
    frames(10);
    director().replaceScene(screen("C", &skipped).scene, 0.5f);
    director().replaceScene(screen("D", &last).scene, 0.7f);
    // 30 frames into a 60-frame fade B is still the running scene, and D waits.
    frames(20);
    EXPECT_EQ(director().runningScene()->screenName(), "B");
    EXPECT_TRUE(skipped.destroyed);  // let go as soon as D replaced the request
    // 70 frames in all: the fade to B is over and the one to D has begun, which already makes D
    // the running scene.
    frames(40);
    EXPECT_EQ(director().runningScene()->screenName(), "D");
    // C was replaced while waiting, so it never entered and left no line in the trace.
    EXPECT_EQ(skipped.entered, 0);
    EXPECT_EQ(trace.channel("scene"), (std::vector<std::string>{"scene A", "scene B fade 1", "scene D fade 0.7"}));
    // D's 0.7 s fade needs 42 frames, so 60 are enough to end it and let B go.
    frames(60);
    EXPECT_TRUE(first.destroyed);
    EXPECT_FALSE(director().isInTransition());
}

TEST_F(SceneTest, OverlayDrawsAboveEverySceneAndOutlivesReplacement) {
    Life& watched = life();
    TestScreen home = makeScreen("Home");
    ze::Sprite* high = ze::Sprite::create("scene-top.png");
    // Higher than the overlay's global z of 0. If both were sorted together, this sprite would end
    // up on top.
    high->setGlobalZOrder(100);
    home.layer->addChild(high);
    director().runWithScene(home.scene);
    ProbeNode* overlay = ProbeNode::create(&watched);
    overlay->addChild(ze::Sprite::create("overlay.png"));
    director().setOverlay(overlay);
    EXPECT_TRUE(overlay->isRunning());

    director().buildFrame(frame);
    ASSERT_EQ(frame.layerCount, 1);
    // The overlay shares the scene's layer and list, so its command must come last there. The
    // reference points into frame and holds until the next buildFrame.
    const auto& cmds = frame.layers[0].list.commands();
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_FLOAT_EQ(cmds.back().globalZ, 0);  // the overlay's, despite the scene's z 100 below it

    director().replaceScene(makeScreen("Next").scene, 0.2f);
    // The 0.2 s fade takes 12 frames, so the overlay is checked well after the old scene has gone.
    frames(30);
    EXPECT_TRUE(overlay->isRunning());
    EXPECT_EQ(director().overlay(), overlay);
    // Removing the overlay makes it exit at once, while its destruction is checked only after a
    // frame has passed.
    director().setOverlay(nullptr);
    EXPECT_EQ(watched.exited, 1);
    frames(1);
    EXPECT_TRUE(watched.destroyed);
}

TEST_F(SceneTest, EngineResetEndsTheSceneAndStartsFreshServices) {
    Life& watched = life();
    director().runWithScene(screen("Old", &watched).scene);
    ze::Engine::get().store().setBool("flag", true);
    ze::Engine::reset();
    EXPECT_EQ(watched.exited, 1);
    EXPECT_TRUE(watched.destroyed);
    // director() is asked again after the reset, so this is the fresh director, which has no
    // scene. The flag set above is not carried over either.
    EXPECT_EQ(director().runningScene(), nullptr);
    EXPECT_FALSE(ze::Engine::get().store().contains("flag"));
}

// A renderer that hands back a fixed picture, or nothing.
class FakeRenderer : public ze::Renderer {
public:
    explicit FakeRenderer(bool hasPixels) : hasPixels_(hasPixels) {}
    void draw(const ze::Frame&) override {}
    // An empty result stands for a renderer that cannot read its picture back.
    std::optional<ze::Image> readPixels() override {
        if (!hasPixels_) return std::nullopt;
        ze::Image image;
        image.width = 3;
        image.height = 2;
        // Four bytes for each of the 3 x 2 pixels, 24 in all, to agree with the width and height.
        image.pixels.assign(3 * 2 * 4, 128);
        return image;
    }
    [[nodiscard]] const char* name() const override { return "fake"; }

private:
    bool hasPixels_;
};

TEST_F(SceneTest, CaptureCompletesOnALaterFrameAndNeverClaimsAFailedWrite) {
    coretest::ScratchDir dir;
    // A capture is expected to succeed only when all three conditions hold. Each failing case
    // breaks at least one of them.
    struct Case {
        const char* label;
        bool renderer, pixels, writable;
        bool want;
    };
    const Case cases[] = {
        {"written", true, true, true, true},
        {"no renderer", false, false, true, false},
        {"no pixels", true, false, true, false},
        {"unwritable directory", true, true, false, false},
    };
    director().runWithScene(makeScreen("Panel").scene);
    for (const Case& c : cases) {
        // A plain file in the way makes the directory impossible to create.
        const std::string target = dir.path() + (c.writable ? "/" + std::string(c.label) + "/" : "/blocker/sub/");
        std::ofstream(dir.path() + "/blocker") << "not a directory";
        // Each writable case has a directory named after its label, so a picture saved in an
        // earlier round cannot pass for this one's.
        ze::Engine::get().files().setWritableDirectory(target);
        int calls = 0;
        // Starts as the opposite of the expected result, so a completion that never runs cannot
        // look right.
        bool succeeded = !c.want;
        std::string path;
        director().captureScreen("Saved_Image.png", [&](bool ok, const std::string& p) {
            ++calls;
            succeeded = ok;
            path = p;
        });
        FakeRenderer renderer(c.pixels);
        // Supplies the picture for the pending capture. A null renderer must lead to a failed
        // completion, not to a missing one.
        director().frameDrawn(c.renderer ? &renderer : nullptr);
        EXPECT_EQ(calls, 0) << c.label << ": the completion waits for the next frame";
        frames(1);
        EXPECT_EQ(calls, 1) << c.label;
        EXPECT_EQ(succeeded, c.want) << c.label;
        // The full path is reported on failure too.
        EXPECT_EQ(path, ze::Engine::get().files().writableDirectory() + "Saved_Image.png") << c.label;
        // Looks at the disk itself: a readable PNG must be there exactly when success was
        // reported.
        EXPECT_EQ(ze::pngSize(path).has_value(), c.want) << c.label;
        // Further frames show that the completion runs once and is not repeated.
        frames(2);
        EXPECT_EQ(calls, 1) << c.label;
    }
}

TEST_F(SceneTest, CaptureCompletionIsDroppedWhenItsSceneHasGone) {
    coretest::ScratchDir dir;
    ze::Engine::get().files().setWritableDirectory(dir.path());
    director().runWithScene(makeScreen("Panel").scene);
    bool called = false;
    director().captureScreen("Saved_Image.png", [&](bool, const std::string&) { called = true; });
    // The capture was asked for while Panel was running. The change takes effect on the next
    // frame, the same one that would have delivered the completion.
    director().replaceScene(makeScreen("Other").scene);
    FakeRenderer renderer(true);
    director().frameDrawn(&renderer);
    frames(3);
    EXPECT_FALSE(called);
}

}  // namespace
