#pragma once
// The makeup table: the girl built from stacked layers, a bottom strip of eight
// category icons and, in the side panel, one thumbnail strip per category. Tapping an
// icon opens its category's strip; tapping a thumbnail puts that item on the girl and
// keeps the choice for the rest of the run.
// The icon bar shows two icons at a time, so it says that it moves: after three seconds
// without a finger on the screen it glides to show the icons beyond its edge and back
// (at most three times a visit); arrows at its ends, shown while more lies that way,
// slide it one screenful; every swipe of it, and of the thumbnail strips, comes to rest
// on whole items (kit::StripView).
#include <array>
#include <cstdint>
#include <string>

#include "activities/kit/reaction.h"
#include "activities/kit/strip.h"
#include "screens/screen.h"

namespace ze {
class ParticleSystem;
class Sprite;
}  // namespace ze

class SettingPanel;

class Makeup_View : public screens::Screen<Makeup_View> {
public:
    static constexpr int kCategories = 8;
    static constexpr int kItems = 10;
    // The idle glide of the icon bar: after this long without a finger, this many times a
    // visit at most, lasting this long, going this share of the bar's window out.
    static constexpr float kIdleSeconds = 3;
    static constexpr int kIdleGlides = 3;
    static constexpr float kIdleGlideSeconds = 1;
    static constexpr float kIdleGlideShare = 0.45f;

    bool init() override;
    [[nodiscard]] std::string screenName() const override { return "Makeup_View"; }

    void Create_Character();
    void Create_Main_Down_Scrolllayer();
    void Create_All_Thumb_Scrolllayer();
    void Hide_Thumb_Scrolllayer();
    void Show_Selected_Thumb_Scrolllayer();

    [[nodiscard]] int32_t selectedCategory() const { return selectedScroll; }

private:
    void touchesBegan(const screens::TouchList& touches) override;
    void touchesMoved(const screens::TouchList& touches) override;
    void touchesEnded(const screens::TouchList& touches) override;
    // A tap: the icons first (step A), then the open strip's thumbnails (step B).
    void tapCategoryIcons(ze::Vec2 world);
    void tapThumbnails(ze::Vec2 world);
    void applyItem(int item);
    // Her blinking eyes and her answer to a new item, over the finished girl.
    void addGirlsFace();
    // Every frame (keyed timer "idleGlide"): counts the time without a finger and starts
    // the icon bar's glide when it reaches kIdleSeconds.
    void watchIdle();

    ze::Sprite* bgSprite = nullptr;
    ze::Sprite* bottomPanel = nullptr;
    ze::Sprite* sidePanel = nullptr;
    ze::Sprite* bodySprite = nullptr;
    ze::Sprite* clothSprite = nullptr;
    ze::Sprite* eyeWhiteSprite = nullptr;
    ze::Sprite* eyeBrowSprite = nullptr;
    kit::LayeredFace girlsFace;
    std::array<ze::Sprite*, kCategories + 1> itemLayers{};  // by category 1..8; slot 0 unused
    std::array<ze::Sprite*, kCategories + 1> toolIcons{};   // 1..8
    kit::StripView* mainDownScroll = nullptr;
    ze::ParticleSystem* selectionParticle = nullptr;
    int32_t selectedScroll = 0;
    int32_t thumbCount = 0;
    // One strip per category 1..8; each holds its thumbnails, item 1 first.
    std::array<kit::ThumbStrip, kCategories + 1> thumbScrolls{};
    SettingPanel* settingsPanel = nullptr;
    ze::Vec2 touchStartPoint;
    double idleSince = 0;      // the director's clock when the screen was last busy
    int idleGlides = 0;        // idle glides started this visit
    bool glideStopped = false;  // a finger stopped the idle glide: the bar settles when it lifts
};
