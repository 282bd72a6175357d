#include "activities/body_spa/spa_view.h"

#include <cstdio>

#include "activities/kit/parking.h"
#include "state/state.h"
#include "engine/core/action/action.h"
#include "engine/core/base/random.h"
#include "engine/core/scene/layer.h"
#include "engine/core/scene/particles.h"
#include "engine/core/scene/sprite.h"
#include "screens/screen_helpers.h"
#include "screens/setting_panel.h"

using namespace body_spa;
using screens::designPoint;

namespace {

constexpr float kTrickleSeconds = 0.4f;
constexpr float kToolZ = 250;
constexpr float kUseToolZ = 299;
constexpr float kArrowZ = 300;
constexpr float kDropZ = 90;

std::string numbered(const char* pattern, int n) {
    char name[48];
    std::snprintf(name, sizeof name, pattern, n);
    return name;
}

// A sprite of the file added to the parent at the design point, scaled (designScaleX, designScaleY).
ze::Sprite* addScaledXY(ze::Node* parent, const std::string& file, ze::Vec2 design) {
    return screens::addSprite(parent, file, placed(design), designScaleX(), designScaleY());
}

ze::Sprite* addUniform(ze::Node* parent, const std::string& file, ze::Vec2 design, float scale) {
    return screens::addSprite(parent, file, placed(design), scale, scale);
}

}  // namespace

namespace body_spa {
ze::Vec2 placed(ze::Vec2 design) { return designPoint(design.x, design.y); }
}  // namespace body_spa

bool spa_view::init() {
    if (!ze::Layer::init()) return false;
    listenForTouches();
    rubSound.attach(this);
    if (!addScenery() || !addPages() || !addGirl() || !addArrows() || !addTools() || !addEffects() ||
        !addDropsAndIndicators())
        return false;
    showFirstPage();
    makeDragTools();
    schedule([this] { woter_parical(); }, kTrickleSeconds, "resetsoundTag");
    settingsPanel = SettingPanel::addTo(this);
    return true;
}

bool spa_view::addScenery() {
    bgSprite = addScaledXY(this, "spa_bg.png", {384, 512});
    screens::addGlow(this, "bgshine.plist", designPoint(384, 512));
    return bgSprite != nullptr;
}

bool spa_view::addPages() {
    pageHolder = ze::Layer::create();
    if (pageHolder == nullptr) return false;
    addChild(pageHolder);
    for (int i = 1; i <= kPageCount; ++i) {
        ze::Node* page = ze::Layer::create();
        if (page == nullptr) return false;
        page->setPosition(designPoint(768.0f * static_cast<float>(i - 1), 1));
        page->setScale(designScaleX(), designScaleY());
        page->setGlobalZOrder(30);
        pageHolder->addChild(page);
        pages[i] = page;
    }
    return true;
}

bool spa_view::addGirl() {
    using namespace ze::act;
    bottomPanel = ze::Sprite::create("Face_spa_Panal.png");
    if (bottomPanel == nullptr) return false;
    bottomPanel->setAnchorPoint({0.5f, 0});
    bottomPanel->setPosition(designPoint(384, -10));
    bottomPanel->setScale(designScaleX(), designScaleY());
    addChild(bottomPanel);
    bottomPanel->setGlobalZOrder(20);

    girlSprite = addScaledXY(this, "spa_girl.png", {394, 442});
    girlEyeSprite = addScaledXY(this, "spa_girl_eye.png", {311, 707});
    clothSprite = addScaledXY(this, "spa_cloth.png", {398, 95});
    backProblem = addScaledXY(this, "back_problem.png", {453, 383});
    backProblem1 = addScaledXY(this, "back_problem1.png", {438, 441});
    if (girlSprite == nullptr || girlEyeSprite == nullptr || clothSprite == nullptr || backProblem == nullptr ||
        backProblem1 == nullptr)
        return false;
    // The blink: the closed eye shows for 0.2 s every 2.2 s.
    girlEyeSprite->setVisible(false);
    girlEyeSprite->runAction(repeatForever(seq(show(), delay(0.2f), hide(), delay(2.0f))));

    for (int i = 1; i <= kPimpleCount; ++i) {
        pimples[i] = addScaledXY(this, "pimple.png", {0, 0});
        if (pimples[i] == nullptr) return false;
    }
    for (int i = 1; i <= kPimpleCount; ++i) pimples[i]->setPosition(placed(kPimples[i]));
    return true;
}

bool spa_view::addArrows() {
    const float avg = designScaleAvg();
    nextArrow = addUniform(this, "LevelDone_next.png", {708, 60}, avg);
    prevArrow = addUniform(this, "LevelDone_next.png", {60, 60}, avg);
    if (nextArrow == nullptr || prevArrow == nullptr) return false;
    nextArrow->setGlobalZOrder(kArrowZ);
    prevArrow->setGlobalZOrder(kArrowZ);
    prevArrow->setFlippedX(true);
    return true;
}

