/*
 * Builds the body spa screen and runs its idle water trickle. init creates the pieces in
 * dependency order: pages before the tools that hang on them, arrows and tools before the pager
 * that governs them, and the hit probe before the draggables that use it. The layout tables supply
 * positions and page numbers, and the sprites are kept in arrays numbered from 1 that the touch
 * and treatment code shares. After init, touches drive the treatments, page turns call resetView,
 * and a repeating timer calls woter_parical.
 */
#include "activities/body_spa/spa_view.h"

#include "activities/kit/parking.h"
#include "activities/kit/reaction.h"
#include "activities/kit/spa_room.h"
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
// The global orders stack the back from below: cream at 30, drops at 90, tools at 250, and the
// carried pieces and stones at 299 on top.
constexpr float kToolZ = 250;
constexpr float kUseToolZ = 299;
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
    // Needs the page holder, arrows and tools from the steps above. The resetView it hooks up
    // works on the drops, stones and overlay, which also exist by now.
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

void spa_view::addPages() { pageHolder = kit::addToolPages(this, pages); }

void spa_view::addGirl() {
    using namespace ze::act;
    bottomPanel = kit::addToolShelf(this);

    girlSprite = addSprite(this, "spa_girl.png", designPoint(394, 442), stretched());
    girlEyeSprite = addSprite(this, "spa_girl_eye.png", designPoint(311, 707), stretched());
    girlReaction = kit::GirlReaction::addTo(this);
    if (girlReaction != nullptr) girlReaction->addPiece("spa_girl_happy.png", designPoint(311, 707), stretched());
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
    const kit::PageArrows arrows = kit::addPageArrows(this);
    nextArrow = arrows.next;
    prevArrow = arrows.prev;
}

void spa_view::addTools() {
    for (int i = 1; i <= kToolCount; ++i) {
        // The parent is the tool's page, not the screen, so the tool belongs to that page and
        // moves with it.
        tools[i] = addSprite(pages[kTools[i].page], numbered("Spa_tool_%d.png", i), designPoint(0, 0), stretched(),
                             {.global = kToolZ});
        // Nothing can be picked up until showFirstPage hands the tools to the pager.
        kit::setPickable(tools[i], false);
    }
    for (int i = 1; i <= kToolCount; ++i) placeAt(tools[i], designPoint(kTools[i].at));

    // The cream starts at opacity 0, so the picture named here is not seen; pickUp sets the one
    // that fits the tool before apply fades it in.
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
        // Groups the tools by the page in kTools: 1 to 3 on page 1, 4 and 5 on page 2, 6 and 7 on
        // page 3, 8 and 9 on page 4.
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
    hitProbe = kit::addHitProbe(this);
    showerEmitter = kit::addParkedEmitter(this, "shower.plist");
}

void spa_view::addDropsAndIndicators() {
    // The scaled homes are kept because woter_parical sends each drop back to its own one after a
    // trickle.
    for (int i = 1; i <= kDropCount; ++i) dropHome[i] = designPoint(kDropHomes[i]);
    for (int i = 1; i <= kDropCount; ++i) {
        waterDrops[i] = addSprite(this, "WaterDrop.png", dropHome[i], uniform(), {.global = kDropZ});
        // The drops exist from the start but stay unseen until the first shower's rinse fades them
        // in.
        if (waterDrops[i] != nullptr) waterDrops[i]->setOpacity(0);
    }
    for (int k = 1; k <= kIndicatorCount; ++k) indicators[k] = kit::addMarker(this, {0, 0});
    for (int k = 1; k <= kIndicatorCount; ++k) placeAt(indicators[k], designPoint(kIndicators[k]));
}

void spa_view::woter_parical() {
    using namespace ze::act;
    // The remainder is 0 to 24, so k is 1 to 25: slot 0, which holds no drop, and drop 26 are not
    // picked.
    const auto k = static_cast<size_t>(ze::random32() % kTricklingDrops + 1);
    if (waterDrops[k] == nullptr) return;
    // The home is stored scaled; only the lowered y is scaled once more.
    const ze::Vec2 home = dropHome[k];
    const ze::Vec2 lowered{home.x, (home.y - 20) * designScaleY()};
    // The drop slides down, hides, jumps home in no time and shows again, so the way back is not
    // seen. The slide takes 0.3 s and the timer fires every 0.4 s, so a drop picked twice in a row
    // has normally finished its first run.
    waterDrops[k]->runAction(seq(moveTo(0.3f, lowered), hide(), moveTo(0, home), show()));
}

void spa_view::layer_opacity() { toolPages.markShownPage(); }
