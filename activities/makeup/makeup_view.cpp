#include "activities/makeup/makeup_view.h"

#include <vector>

#include "activities/makeup/categories.h"
#include "engine/core/action/action.h"
#include "engine/core/app/director.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "engine/core/input/events.h"
#include "engine/core/scene/particles.h"
#include "engine/core/scene/scroll_view.h"
#include "engine/core/scene/sprite.h"
#include "screens/screen_helpers.h"
#include "screens/setting_panel.h"
#include "state/state.h"

using screens::addSprite;
using screens::designPoint;
using screens::uniform;

namespace {

// The thumbnail strips: 30 between thumbnails, a window 1.2 thumbnails wide and 600
// high, placed at 0.7 of the side panel's width and 0.075 of its height.
const kit::StripLayout kThumbStrip{30, 1.2f, 4, 600, 0.7f, 0.075f, {130, 600}};

// Icon centres sit at 350 * i - 150, so 200 for the first and 2650 for the eighth; the strip width
// of 2800 leaves 150 after the last centre.
constexpr float kIconSpacing = 350;
constexpr float kIconStripWidth = 2800;

// The icon bar's arrows, in its window (panel units): 60 across, one at each end, level
// with the icons; the left one 4 in, where the screen's edge cuts the window.
const kit::StripMarks kBarArrows{"LevelDone_next.png", {4, 50, 60, 60}, {708, 50, 60, 60}};

constexpr const char* kIdleKey = "idleGlide";

constexpr int kLashes = 4;
constexpr int kBlush = 5;
constexpr int kLips = 6;

std::string smileFile(int lips) { return screens::numbered("makeup_smile_%d.png", lips); }

ze::Vec2 categoryPoint(int c) { return designPoint(makeup::category(c).layerPoint); }

}  // namespace

bool Makeup_View::init() {
    if (!ze::Layer::init()) return false;
    listenForTouches();

    bgSprite = addSprite(this, "Makeup_Bg.png", designPoint(384, 512), uniform());
    screens::addGlow(this, "bgshine.plist", designPoint(384, 512));
    sidePanel = addSprite(this, "makeup_side_Panal.png", designPoint(670, 570), uniform(), {.local = 2, .global = std::nullopt});
    Create_Character();
    addGirlsFace();
    bottomPanel = addSprite(this, "makeup_bottom_Panal.png", designPoint(380, 85), uniform());
    Create_Main_Down_Scrolllayer();
    Create_All_Thumb_Scrolllayer();
    thumbCount = kItems;

    selectionParticle = kit::addChoiceSparkle(this);
    settingsPanel = SettingPanel::addTo(this);

    idleSince = ze::Engine::get().director().totalTime();
    schedule([this] { watchIdle(); }, 0, kIdleKey);
    return true;
}

void Makeup_View::Create_Character() {
    bodySprite = addSprite(this, "makeup_Body.png", designPoint(365, 455), uniform());
    eyeWhiteSprite = addSprite(this, "makeup_White-part.png", designPoint(365, 645), uniform());
    clothSprite = addSprite(this, "makeup_body_cloth.png", designPoint(370, 100), uniform());
    eyeBrowSprite = addSprite(this, "makeup__Eye-Bro.png", designPoint(370, 700), uniform());
    for (int c : makeup::kStacking) {
        const int32_t item = look.*makeup::category(c).selection;
        itemLayers[c] = addSprite(this, makeup::itemLayerFile(c, item), categoryPoint(c), uniform());
    }
}

void Makeup_View::addGirlsFace() {
    // Each picture lies on the layer it changes: the eyes on the lashes, the cheeks on the
    // blush, the smile on the lips.
    girlsFace = kit::addLayeredFace(this,
                                    {.closedEyes = {"makeup_eyes_closed.png", makeup::category(kLashes).layerPoint},
                                     .happyEyes = {"makeup_happy_eyes.png", makeup::category(kLashes).layerPoint},
                                     .cheeks = {"makeup_rosy_cheeks.png", makeup::category(kBlush).layerPoint},
                                     .smile = {smileFile(look.Lip_Count), makeup::category(kLips).layerPoint}},
                                    uniform());
}

void Makeup_View::Create_Main_Down_Scrolllayer() {
    if (bottomPanel == nullptr) return;
    mainDownScroll = kit::StripView::create({768, 170});
    if (mainDownScroll == nullptr) return;
    bottomPanel->addChild(mainDownScroll);
    // Panel units, not design points: the panel's own scale applies to them.
    mainDownScroll->setViewSize({768, 170});
    mainDownScroll->setDirection(ze::ScrollView::Direction::Horizontal);
    mainDownScroll->setPosition(0, 40);
    for (int i = 1; i <= kCategories; ++i) {
        ze::Sprite* icon = ze::Sprite::create(makeup::iconFile(i));
        if (icon == nullptr) continue;
        icon->setPosition(kIconSpacing * static_cast<float>(i) - 150, 80);
        icon->setScale(0.8f * designScaleAvg());
        mainDownScroll->addChild(icon);
        toolIcons[i] = icon;
    }
    const float iconHeight = toolIcons[1] != nullptr ? toolIcons[1]->contentSize().height : 0;
    mainDownScroll->setInnerSize({kIconStripWidth, iconHeight});
    mainDownScroll->setMarks(kBarArrows);
}

