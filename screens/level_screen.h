#pragma once
// The activity list: a board drops in with four thumbnails, one per activity;
// the close and corner buttons lead back home.
#include <array>
#include <string>
#include <vector>

#include "screens/screen.h"

namespace ze {
class ParticleSystem;
class Sprite;
struct Touch;
}  // namespace ze

class Level_Screen : public screens::Screen<Level_Screen> {
public:
    bool init() override;
    [[nodiscard]] std::string screenName() const override { return "Level_Screen"; }

    void enableKeypad();
    void first_effect();
    void home_Effect();

private:
    void addNodes();
    void addThumbnails();
    void addNextButton();
    void touchesBegan(const screens::TouchList& touches) override;
    void touchesMoved(const screens::TouchList& touches) override;
    void onBackKey() override;
    void chooseButton(ze::Sprite* button, int choice);
    void chooseThumbnail(int k);

    ze::Sprite* backgroundSprite = nullptr;
    ze::Sprite* popupPanel = nullptr;
    std::array<ze::Sprite*, 5> levelThumbs{};  // numbered 1 to 4; slot 0 unused
    ze::Sprite* closeButton = nullptr;
    ze::Sprite* nextButton = nullptr;
    int32_t selectedChoice = 0;
    ze::ParticleSystem* sparkleEmitter = nullptr;
};
