#pragma once
// The home screen: blinking background, title and the play, more-apps, sound
// and album buttons that fly in after two seconds.
#include <string>
#include <vector>

#include "screens/screen.h"

namespace ze {
class ParticleSystem;
class Sprite;
struct Touch;
}  // namespace ze

class Main_Screen : public screens::Screen<Main_Screen> {
public:
    bool init() override;
    [[nodiscard]] std::string screenName() const override { return "Main_Screen"; }

    void enableKeypad();
    void first_effect();
    void touch_true();
    void home_Effect();
    void openLink();
    void openAlbum();

private:
    void addNodes();
    void touchesBegan(const screens::TouchList& touches) override;
    void touchesMoved(const screens::TouchList& touches) override;
    void onBackKey() override;
    void pressSound();
    void pressPlay();
    void pressMoreApps();
    void pressTitle();
    void pressAlbum();

    ze::Sprite* eyeBackground = nullptr;
    ze::Sprite* playButton = nullptr;
    ze::Sprite* moreAppsButton = nullptr;
    ze::Sprite* soundButton = nullptr;
    ze::Sprite* titleSprite = nullptr;
    ze::ParticleSystem* sparkleEmitter = nullptr;
    ze::Sprite* albumButton = nullptr;  // the picture frame: the album of looks
};
