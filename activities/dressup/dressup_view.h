#pragma once
// The dress-up wardrobe: a full-length girl built from stacked layers, six category
// tabs along the bottom and a side panel that slides in with one thumbnail strip per
// tab. A tap on a thumbnail of the open strip puts that item on the girl; a touch that
// ends on another tab opens that tab's strip. Choices last as long as the screen.
#include <array>
#include <string>

#include "activities/kit/reaction.h"
#include "activities/kit/strip.h"
#include "screens/screen.h"

namespace ze {
class Layer;
class ParticleSystem;
class Sprite;
}  // namespace ze

class SettingPanel;

class Dressup_view : public screens::Screen<Dressup_view> {
public:
    static constexpr int kTabCount = 6;
    static constexpr int kLayerCount = 10;

    bool init() override;
    [[nodiscard]] std::string screenName() const override { return "Dressup_view"; }

    void createCharacter();

private:
    void addSidePanel();
    void buildTabsAndStrips();
    void addTab(int t);
    void addStrip(int t);
    void touchesBegan(const screens::TouchList& touches) override;
    void touchesMoved(const screens::TouchList& touches) override;
    void touchesEnded(const screens::TouchList& touches) override;
    void putOn(size_t item);
    void switchTab(int t);
    void burstAt(const ze::Sprite* layer);
    // Her blinking eyes and her answer to a new item, over the finished girl.
    void addGirlsFace();

    SettingPanel* settingsPanel = nullptr;
    ze::Vec2 touchStartPoint;
    ze::Sprite* bgSprite = nullptr;
    ze::Sprite* sidePanel = nullptr;
    std::array<ze::Sprite*, kTabCount> categoryTabs{};
    // One strip per tab; each holds its scroll view and its ten thumbnails.
    std::array<kit::ThumbStrip, kTabCount> thumbScrolls{};
    int32_t selectedScroll = 0;
    int32_t thumbCount = 10;
    ze::Layer* characterLayer = nullptr;
    ze::Sprite* bodySprite = nullptr;
    ze::Sprite* eyeWhiteSprite = nullptr;
    ze::Sprite* eyeBrowSprite = nullptr;
    std::array<ze::Sprite*, kLayerCount + 1> itemLayers{};  // numbered 1 to 10; slot 0 unused
    ze::ParticleSystem* selectionParticle = nullptr;
    kit::LayeredFace girlsFace;
};