void Makeup_View::Create_All_Thumb_Scrolllayer() {
    // Without the side panel no strip is built and selectedScroll stays at 0, the unused slot.
    if (sidePanel == nullptr) return;
    for (int c = 1; c <= kCategories; ++c) {
        thumbCount = kItems;
        std::vector<std::string> files;
        for (int j = 1; j <= thumbCount; ++j) files.push_back(makeup::thumbFile(c, j));
        thumbScrolls[c] = kit::ThumbStrip::build(sidePanel, files, kThumbStrip);
        // Each strip is closed as soon as it is built, so that just the first category's strip is
        // opened below.
        thumbScrolls[c].close(0);
    }
    selectedScroll = 1;
    thumbScrolls[selectedScroll].open(0.1f);
}

void Makeup_View::Hide_Thumb_Scrolllayer() { thumbScrolls[selectedScroll].close(0.3f); }

void Makeup_View::Show_Selected_Thumb_Scrolllayer() { thumbScrolls[selectedScroll].open(0.3f); }

void Makeup_View::touchesBegan(const screens::TouchList& touches) {
    touchStartPoint = lastTouch(touches);
    // A finger anywhere stops the idle glide where it is; the touch goes on as usual.
    if (mainDownScroll != nullptr && mainDownScroll->isPeeking()) {
        mainDownScroll->stopScrolling();
        glideStopped = true;
    }
}

void Makeup_View::touchesMoved(const screens::TouchList& touches) { screens::logTouchMove(lastTouch(touches)); }

void Makeup_View::touchesEnded(const screens::TouchList& touches) {
    const ze::Vec2 point = lastTouch(touches);
    if (kit::isTap(touchStartPoint, point)) {
        const ze::Vec2 world = convertToWorldSpace(point);
        // A shown arrow takes the tap; the icons and thumbnails under no arrow take it as ever.
        kit::StripView* strip = thumbScrolls[selectedScroll].view();
        const bool slid = (mainDownScroll != nullptr && mainDownScroll->tapMarks(world)) ||
                          (strip != nullptr && strip->tapMarks(world));
        if (!slid) {
            tapCategoryIcons(world);
            tapThumbnails(world);
        }
    }
    // A bar stopped mid-glide comes to rest on whole icons (a drag of it settles itself).
    if (glideStopped && mainDownScroll != nullptr) mainDownScroll->settle();
    glideStopped = false;
}

void Makeup_View::watchIdle() {
    ze::Director& director = ze::Engine::get().director();
    const double now = director.totalTime();
    const bool busy = director.isInTransition() || director.eventDispatcher().activeTouchCount() > 0 ||
                      mainDownScroll == nullptr || !mainDownScroll->isAtRest();
    if (busy) {
        idleSince = now;
        return;
    }
    if (now - idleSince + 1e-6 < kIdleSeconds) return;
    idleSince = now;
    if (!mainDownScroll->peek(kIdleGlideShare * mainDownScroll->viewSize().width, kIdleGlideSeconds)) return;
    if (++idleGlides >= kIdleGlides) unschedule(kIdleKey);
}

void Makeup_View::tapCategoryIcons(ze::Vec2 world) {
    const auto q = kit::contentPoint(mainDownScroll, world, kit::OffsetAxes::X);
    if (!q) return;
    using namespace ze::act;
    const float avg = designScaleAvg();
    for (int i = 1; i <= kCategories; ++i) {
        if (!screens::boxContains(toolIcons[i], *q)) continue;
        ze::Engine::get().audio().playEffect("tap button.mp3");
        // Stops the pulse of the icon chosen before. This also covers a second tap on the same
        // icon, which would otherwise run two pulses at once.
        if (toolIcons[selectedScroll] != nullptr) toolIcons[selectedScroll]->stopAllActions();
        // The count is the largest 32-bit unsigned value; at 0.6 s a pulse it lasts about 80
        // years, so in practice the icon pulses until it is stopped. The pulse ends each round at
        // 0.8, the scale the icon was created with.
        toolIcons[i]->runAction(repeat(seq(scaleTo(0.3f, 0.85f * avg), scaleTo(0.3f, 0.8f * avg)), 4294967295U));
        // Must come before selectedScroll changes, because it closes whichever strip that index
        // names.
        Hide_Thumb_Scrolllayer();
        selectedScroll = i;
        thumbCount = kItems;
        // One pending call per key: two quick taps open only the strip chosen last.
        scheduleOnce([this] { Show_Selected_Thumb_Scrolllayer(); }, 0.1f, "1");
    }
}

void Makeup_View::tapThumbnails(ze::Vec2 world) {
    const kit::ThumbStrip& strip = thumbScrolls[selectedScroll];
    // Only what the child can see counts: the open strip's window, not the whole column.
    if (!strip.windowContains(world)) return;
    for (size_t index : strip.thumbsAt(world, kit::OffsetAxes::Y)) {
        const int item = static_cast<int>(index) + 1;
        ze::debugLog("Touch=%d", item);
        kit::pulseThumb(strip.thumb(index));
        applyItem(item);
    }
}

void Makeup_View::applyItem(int item) {
    look.*makeup::category(selectedScroll).selection = item;
    if (selectedScroll == kLips && girlsFace.smile != nullptr) girlsFace.smile->setTexture(smileFile(item));
    ze::Sprite* layer = itemLayers[selectedScroll];
    if (layer == nullptr) {
        screens::playSparkleSound();
    } else {
        layer->setTexture(makeup::itemLayerFile(selectedScroll, item));
        screens::burstSparkle(selectionParticle, layer->position());
    }
    kit::answer(girlsFace.reaction);
}
