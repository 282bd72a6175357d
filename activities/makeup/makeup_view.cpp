#include "activities/makeup/makeup_view.h"

#include <vector>

#include "activities/makeup/categories.h"
#include "app/state.h"
#include "engine/core/action/action.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "engine/core/scene/particles.h"
#include "engine/core/scene/scroll_view.h"
#include "engine/core/scene/sprite.h"
#include "screens/screen_helpers.h"
#include "screens/setting_panel.h"

using screens::designPoint;

namespace {

// The thumbnail strips: 30 between thumbnails, a window 1.2 thumbnails wide and 600
// high, placed at 0.7 of the side panel's width and 0.075 of its height.
const kit::StripLayout kThumbStrip{30, 1.2f, 4, 600, 0.7f, 0.075f, {130, 600}};

constexpr float kIconSpacing = 350;
constexpr float kIconStripWidth = 2800;

ze::Sprite* addAvgSprite(ze::Node* parent, const std::string& file, ze::Vec2 at, int z = 0) {
    ze::Sprite* sprite = ze::Sprite::create(file);
    if (sprite == nullptr) return nullptr;
    sprite->setScale(designScaleAvg());
    sprite->setPosition(at);
    parent->addChild(sprite, z);
    return sprite;
}

ze::Vec2 categoryPoint(int c) {
    const ze::Vec2 p = makeup::category(c).layerPoint;
    return designPoint(p.x, p.y);
}

}  // namespace

bool Makeup_View::init() {
    if (!ze::Layer::init()) return false;
    listenForTouches();

    bgSprite = addAvgSprite(this, "Makeup_Bg.png", designPoint(384, 512));
    screens::addGlow(this, "bgshine.plist", designPoint(384, 512));
    sidePanel = addAvgSprite(this, "makeup_side_Panal.png", designPoint(670, 570), 2);
    Create_Character();
    bottomPanel = addAvgSprite(this, "makeup_bottom_Panal.png", designPoint(380, 85));
    thumbCount = kItems;

    selectionParticle = ze::ParticleSystem::create("New_Event_Complete.plist");
    if (selectionParticle != nullptr) {
        addChild(selectionParticle);
        selectionParticle->setPosition(designPoint(384, 512));
        selectionParticle->setScale(designScaleAvg());
        selectionParticle->stopSystem();
    }
    settingsPanel = SettingPanel::addTo(this);
    return true;
}

void Makeup_View::Create_Character() {
    bodySprite = addAvgSprite(this, "makeup_Body.png", designPoint(365, 455));
    eyeWhiteSprite = addAvgSprite(this, "makeup_White-part.png", designPoint(365, 645));
    clothSprite = addAvgSprite(this, "makeup_body_cloth.png", designPoint(370, 100));
    eyeBrowSprite = addAvgSprite(this, "makeup__Eye-Bro.png", designPoint(370, 700));
    for (int c : makeup::kStacking) {
        itemLayers[c] = addAvgSprite(this, makeup::itemLayerFile(c, *makeup::category(c).selection), categoryPoint(c));
    }
}
