// Picking up, carrying and putting back the body spa's tools and stones.
#include "activities/body_spa/spa_view.h"

#include "activities/kit/parking.h"
#include "state/state.h"
#include "engine/core/app/engine.h"
#include "engine/core/scene/particles.h"
#include "engine/core/scene/sprite.h"
#include "screens/screen_helpers.h"

using namespace body_spa;

namespace {

bool isShower(int32_t tool) { return tool == 3 || tool == 5 || tool == 9; }
bool isStone(int32_t selected) { return selected >= kItemBase + kFirstItem && selected <= kItemBase + kUseToolCount; }

// The page a shower belongs to decides what its rinse does besides washing the cream off.
int showerPage(int32_t tool) { return kTools[static_cast<size_t>(tool)].page; }

// The offsets of the two tilted brushes: their x offsets follow designScaleY as well.
ze::Vec2 tiltedOffset(float dx, float dy) { return {dx * designScaleY(), dy * designScaleY()}; }

}  // namespace

void spa_view::makeDragTools() {
    const float avg = designScaleAvg();
    using kit::designOffset;
    auto useToolHome = [](int j) { return placed(kUseTools[static_cast<size_t>(j)].at); };
    auto toolHome = [](int i) { return placed(kTools[static_cast<size_t>(i)].at); };

    // Brushes and the towel are carried instead of the jar or the stack the finger touched.
    toolDrags[1] = kit::DragTool(tools[1], useTools[1], useToolHome(1), designOffset(0, 50))
                       .withProbe(hitProbe, avg * 0.3f, designOffset(0, 150));
    toolDrags[2] = kit::DragTool(tools[2], useTools[2], {}, designOffset(0, 50))
                       .withProbe(hitProbe, avg * 0.8f, designOffset(0, 100));
    toolDrags[4] = kit::DragTool(tools[4], useTools[3], useToolHome(3), tiltedOffset(50, 50))
                       .withProbe(hitProbe, avg * 0.3f, tiltedOffset(90, 120));
    toolDrags[8] = kit::DragTool(tools[8], useTools[4], useToolHome(4), tiltedOffset(50, 50))
                       .withProbe(hitProbe, avg * 0.3f, tiltedOffset(90, 120));
    for (int i : {3, 5, 9}) {
        toolDrags[static_cast<size_t>(i)] = kit::DragTool(tools[i], tools[i], toolHome(i), designOffset(-1, 100))
                                                .withProbe(hitProbe, avg * 0.8f, designOffset(-125, 1));
    }
    toolDrags[6] =
        kit::DragTool(tools[6], tools[6], toolHome(6)).withProbe(hitProbe, avg * 0.3f, designOffset(-105, 1));
    // The tray carries nothing.
    toolDrags[7] = kit::DragTool(tools[7], nullptr, toolHome(7));
    for (int j = kFirstItem; j <= kUseToolCount; ++j) {
        itemDrags[static_cast<size_t>(j)] =
            kit::DragTool(useTools[j], useTools[j], useToolHome(j), designOffset(0, 50));
    }
}

void spa_view::touchesBegan(const screens::TouchList& touches) {
    const ze::Vec2 point = lastTouch(touches);
    toolPages.touchBegan(point);
    // A second finger taking a piece puts the one in hand back first, so no tool is left
    // on her back with its water running and its sound looping.
    const int32_t held = selectedItem;
    if (held != kNothing && held != kTray && canPickAny(point)) {
        selectedItem = kNothing;
        putBack(held);
    }
    pickUp(point);
}

bool spa_view::canPickAny(ze::Vec2 point) const {
    if (kit::anyPickable(toolDrags, point)) return true;
    for (int j = kFirstItem; j <= kUseToolCount; ++j) {
        if (kit::boxContains(useTools[j], point) && pageIndex() == 2) return true;
    }
    return false;
}

void spa_view::pickUp(ze::Vec2 point) {
    ze::Audio& audio = ze::Engine::get().audio();
    // Every tool is tested: a later match wins.
    for (int i = 1; i <= kToolCount; ++i) {
        if (!toolDrags[static_cast<size_t>(i)].canPick(point)) continue;
        selectedItem = i;
        if (isShower(i)) audio.playEffect("Shower.mp3", true);
        sparkleEmitter->setPosition(placed(kSparkleAt));
        if (i == 1) treatOverlay->setTexture("spa_mas2.png");
        if (i == 4) treatOverlay->setTexture("spa_mas1.png");
        if (i == 8) treatOverlay->setTexture("spa_mask.png");
    }
    // The stones lie over the tray, so a stone wins over it.
    for (int j = kFirstItem; j <= kUseToolCount; ++j) {
        if (!kit::boxContains(useTools[j], point) || pageIndex() != 2) continue;
        sparkleEmitter->setPosition(placed(kSparkleAt));
        selectedItem = j + kItemBase;
        for (int k = 1; k <= kIndicatorCount; ++k) {
            if (indicators[k]->tag() != kTagDone) indicators[k]->setVisible(true);
        }
    }
}

void spa_view::touchesMoved(const screens::TouchList& touches) {
    const ze::Vec2 point = lastTouch(touches);
    if (carry(point)) screens::logTouchMove(point);
}

bool spa_view::carry(ze::Vec2 point) {
    const int32_t selected = selectedItem;
    if (isStone(selected)) {
        const int stone = selected - kItemBase;
        itemDrags[static_cast<size_t>(stone)].follow(point);
        return !place(stone);
    }
    if (selected < 1 || selected > kToolCount || selected == kTray) return true;
    const kit::DragTool& tool = toolDrags[static_cast<size_t>(selected)];
    tool.follow(point);
    switch (selected) {
        case 1:
        case 4:
        case 8:
            apply(tool);
            break;
        case 2:
            dry(tool);
            break;
        case 3:
        case 5:
        case 9:
            showerEmitter->setPosition(point + kit::designOffset(0, 175));
            rinse(tool, showerPage(selected));
            break;
        case 6:
            pop(tool);
            break;
        default:
            break;
    }
    return true;
}

void spa_view::touchesEnded(const screens::TouchList& touches) {
    (void)touches;
    const int32_t selected = selectedItem;
    if (selected == kNothing || selected == kTray) return;
    selectedItem = kNothing;
    putBack(selected);
}

void spa_view::putBack(int32_t selected) {
    ze::Audio& audio = ze::Engine::get().audio();
    if (isStone(selected)) {
        itemDrags[static_cast<size_t>(selected - kItemBase)].slideHome();
        return;
    }
    const kit::DragTool& tool = toolDrags[static_cast<size_t>(selected)];
    switch (selected) {
        case 1:
        case 4:
        case 8:
            audio.stopAllEffects();
            tool.slideHome();
            break;
        case 2:
            tool.slideTo(kit::parkingPoint());
            break;
        case 3:
        case 5:
        case 9:
            tool.slideHome();
            audio.stopAllEffects();
            kit::park(showerEmitter);
            break;
        case 6:
            tool.slideHome();
            break;
        default:
            break;
    }
}
