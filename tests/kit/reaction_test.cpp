// The girl's answer: one at a time (the newest starts the half second again), the cheer's
// pattern and two-second rest, and nothing of it outliving its node (run under
// AddressSanitizer a timer or action left behind fails as a use after free).
#include "activities/kit/reaction.h"

#include <vector>

#include "engine/core/action/action_manager.h"
#include "engine/core/app/engine.h"
#include "engine/core/sched/scheduler.h"
#include "engine/core/scene/sprite.h"
#include "kit_fixture.h"

namespace {

const std::string kSmiles = "girl smiles";
const std::string kCheer = std::string("audio effect-play \"") + kit::kCheerFile + "\" once";

class ReactionTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        writeImage("smile.png", 40, 20);
        reaction = kit::GirlReaction::addTo(screen);
        ASSERT_NE(reaction, nullptr);
        smile = reaction->addPiece("smile.png", {300, 400}, {1, 1});
        ASSERT_NE(smile, nullptr);
    }
    // Answers at the given times (seconds from now, rising); returns the answers that cheered.
    std::vector<int> answerAt(const std::vector<double>& times) {
        std::vector<int> cheered;
        int frame = 0;
        for (size_t k = 0; k < times.size(); ++k) {
            const int due = framesFor(times[k]);
            frames(due - frame);
            frame = due;
            const int before = countTrace(kCheer);
            reaction->start();
            if (countTrace(kCheer) > before) cheered.push_back(static_cast<int>(k) + 1);
        }
        return cheered;
    }

    kit::GirlReaction* reaction = nullptr;
    ze::Sprite* smile = nullptr;
};

TEST_F(ReactionTest, HiddenUntilAnsweringThenShownForHalfASecond) {
    EXPECT_FALSE(reaction->isSmiling());
    frames(120);
    EXPECT_FALSE(reaction->isSmiling());
    EXPECT_EQ(countTrace(kSmiles), 0);

    reaction->start();
    EXPECT_TRUE(reaction->isSmiling());
    EXPECT_EQ(reaction->opacity(), 255);
    EXPECT_EQ(countTrace(kSmiles), 1);
    frames(framesFor(0.45));
    EXPECT_TRUE(reaction->isSmiling());
    EXPECT_LT(reaction->opacity(), 255) << "fading out in its last tenth";
    frames(framesFor(0.1));
    EXPECT_FALSE(reaction->isSmiling());
}

TEST_F(ReactionTest, FastAnswersNeverStackTheNewestStartsTheHalfSecondAgain) {
    ze::ActionManager& actions = ze::Engine::get().director().actionManager();
    for (int k = 0; k < 6; ++k) {
        reaction->start();
        EXPECT_EQ(actions.count(reaction), 1u) << "answer " << k + 1;
        frames(framesFor(0.3));
        EXPECT_TRUE(reaction->isSmiling());
        EXPECT_EQ(reaction->opacity(), 255) << "the newest answer is not fading yet";
    }
    EXPECT_EQ(countTrace(kSmiles), 6);
    // 0.3 s into the last answer: it ends 0.2 s later, not earlier, and nothing is left running.
    frames(framesFor(0.15));
    EXPECT_TRUE(reaction->isSmiling());
    frames(framesFor(0.1));
    EXPECT_FALSE(reaction->isSmiling());
    EXPECT_EQ(actions.count(reaction), 0u);
}

TEST_F(ReactionTest, EverySecondAnswerCheersUnlessACheerIsYoungerThanTwoSeconds) {
    struct Case {
        const char* name;
        std::vector<double> times;
        std::vector<int> cheered;
    };
    const std::vector<Case> cases = {
        {"slow answers: the 1st, 3rd and 5th", {0, 2.5, 5, 7.5, 10}, {1, 3, 5}},
        {"the 3rd's turn comes too soon and passes to the 4th", {0, 0.6, 1.2, 2.1, 2.4, 2.7, 4.8}, {1, 4, 7}},
        {"just under two seconds is still resting", {0, 1, 1.9, 2.05}, {1, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reaction->removeFromParent();
        reaction = kit::GirlReaction::addTo(screen);
        EXPECT_EQ(answerAt(c.times), c.cheered);
    }
}

TEST_F(ReactionTest, ATappingChildHearsACheerAtMostEveryTwoSecondsAndNotEveryTime) {
    std::vector<double> times;
    for (int k = 0; k < 40; ++k) times.push_back(0.25 * k);  // four answers a second for ten seconds
    const std::vector<int> cheered = answerAt(times);
    ASSERT_GE(cheered.size(), 4u);
    EXPECT_LT(cheered.size(), times.size() / 2);
    for (size_t k = 1; k < cheered.size(); ++k) {
        EXPECT_GE(times[cheered[k] - 1] - times[cheered[k - 1] - 1], kit::kCheerRestSeconds - 1e-9)
            << "answers " << cheered[k - 1] << " and " << cheered[k];
    }
}

TEST_F(ReactionTest, ARemovedReactionIsNeverTouchedAgain) {
    struct Case {
        const char* name;
        bool replaceScene;
    };
    for (const Case& c : {Case{"removed with its screen", false}, Case{"its scene replaced", true}}) {
        SCOPED_TRACE(c.name);
        reaction->start();  // mid-answer, its fade and the cheer's rest timer armed
        frames(framesFor(0.2));
        ASSERT_TRUE(reaction->isSmiling());
        ASSERT_EQ(ze::Engine::get().director().scheduler().timerCount(), 1u);
        if (c.replaceScene) {
            ze::Engine::get().director().replaceScene(ze::Scene::create());
        } else {
            screen->removeFromParent();  // the scene held the last reference
        }
        const int smiles = countTrace(kSmiles);
        const int cheers = countTrace(kCheer);
        frames(framesFor(2.5));  // past the fade and the rest
        EXPECT_EQ(ze::Engine::get().director().scheduler().timerCount(), 0u);
        EXPECT_EQ(countTrace(kSmiles), smiles);
        EXPECT_EQ(countTrace(kCheer), cheers);
        // A fresh screen for the next case.
        ze::Scene* scene = ze::Scene::create();
        screen = KitScreen::create();
        scene->addChild(screen);
        ze::Engine::get().director().replaceScene(scene);
        frames(1);
        reaction = kit::GirlReaction::addTo(screen);
    }
}

}  // namespace
