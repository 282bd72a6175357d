#include "activities/body_spa/spa_view.h"

#include "activities/kit/parking.h"
#include "engine/core/action/action.h"
#include "engine/core/base/random.h"
#include "engine/core/scene/layer.h"
#include "engine/core/scene/particles.h"
#include "engine/core/scene/sprite.h"
#include "screens/screen_helpers.h"
#include "screens/setting_panel.h"
#include "state/state.h"

using namespace body_spa;
using screens::addSprite;
using screens::designPoint;
using screens::numbered;
using screens::placeAt;
using screens::stretched;
using screens::uniform;

namespace {

constexpr float kTrickleSeconds = 0.4f;
constexpr float kToolZ = 250;
constexpr float kUseToolZ = 299;
constexpr float kArrowZ = 300;
constexpr float kDropZ = 90;

}  // namespace

// Every piece is made whatever the pack holds: a missing picture shows the engine's
// placeholder, and a piece the engine could not make at all stays null and is left out
// (every later use checks), so the screen always gets its settings panel and its way out.
bool spa_view::init() {
    if (!ze::Layer::init()) return false;
    listenForTouches();
    rubSound.attach(this);
    addScenery();
    addPages();
    addGirl();
    addArrows();
    addTools();
    addEffects();
    addDropsAndIndicators();
    showFirstPage();
    makeDragTools();
    schedule([this] { woter_parical(); }, kTrickleSeconds, "resetsoundTag");
    settingsPanel = SettingPanel::addTo(this);
    return true;
}

void spa_view::addScenery() {
    bgSprite = addSprite(this, "spa_bg.png", designPoint(384, 512), stretched());
    screens::addGlow(this, "bgshine.plist", designPoint(384, 512));
}

void spa_view::addPages() {
    pageHolder = ze::Layer::create();
    if (pageHolder == nullptr) return;
    addChild(pageHolder);
    for (int i = 1; i <= kPageCount; ++i) {
        ze::Node* page = ze::Layer::create();
        if (page == nullptr) continue;
        page->setPosition(designPoint(768.0f * static_cast<float>(i - 1), 1));
        page->setScale(designScaleX(), designScaleY());
        page->setGlobalZOrder(30);
        pageHolder->addChild(page);
        pages[i] = page;
    }
}

void spa_view::addGirl() {
    using namespace ze::act;
    bottomPanel = ze::Sprite::create("Face_spa_Panal.png");
    if (bottomPanel != nullptr) {
        bottomPanel->setAnchorPoint({0.5f, 0});
        bottomPanel->setPosition(designPoint(384, -10));
        bottomPanel->setScale(designScaleX(), designScaleY());
        addChild(bottomPanel);
        bottomPanel->setGlobalZOrder(20);
    }

    girlSprite = addSprite(this, "spa_girl.png", designPoint(394, 442), stretched());
    girlEyeSprite = addSprite(this, "spa_girl_eye.png", designPoint(311, 707), stretched());
    clothSprite = addSprite(this, "spa_cloth.png", designPoint(398, 95), stretched());
    backProblem = addSprite(this, "back_problem.png", designPoint(453, 383), stretched());
    backProblem1 = addSprite(this, "back_problem1.png", designPoint(438, 441), stretched());
    if (girlEyeSprite != nullptr) {
        // The blink: the closed eye shows for 0.2 s every 2.2 s.
        girlEyeSprite->setVisible(false);
        girlEyeSprite->runAction(repeatForever(seq(show(), delay(0.2f), hide(), delay(2.0f))));
    }

    for (int i = 1; i <= kPimpleCount; ++i) pimples[i] = addSprite(this, "pimple.png", designPoint(0, 0), stretched());
    for (int i = 1; i <= kPimpleCount; ++i) placeAt(pimples[i], designPoint(kPimples[i]));
}

void spa_view::addArrows() {
    nextArrow = addSprite(this, "LevelDone_next.png", designPoint(708, 60), uniform(), {.global = kArrowZ});
    prevArrow = addSprite(this, "LevelDone_next.png", designPoint(60, 60), uniform(), {.global = kArrowZ});
    if (prevArrow != nullptr) prevArrow->setFlippedX(true);
}

void spa_view::addTools() {
    for (int i = 1; i <= kToolCount; ++i) {
        tools[i] = addSprite(pages[kTools[i].page], numbered("Spa_tool_%d.png", i), designPoint(0, 0), stretched(),
                             {.global = kToolZ});
        kit::setPickable(tools[i], false);
    }
    for (int i = 1; i <= kToolCount; ++i) placeAt(tools[i], designPoint(kTools[i].at));

    treatOverlay = addSprite(this, "spa_mas1.png", designPoint(441, 416), uniform(), {.global = 30});
    if (treatOverlay != nullptr) treatOverlay->setOpacity(0);

    for (int i = 1; i <= kUseToolCount; ++i) {
        useTools[i] = addSprite(pages[kUseTools[i].page], numbered("spa_use_tool_%d.png", i), designPoint(0, 0),
                                stretched(), {.global = kUseToolZ});
    }
    for (int i = 1; i <= kUseToolCount; ++i) {
        if (i == 2) {
            kit::park(useTools[i]);
        } else {
            placeAt(useTools[i], designPoint(kUseTools[i].at));
        }
    }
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

void spa_view::addEffects() {
    sparkleEmitter = screens::addStoppedSparkle(this, "New_Event_Complete.plist", designPoint(kSparkleAt));
    pimpleEmitter = screens::addStoppedSparkle(this, "pimple.plist", designPoint(365, 555));
    // Drawn beneath the background: only its box is used, as the carried tool's working area.
    hitProbe = addSprite(this, "LevelDone_next.png", designPoint(708, 60), uniform(0.8f), {.global = -300});
    showerEmitter = ze::ParticleSystem::create("shower.plist");
    if (showerEmitter != nullptr) {
        kit::park(showerEmitter);
        addChild(showerEmitter);
        showerEmitter->setGlobalZOrder(49);
    }
}

void spa_view::addDropsAndIndicators() {
    using namespace ze::act;
    const float avg = designScaleAvg();
    for (int i = 1; i <= kDropCount; ++i) dropHome[i] = designPoint(kDropHomes[i]);
    for (int i = 1; i <= kDropCount; ++i) {
        waterDrops[i] = addSprite(this, "WaterDrop.png", dropHome[i], uniform(), {.global = kDropZ});
        if (waterDrops[i] != nullptr) waterDrops[i]->setOpacity(0);
    }
    for (int k = 1; k <= kIndicatorCount; ++k) {
        indicators[k] = addSprite(this, "indicator.png", designPoint(0, 0), uniform(0.5f), {.global = kDropZ});
        if (indicators[k] == nullptr) continue;
        indicators[k]->setVisible(false);
        indicators[k]->runAction(repeatForever(seq(scaleTo(0.3f, avg * 0.4f), scaleTo(0.3f, avg * 0.5f))));
    }
    for (int k = 1; k <= kIndicatorCount; ++k) placeAt(indicators[k], designPoint(kIndicators[k]));
}

void spa_view::woter_parical() {
    using namespace ze::act;
    const auto k = static_cast<size_t>(ze::random32() % kTricklingDrops + 1);
    if (waterDrops[k] == nullptr) return;
    // The home is stored scaled; only the lowered y is scaled once more.
    const ze::Vec2 home = dropHome[k];
    const ze::Vec2 lowered{home.x, (home.y - 20) * designScaleY()};
    waterDrops[k]->runAction(seq(moveTo(0.3f, lowered), hide(), moveTo(0, home), show()));
}

void spa_view::layer_opacity() { toolPages.markShownPage(); }