bool spa_view::addTools() {
    for (int i = 1; i <= kToolCount; ++i) {
        tools[i] = addScaledXY(pages[kTools[i].page], numbered("Spa_tool_%d.png", i), {0, 0});
        if (tools[i] == nullptr) return false;
        tools[i]->setGlobalZOrder(kToolZ);
        kit::setPickable(tools[i], false);
    }
    for (int i = 1; i <= kToolCount; ++i) tools[i]->setPosition(placed(kTools[i].at));

    treatOverlay = addUniform(this, "spa_mas1.png", {441, 416}, designScaleAvg());
    if (treatOverlay == nullptr) return false;
    treatOverlay->setGlobalZOrder(30);
    treatOverlay->setOpacity(0);

    for (int i = 1; i <= kUseToolCount; ++i) {
        useTools[i] = addScaledXY(pages[kUseTools[i].page], numbered("spa_use_tool_%d.png", i), {0, 0});
        if (useTools[i] == nullptr) return false;
        useTools[i]->setGlobalZOrder(kUseToolZ);
    }
    for (int i = 1; i <= kUseToolCount; ++i) {
        if (i == 2) {
            kit::park(useTools[i]);
        } else {
            useTools[i]->setPosition(placed(kUseTools[i].at));
        }
    }
    return true;
}

void spa_view::showFirstPage() {
    // Page 1 shown: its tools 255, all others 254; previous arrow 150, next arrow 255.
    toolPages = kit::ToolPages(pageHolder, nextArrow, prevArrow, 768);
    for (int page = 1; page <= kPageCount; ++page) {
        std::vector<ze::Node*> onPage;
        for (int i = 1; i <= kToolCount; ++i)
            if (kTools[i].page == page) onPage.push_back(tools[i]);
        toolPages.addPage(std::move(onPage));
    }
    toolPages.setOnTurn([this] { resetView(); });
    toolPages.showFirstPage();
}

bool spa_view::addEffects() {
    sparkleEmitter = screens::addStoppedSparkle(this, "New_Event_Complete.plist", placed(kSparkleAt));
    pimpleEmitter = screens::addStoppedSparkle(this, "pimple.plist", designPoint(365, 555));
    hitProbe = addUniform(this, "LevelDone_next.png", {708, 60}, designScaleAvg() * 0.8f);
    showerEmitter = ze::ParticleSystem::create("shower.plist");
    if (sparkleEmitter == nullptr || pimpleEmitter == nullptr || hitProbe == nullptr || showerEmitter == nullptr)
        return false;
    // Drawn beneath the background: only its box is used, as the carried tool's working area.
    hitProbe->setGlobalZOrder(-300);
    kit::park(showerEmitter);
    addChild(showerEmitter);
    showerEmitter->setGlobalZOrder(49);
    return true;
}

bool spa_view::addDropsAndIndicators() {
    using namespace ze::act;
    const float avg = designScaleAvg();
    for (int i = 1; i <= kDropCount; ++i) dropHome[i] = placed(kDropHomes[i]);
    for (int i = 1; i <= kDropCount; ++i) {
        waterDrops[i] = screens::addSprite(this, "WaterDrop.png", dropHome[i], avg, avg);
        if (waterDrops[i] == nullptr) return false;
        waterDrops[i]->setGlobalZOrder(kDropZ);
        waterDrops[i]->setOpacity(0);
    }
    for (int k = 1; k <= kIndicatorCount; ++k) {
        indicators[k] = addUniform(this, "indicator.png", {0, 0}, avg * 0.5f);
        if (indicators[k] == nullptr) return false;
        indicators[k]->setGlobalZOrder(kDropZ);
        indicators[k]->setVisible(false);
        indicators[k]->runAction(repeatForever(seq(scaleTo(0.3f, avg * 0.4f), scaleTo(0.3f, avg * 0.5f))));
    }
    for (int k = 1; k <= kIndicatorCount; ++k) indicators[k]->setPosition(placed(kIndicators[k]));
    return true;
}

void spa_view::woter_parical() {
    using namespace ze::act;
    const auto k = static_cast<size_t>(ze::random32() % kTricklingDrops + 1);
    // The home is stored scaled; only the lowered y is scaled once more.
    const ze::Vec2 home = dropHome[k];
    const ze::Vec2 lowered{home.x, (home.y - 20) * designScaleY()};
    waterDrops[k]->runAction(seq(moveTo(0.3f, lowered), hide(), moveTo(0, home), show()));
}

void spa_view::layer_opacity() { toolPages.markShownPage(); }
