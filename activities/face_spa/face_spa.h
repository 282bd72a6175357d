#pragma once
// The face spa: a close-up of the girl's face under a towel and twelve tools on five
// sliding pages along the bottom. The child drags a tool over the face: foam and rinse,
// a mask on and off, eye pads, tweezers for stray hairs, pimples, dark circles, steam
// for three spots and a layer of dirt. The settings panel is the way out.
#include <array>
#include <cstdint>
#include <string>

#include "activities/kit/pages.h"
#include "activities/kit/rub_sound.h"
#include "activities/kit/tool.h"
#include "activities/kit/treatment.h"
#include "screens/screen.h"

namespace ze {
class Layer;
class ParticleSystem;
class Sprite;
}  // namespace ze
class SettingPanel;
namespace kit {
class GirlReaction;
}

class Face_Spa : public screens::Screen<Face_Spa> {
public:
    static constexpr int kToolCount = 12;
    static constexpr int kBubbleCount = 28;
    // A target's tag: finished, or undone again (the foam and the mask can be redone).
    static constexpr int kTagDone = kit::kTagDone;
    static constexpr int kTagUndone = kit::kTagUndone;

    bool init() override;
    [[nodiscard]] std::string screenName() const override { return "Face_Spa"; }

    // A finished step's burst: the sparkle sound and emitter, then the completion check.
    void showToolParticle();
    // A removed pimple's burst, the same with the pimple emitter.
    void pimple_partical();
    // Marks the tools of the shown page pickable (255) and all others not (254).
    void layer_opacity();
    // The page turn's reset: foam and mask cleared, eye pads back on their plate.
    void resetView();
    // Once every step has been done, the celebration bursts.
    void phase_Complete();
    // The tweezers' lock is over: the next hair may be plucked.
    void textur_chnge();

private:
    void addScenery();
    void addTargets();
    void addPagesAndTools();
    void addBubbles();
    void addEmittersAndProbe();
    void addHairsMaskAndEyeBoxes();
    void addIndicators();
    void buildRack();

    void touchesBegan(const screens::TouchList& touches) override;
    void touchesMoved(const screens::TouchList& touches) override;
    void touchesEnded(const screens::TouchList& touches) override;
    void pickUp(int tool);
    void drag(ze::Vec2 point);
    // Release of the tool that was in hand (0: nothing happens).
    void putBack(int32_t tool);
    void treat();

    void foam();
    void rinse();
    // Tool 3 or 11, whichever is in hand.
    void putOnMask();
    void layPad();
    void liftPadsAndWash();
    void pluckHairs();
    void pluck(ze::Sprite* hair, const ze::Sprite* firstOfSide);
    void removePimples();
    void removeDarkCircles();
    void steamSpots();
    void cleanDirt();
    void washMaskOff();
    void markDone(int step);

    SettingPanel* settingsPanel = nullptr;
    ze::Sprite* bgSprite = nullptr;
    ze::Sprite* bottomPanel = nullptr;
    ze::Sprite* bodySprite = nullptr;
    ze::Sprite* faceSprite = nullptr;
    ze::Sprite* towelSprite = nullptr;
    kit::GirlReaction* girlReaction = nullptr;  // her smile, right over her face
    ze::Sprite* clothSprite = nullptr;
    // Arrays count from 1, as the pictures' numbers do; slot 0 is unused.
    std::array<ze::Sprite*, 7> pimples{};
    std::array<ze::Sprite*, 4> spots{};
    ze::Sprite* faceDustSprite = nullptr;
    std::array<ze::Sprite*, 3> eyeDarks{};
    ze::Sprite* nextArrow = nullptr;
    ze::Sprite* prevArrow = nullptr;
    std::array<ze::Sprite*, kToolCount + 1> tools{};
    std::array<ze::Sprite*, 6> subTools{};
    std::array<ze::Sprite*, kBubbleCount + 1> bubbles{};
    ze::Sprite* hitProbe = nullptr;
    ze::Sprite* maskSprite = nullptr;
    std::array<ze::Sprite*, 3> eyeBoxes{};
    std::array<ze::Sprite*, 6> leftHairs{};
    std::array<ze::Sprite*, 6> rightHairs{};
    ze::Sprite* tweezers = nullptr;
    std::array<ze::Sprite*, 3> eyeIndicators{};
    std::array<ze::Sprite*, 4> spotIndicators{};
    ze::Node* pageHolder = nullptr;
    std::array<ze::Node*, 6> pages{};

    int32_t selectedTool = 0;
    int32_t bubbleCount = 0;
    int32_t padStep = 1;
    int32_t draggedPad = 0;
    int32_t hairCount = 0;
    int32_t pimpleCount = 0;
    int32_t darkCount = 0;
    int32_t spotCount = 0;
    bool pluckLocked = false;
    std::array<bool, kToolCount + 1> stepDone{};
    bool stepsPending = false;

    ze::ParticleSystem* sparkleEmitter = nullptr;
    ze::ParticleSystem* showerEmitter = nullptr;
    ze::ParticleSystem* steamEmitter = nullptr;
    ze::ParticleSystem* completionEmitter = nullptr;
    ze::ParticleSystem* pimpleEmitter = nullptr;

    // The rack: how each tool follows the finger and where it goes home. Tool 4 carries
    // the first eye pad (sub-tool 3) and then the second (sub-tool 4, secondPad).
    std::array<kit::DragTool, kToolCount + 1> rack{};
    kit::DragTool secondPad;
    kit::ToolPages pageRack;
    kit::RubSound rubSound;
};
