#pragma once
// A running scene in a 768 x 1024 window that shows the design space one to one, a
// screen on the screens' base whose touch handlers call hooks (a cancelled finger
// reaches the ended hook through the base), images of known sizes written for the
// test, and the trace collected line by line.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "activities/kit/kit.h"
#include "engine/core/math/geometry.h"
#include "screens/screen.h"

namespace ze {
class Sprite;
}

// The screen the kit's pieces live in. Its kit members die with it, as in an activity.
class KitScreen : public screens::Screen<KitScreen> {
public:
    bool init() override;
    [[nodiscard]] std::string screenName() const override { return "KitScreen"; }

    std::function<void(ze::Vec2)> onBegan, onMoved, onEnded;
    int endedCalls = 0;
    int selected = 0;  // the spa screens' selectedTool: 1-based, 0 for none
    kit::RubSound rub;
    kit::ToolPages pages;
    std::vector<kit::DragTool> tools;
    kit::ThumbStrip strip;

protected:
    void touchesBegan(const screens::TouchList& touches) override;
    void touchesMoved(const screens::TouchList& touches) override;
    void touchesEnded(const screens::TouchList& touches) override;
};

class KitTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override;
    void TearDown() override;

    static void frames(int n);
    // Frames needed for `seconds` of play.
    static int framesFor(double seconds) { return static_cast<int>(seconds * 60 + 0.5); }
    // Fingers at design points (origin bottom-left).
    static void down(int id, ze::Vec2 p);
    static void move(int id, ze::Vec2 p);
    static void up(int id, ze::Vec2 p);
    static void cancelAll();

    // A PNG of this size under the test's asset folder.
    void writeImage(const std::string& name, int width, int height);
    // A sprite of a written image, at the point, added to the parent (the screen by default).
    ze::Sprite* sprite(const std::string& name, ze::Vec2 at, ze::Node* parent = nullptr);

    [[nodiscard]] int countTrace(const std::string& line) const;

    // The spa screens' touch handling on the kit: touch began
    // runs the arrow step, then tests every tool in order (a later hit wins); moved
    // carries the selected tool; ended (and cancelled) deselects, then slides it home.
    void useSpaHandlers();

    KitScreen* screen = nullptr;
    std::vector<std::string> trace;  // "channel text"
    std::filesystem::path assets;
};
