#pragma once
// The body spa: the girl lies face down and the player treats her back with nine tools
// and three warm stones on four tool pages: cream on and rinsed off (three times, three
// creams), the water drops dried, the pimples popped, the stones laid on the sore spots.
#include <array>
#include <cstdint>
#include <string>

#include "activities/body_spa/spa_layout.h"
#include "activities/kit/pages.h"
#include "activities/kit/rub_sound.h"
#include "activities/kit/tool.h"
#include "screens/screen.h"

namespace ze {
class ParticleSystem;
class Sprite;
}  // namespace ze
class SettingPanel;
namespace kit {
class GirlReaction;
}

class spa_view : public screens::Screen<spa_view> {
public:
    bool init() override;
    [[nodiscard]] std::string screenName() const override { return "spa_view"; }

    // One step of the water-drop trickle (every 0.4 s under "resetsoundTag").
    void woter_parical();
    // Only the shown page's tools may be picked up.
    void layer_opacity();
    // What a page turn clears: the cream, the drops, the stones back on their tray.
    void resetView();
    void showToolParticle();
    void pimple_partical();
    void rub_Sound();
    void pain_remover();

    [[nodiscard]] int32_t pageIndex() const { return toolPages.index(); }

protected:
    void touchesBegan(const screens::TouchList& touches) override;
    void touchesMoved(const screens::TouchList& touches) override;
    // A cancelled finger ends through here too (the base's default), so a held tool
    // slides home and the looping shower sound stops.
    void touchesEnded(const screens::TouchList& touches) override;

private:
    template <size_t N>
    using Sprites = std::array<ze::Sprite*, N + 1>;  // numbered from 1

    void addScenery();
    void addPages();
    void addGirl();
    void addArrows();
    void addTools();
    void addEffects();
    void addDropsAndIndicators();
    void showFirstPage();
    void makeDragTools();

    void pickUp(ze::Vec2 point);
    [[nodiscard]] bool canPickAny(ze::Vec2 point) const;
    // Moves what the finger carries and treats the back; false when a stone was just placed.
    bool carry(ze::Vec2 point);
    // Release of what the finger held (0 and the tray: nothing happens).
    void putBack(int32_t selected);

    // The treatments, each with the tool in hand (selectedItem).
    void apply(const kit::DragTool& tool);
    void shower(const kit::DragTool& tool);  // the rinse of the shower's page
    void rinse(const kit::DragTool& tool, int page);
    void dry(const kit::DragTool& tool);
    void pop(const kit::DragTool& tool);
    // True when the stone landed on a free marker.
    bool place(int useTool);

    SettingPanel* settingsPanel = nullptr;
    std::array<ze::Vec2, body_spa::kDropCount + 1> dropHome{};  // already scaled
    ze::Sprite* bgSprite = nullptr;
    ze::Sprite* bottomPanel = nullptr;
    ze::Sprite* girlSprite = nullptr;
    ze::Sprite* girlEyeSprite = nullptr;
    kit::GirlReaction* girlReaction = nullptr;  // her smile, over her face and eye
    ze::Sprite* clothSprite = nullptr;
    Sprites<body_spa::kToolCount> tools{};
    Sprites<body_spa::kUseToolCount> useTools{};
    Sprites<body_spa::kDropCount> waterDrops{};
    Sprites<body_spa::kPimpleCount> pimples{};
    ze::Sprite* backProblem = nullptr;
    ze::Sprite* backProblem1 = nullptr;
    ze::Sprite* nextArrow = nullptr;
    ze::Sprite* prevArrow = nullptr;
    ze::Sprite* treatOverlay = nullptr;
    ze::Sprite* hitProbe = nullptr;
    Sprites<body_spa::kIndicatorCount> indicators{};
    ze::Node* pageHolder = nullptr;
    std::array<ze::Node*, body_spa::kPageCount + 1> pages{};
    int32_t selectedItem = body_spa::kNothing;
    int32_t wipedDrops = 0;
    int32_t poppedPimples = 0;
    int32_t placedItems = 0;
    bool overlayApplied = false;
    bool dropsActive = false;
    ze::ParticleSystem* sparkleEmitter = nullptr;
    ze::ParticleSystem* showerEmitter = nullptr;
    ze::ParticleSystem* pimpleEmitter = nullptr;

    // The kit's mechanics: page turns and arrows, the rub-sound limiter (rubSoundBusy is
    // rubSound.busy()), and one draggable per tool (1..9) and per stone (5..7).
    kit::ToolPages toolPages;
    kit::RubSound rubSound;
    std::array<kit::DragTool, body_spa::kToolCount + 1> toolDrags;
    std::array<kit::DragTool, body_spa::kUseToolCount + 1> itemDrags;
};
