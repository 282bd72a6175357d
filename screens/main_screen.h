#pragma once
// The home screen: blinking background, title and the play, more-apps and
// sound buttons that fly in after two seconds.
#include <string>
#include <vector>

#include "engine/core/scene/layer.h"

namespace ze {
class ParticleSystem;
class Sprite;
struct Touch;
}  // namespace ze

class Main_Screen : public ze::Layer {
public:
    static Main_Screen* create();
    static ze::Scene* createScene();
    bool init() override;
    [[nodiscard]] std::string screenName() const override { return "Main_Screen"; }

    void enableKeypad();
    void first_effect();
    void touch_true();
    void home_Effect();
    void openLink();

private:
    void addNodes();
    void onTouchesBegan(const std::vector<ze::Touch*>& touches);
    void onTouchesMoved(const std::vector<ze::Touch*>& touches);
    void onKeyReleasedByListener(ze::KeyCode key);
    [[nodiscard]] bool matches(const ze::Sprite* button, ze::Vec2 point) const;
    void pressSound();
    void pressPlay();
    void pressMoreApps();
    void pressTitle();

    ze::Sprite* eyeBackground = nullptr;
    ze::Sprite* playButton = nullptr;
    ze::Sprite* moreAppsButton = nullptr;
    ze::Sprite* soundButton = nullptr;
    ze::Sprite* titleSprite = nullptr;
    bool touchLocked = false;
    ze::ParticleSystem* sparkleEmitter = nullptr;
};
