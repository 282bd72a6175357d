/*
 * Declares the demonstration layer, which overrides the layer's set-up and key hooks and keeps the
 * sprites its callbacks change.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/input/events.h"
#include "engine/core/scene/layer.h"

namespace ze {

class Sprite;
class Scene;

// The demonstration scene's one layer.
class DemoLayer : public Layer {
public:
    static Scene* scene();
    static DemoLayer* create();
    bool init() override;
    void onKeyReleased(KeyCode key) override;
    [[nodiscard]] std::string screenName() const override { return "DemoLayer"; }

private:
    void addScenery();
    void addBalloon();
    void addSparkles();
    void listenToTouches();
    void onTouch(const char* phase, const std::vector<Touch*>& touches);

    // Null until init() makes it; onTouch() relies on it.
    Sprite* follower_ = nullptr;
    Sprite* sun_ = nullptr;
    // Firings of the repeating timer so far; its parity picks the sun's opacity.
    int repeats_ = 0;
};

}  // namespace ze
