#include "activities/dressup/dressup_view.h"

#include <array>
#include <vector>

#include "activities/dressup/wardrobe.h"
#include "engine/core/action/action.h"
#include "engine/core/scene/layer.h"
#include "engine/core/scene/particles.h"
#include "engine/core/scene/scroll_view.h"
#include "engine/core/scene/sprite.h"
#include "screens/screen_helpers.h"
#include "screens/setting_panel.h"
#include "state/state.h"

using screens::designPoint;

namespace {

// The girl's sprites from back to front, at design points inside the character
// container. `layer` 0 is a fixed part of her; 1 to 10 an item layer whose first
// image is the item the current look (state/state.h) holds in its member. The
// wardrobe only reads the look; the makeup table is what writes it.
struct CharacterPart {
    int layer;
    const char* file;      // for the fixed parts
    int32_t Look::*index;  // for the item layers
    ze::Vec2 at;
};

const std::array<CharacterPart, 13>& characterParts() {
    static const std::array<CharacterPart, 13> parts = {{
        {0, "dressup__Body.png", nullptr, {340, 535}},
        {0, "dressup_eye__White-part.png", nullptr, {365, 870}},
        {0, "dressup_Eye-Bro.png", nullptr, {365, 860}},
        {3, nullptr, &Look::Shoes_count, {383, 195}},
        {1, nullptr, &Look::Dress_count, {356, 487}},
        {2, nullptr, &Look::Purse_count, {173, 528}},
        {7, nullptr, &Look::Eyeshdow_count, {365, 875}},
        {6, nullptr, &Look::Hair_Count, {362, 795}},
        {4, nullptr, &Look::Earing_count, {365, 830}},
        {5, nullptr, &Look::Hair_Count, {368, 777}},
        {8, nullptr, &Look::Lip_Count, {365, 835}},
        {9, nullptr, &Look::Eyeball_count, {365, 870}},
        {10, nullptr, &Look::EyeLash_Count, {365, 875}},
    }};
    return parts;
}

constexpr float kPanelSlideDelay = 2.0f;
constexpr float kPanelSlideSeconds = 0.6f;
// Tab 0 finishes its entrance at 0.3 + 0.6 = 0.9 s, so a pulse starting at 1.5 s does not overlap
// it.
constexpr float kTabPulseDelay = 1.5f;

// Tabs and strips number from 0; file names from 1.
std::string tabFile(int t) { return screens::numbered("P3_panel_thumb_%d.png", t + 1); }
std::string thumbFile(int t, int j) { return screens::numbered("P3_panel_%d_%d.png", t + 1, j + 1); }

kit::StripLayout stripLayout() {
    kit::StripLayout layout;
    layout.gap = 0;
    layout.viewWidthFactor = 1.1f;
    layout.contentWidthFactor = 4;
    layout.viewHeight = 600;
    layout.panelX = 0.65f;
    layout.panelY = 0.075f;
    layout.firstViewSize = {130, 600};
    return layout;
}

}  // namespace

namespace dressup {

std::string itemFile(int layer, int item) { return screens::numbered("P3_char_item_%d_%d.png", layer, item); }

// The pulse repeats 4294967295 times: it never ends while the screen lives.
ze::ActionPtr tabPulse(float scale) {
    using namespace ze::act;
    // One beat lasts 0.6 s and ends at the given scale. switchTab ends the pulse with
    // stopAllActions on the old tab.
    return repeat(seq(scaleTo(0.3f, 1.1f * scale), scaleTo(0.3f, scale)), 4294967295u);
}

}  // namespace dressup

bool Dressup_view::init() {
    if (!ze::Layer::init()) return false;
    listenForTouches();
    bgSprite = screens::addSprite(this, "dressup_bg.png", designPoint(384, 512), screens::uniform());
    screens::addGlow(this, "bgshine.plist", designPoint(384, 512));
    createCharacter();
    addGirlsFace();
    addSidePanel();
    buildTabsAndStrips();
    selectionParticle = kit::addChoiceSparkle(this);
    settingsPanel = SettingPanel::addTo(this);
    return true;
}

