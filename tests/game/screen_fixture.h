#pragma once
// A launched game on the simulated clock for the shell screens' tests: the
// real launch sequence, the script runner's trace, and ways to find nodes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene/layer.h"
#include "engine/core/scene/sprite.h"
#include "engine/headless/script_runner.h"
#include "startup/game_app.h"

// Trace lines of the sounds several screens play.
inline const std::string kSparkle = R"(audio effect-play "particle_sparkle.mp3" once)";
inline const std::string kTap = R"(audio effect-play "tap button.mp3" once)";
inline const std::string kShower = R"(audio effect-play "Shower.mp3" loop)";
inline const std::string kRub = R"(audio effect-play "soap rub.mp3" once)";
inline const std::string kStop = "audio effects-stop";

namespace ze {
class MenuItemImage;
class ParticleSystem;
class Renderer;
}  // namespace ze

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh engine and data directory, for tests that loop over whole runs.
    void restart();
    // Runs the game's launch, as a fresh install unless settings were stored first.
    void launch();
    // Puts a settings file in place before the launch, as an earlier run left it.
    void storeBeforeLaunch(const std::string& key, bool value);
    // From now on the game reads a copy of the pack without these files, as a damaged
    // install would leave it.
    void usePackWithout(const std::vector<std::string>& missing);
    // From now on the game reads a copy of the whole pack in which `damage` has changed
    // files (it is given the copy's folder); the copy's manifest still says what they
    // should be, as a damaged install would leave it.
    void usePackDamaged(const std::function<void(const std::filesystem::path& pack)>& damage);
    // An activity's way out: the settings panel's opener, then its level button, then
    // the half second and the cross-fade to the activity list.
    void leaveThroughPanel();
    // Replaces the running scene at once and lets one frame pass.
    void showScene(ze::Scene* scene);
    void setRenderer(std::unique_ptr<ze::Renderer> renderer);
    // Plays script lines (wait, tap, back, ...) on the simulated clock.
    void play(std::string_view script);
    void frames(uint64_t n);
    // Plays n frames; how many of them ended with the node visible.
    [[nodiscard]] int framesVisible(const ze::Node* node, int n);
    // Fingers by id, at design points, between frames.
    void fingerDown(int id, ze::Vec2 design);
    void fingerUp(int id, ze::Vec2 design);

    // Trace lines since the launch (or since clearTrace), "T CHANNEL TEXT".
    [[nodiscard]] std::vector<std::string> traceLines() const;
    // How often a line with this text (everything after the time) was traced.
    [[nodiscard]] int countText(std::string_view text) const;
    // Trace lines whose text (after the time) starts with the prefix.
    [[nodiscard]] std::vector<std::string> linesStarting(std::string_view prefix) const;
    void clearTrace();
    [[nodiscard]] std::string now() const { return runner_->timeText(); }

    [[nodiscard]] ze::Scene* scene() const;
    [[nodiscard]] ze::Node* findNode(const std::function<bool(ze::Node*)>& match) const;
    [[nodiscard]] ze::Sprite* spriteOf(const std::string& file) const;
    [[nodiscard]] ze::Layer* screenLayer() const;
    [[nodiscard]] ze::MenuItemImage* buttonByTag(int tag) const;
    [[nodiscard]] ze::ParticleSystem* emitterOf(const std::string& file, int localZ) const;
    // Where a node stands in design points of the screen.
    [[nodiscard]] static ze::Vec2 onScreen(const ze::Node* node);

    std::filesystem::path dataDir;

private:
    std::ostringstream trace_, errors_;
    std::unique_ptr<ze::ScriptRunner> runner_;
    std::unique_ptr<GameApp> app_;
};