void Dressup_view::createCharacter() {
    characterLayer = ze::Layer::create();
    if (characterLayer == nullptr) return;
    addChild(characterLayer);
    characterLayer->setPosition(designPoint(15, 55));
    // The fixed parts come first in the stack, in this order.
    const std::array<ze::Sprite**, 3> fixed = {&bodySprite, &eyeWhiteSprite, &eyeBrowSprite};
    size_t nextFixed = 0;
    const Look& chosen = look;
    for (const CharacterPart& part : characterParts()) {
        const std::string file = part.layer == 0 ? part.file : dressup::itemFile(part.layer, chosen.*part.index);
        ze::Sprite* sprite = screens::addSprite(characterLayer, file, designPoint(part.at), screens::uniform());
        if (part.layer != 0) {
            itemLayers[part.layer] = sprite;
        } else if (nextFixed < fixed.size()) {
            *fixed[nextFixed++] = sprite;
        }
    }
}

void Dressup_view::addGirlsFace() {
    // Just over the girl's container, each on the layer it changes: the eyes on the lashes
    // (layer 10), the cheeks and the smile on the lips (layer 8), carried by the
    // container's place (15, 55).
    const ze::Vec2 lashes{15 + 365, 55 + 875};
    const ze::Vec2 lips{15 + 365, 55 + 835};
    girlsFace = kit::addLayeredFace(this,
                                    {.closedEyes = {"dressup_eyes_closed.png", lashes},
                                     .happyEyes = {"dressup_happy_eyes.png", lashes},
                                     .cheeks = {"dressup_rosy_cheeks.png", lips},
                                     .smile = {screens::numbered("dressup_smile_%d.png", look.Lip_Count), lips}},
                                    screens::uniform());
}

void Dressup_view::addSidePanel() {
    using namespace ze::act;
    sidePanel = screens::addSprite(this, "makeup_side_Panal.png", designPoint(1670, 570), screens::stretched());
    if (sidePanel == nullptr) return;
    sidePanel->runAction(seq(delay(kPanelSlideDelay), easeBackIn(moveTo(kPanelSlideSeconds, designPoint(670, 570)))));
}

void Dressup_view::buildTabsAndStrips() {
    for (int t = 0; t < kTabCount; ++t) {
        addTab(t);
        addStrip(t);
    }
    selectedScroll = 0;
    // The first strip opens with a duration of 0, while switchTab uses 0.5 s; the panel has yet to
    // slide in at this point.
    thumbScrolls[0].open(0);
    if (categoryTabs[0] == nullptr) return;
    using namespace ze::act;
    const float avg = designScaleAvg();
    categoryTabs[0]->runAction(seq(delay(kTabPulseDelay), dressup::tabPulse(avg)));
}

void Dressup_view::addTab(int t) {
    using namespace ze::act;
    const float x = 30 + 123 * static_cast<float>(t);
    ze::Sprite* tab = screens::addSprite(this, tabFile(t), designPoint(x, 50), screens::stretched());
    categoryTabs[t] = tab;
    if (tab == nullptr) return;
    const float wait = 0.3f + 0.2f * static_cast<float>(t);
    tab->runAction(seq(delay(wait), easeBackOut(moveBy(0.6f, designPoint(50, 30)))));
}

void Dressup_view::addStrip(int t) {
    std::vector<std::string> files;
    for (int j = 0; j < thumbCount; ++j) files.push_back(thumbFile(t, j));
    thumbScrolls[t] = kit::ThumbStrip::build(sidePanel, files, stripLayout());
    // Every strip starts closed at scale 0, so only the one opened afterwards shows. The view can
    // be null, hence the test.
    if (ze::ScrollView* view = thumbScrolls[t].view()) view->setScale(0);
}
