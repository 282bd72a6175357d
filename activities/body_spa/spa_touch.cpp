// Picking up, carrying and putting back the body spa's tools and stones.
#include <array>

#include "activities/body_spa/spa_view.h"
#include "activities/kit/parking.h"
#include "activities/kit/shower.h"
#include "engine/core/scene/particles.h"
#include "engine/core/scene/sprite.h"
#include "screens/screen_helpers.h"
#include "state/state.h"

using namespace body_spa;
using screens::designOffset;
using screens::designPoint;

namespace {

// Stones are held as 100 plus their use-tool number, so 105, 106 and 107 pass and the tool numbers
// 1 to 9 do not. That lets selectedItem hold either kind.
bool isStone(int32_t selected) { return selected >= kItemBase + kFirstItem && selected <= kItemBase + kUseToolCount; }

// The offsets of the two tilted brushes: their x offsets follow designScaleY as well.
ze::Vec2 tiltedOffset(float dx, float dy) { return {dx * designScaleY(), dy * designScaleY()}; }

}  // namespace

// Builds the draggables that carry and putBack work with. It reads tools, useTools and hitProbe,
// so init calls it only after addTools and addEffects have filled them. Tool and use-tool numbers
// part ways after 2: tool 4 carries use-tool 3 and tool 8 carries use-tool 4.
void spa_view::makeDragTools() {
    const float avg = designScaleAvg();
    auto useToolHome = [](int j) { return designPoint(kUseTools[static_cast<size_t>(j)].at); };
    auto toolHome = [](int i) { return designPoint(kTools[static_cast<size_t>(i)].at); };

    // Brushes and the towel are carried instead of the jar or the stack the finger touched.
    toolDrags[1] = kit::DragTool(tools[1], useTools[1], useToolHome(1), designOffset(0, 50))
                       .withProbe(hitProbe, avg * 0.3f, designOffset(0, 150));
    // The towel's home is left empty because putBack sends it to kit::parkingPoint() with slideTo
    // instead of slideHome.
    toolDrags[2] = kit::DragTool(tools[2], useTools[2], {}, designOffset(0, 50))
                       .withProbe(hitProbe, avg * 0.8f, designOffset(0, 100));
    toolDrags[4] = kit::DragTool(tools[4], useTools[3], useToolHome(3), tiltedOffset(50, 50))
                       .withProbe(hitProbe, avg * 0.3f, tiltedOffset(90, 120));
    toolDrags[8] = kit::DragTool(tools[8], useTools[4], useToolHome(4), tiltedOffset(50, 50))
                       .withProbe(hitProbe, avg * 0.3f, tiltedOffset(90, 120));
    for (int i : {3, 5, 9}) toolDrags[static_cast<size_t>(i)] = kit::showerTool(tools[i], toolHome(i), hitProbe);
    toolDrags[6] =
        kit::DragTool(tools[6], tools[6], toolHome(6)).withProbe(hitProbe, avg * 0.3f, designOffset(-105, 1));
    // The tray carries nothing.
    toolDrags[7] = kit::DragTool(tools[7], nullptr, toolHome(7));
    // A stone is both the piece touched and the piece carried. The entries sit under the use-tool
    // numbers 5 to 7, so kItemBase has to come off selectedItem before indexing.
    for (int j = kFirstItem; j <= kUseToolCount; ++j) {
        itemDrags[static_cast<size_t>(j)] =
            kit::DragTool(useTools[j], useTools[j], useToolHome(j), designOffset(0, 50));
    }
}

void spa_view::touchesBegan(const screens::TouchList& touches) {
    const ze::Vec2 point = lastTouch(touches);
    toolPages.touchBegan(point);
    // The tray, once picked, stays selected through lifts and second fingers alike.
    const bool putsBack = selectedItem != kTray && canPickAny(point);
    // This has to come before pickUp, which overwrites selectedItem; afterwards the number of the
    // item to put back would be lost.
    kit::putBackBeforeTaking(selectedItem, putsBack, [this](int32_t held) { putBack(held); });
    pickUp(point);
}

// Tells, without changing anything, whether pickUp would find something at this point. Its tests
// have to match those in pickUp: if they drifted apart, a held tool could be put back for nothing
// or replaced without being put back.
bool spa_view::canPickAny(ze::Vec2 point) const {
    if (kit::anyPickable(toolDrags, point)) return true;
    for (int j = kFirstItem; j <= kUseToolCount; ++j) {
        if (screens::boxContains(useTools[j], point) && pageIndex() == 2) return true;
    }
    return false;
}

void spa_view::pickUp(ze::Vec2 point) {
    // Every tool is tested: a later match wins.
    for (int i = 1; i <= kToolCount; ++i) {
        if (!toolDrags[static_cast<size_t>(i)].canPick(point)) continue;
        selectedItem = i;
        if (kToolKinds[static_cast<size_t>(i)] == ToolKind::Shower) kit::startShowerSound();
        screens::placeAt(sparkleEmitter, designPoint(kSparkleAt));
        // One overlay sprite serves all three creams, so only its picture changes here; its
        // opacity and tag stay as they are.
        if (treatOverlay != nullptr) {
            if (i == 1) treatOverlay->setTexture("spa_mas2.png");
            if (i == 4) treatOverlay->setTexture("spa_mas1.png");
            if (i == 8) treatOverlay->setTexture("spa_mask.png");
        }
    }
    // The stones lie over the tray, so a stone wins over it.
    for (int j = kFirstItem; j <= kUseToolCount; ++j) {
        // Page index 2 is page 3 of the layout, where the stones lie. A touch on both tray and
        // stone sets selectedItem to 7 in the loop above and then to, say, 106 here.
        if (!screens::boxContains(useTools[j], point) || pageIndex() != 2) continue;
        screens::placeAt(sparkleEmitter, designPoint(kSparkleAt));
        selectedItem = j + kItemBase;
        for (ze::Sprite* spot : indicators) {
            if (spot != nullptr && spot->tag() != kTagDone) spot->setVisible(true);
        }
    }
}

void spa_view::touchesMoved(const screens::TouchList& touches) {
    const ze::Vec2 point = lastTouch(touches);
    if (carry(point)) screens::logTouchMove(point);
}

bool spa_view::carry(ze::Vec2 point) {
    const int32_t selected = selectedItem;
    // Stones are handled first because the range check below would turn 105 to 107 away.
    if (isStone(selected)) {
        const int stone = selected - kItemBase;
        itemDrags[static_cast<size_t>(stone)].follow(point);
        return !place(stone);
    }
    if (selected < 1 || selected > kToolCount) return true;
    using Treatment = void (spa_view::*)(const kit::DragTool&);
    // By tool number: what carrying it over her back does.
    static constexpr std::array<Treatment, kToolCount + 1> kTreatments{
        nullptr,
        &spa_view::apply,   // 1 soap
        &spa_view::dry,     // 2 towels
        &spa_view::shower,  // 3 shower
        &spa_view::apply,   // 4 scrub
        &spa_view::shower,  // 5 shower
        &spa_view::pop,     // 6 cotton bud
        nullptr,            // 7 the stones' tray: carries nothing
        &spa_view::apply,   // 8 mud
        &spa_view::shower,  // 9 shower
    };
    const Treatment treatment = kTreatments[static_cast<size_t>(selected)];
    if (treatment == nullptr) return true;
    const kit::DragTool& tool = toolDrags[static_cast<size_t>(selected)];
    // The tool moves before its treatment runs, so the treatment tests its hits for this touch
    // point and not for the previous one.
    tool.follow(point);
    if (kToolKinds[static_cast<size_t>(selected)] == ToolKind::Shower) kit::pourAbove(showerEmitter, point);
    (this->*treatment)(tool);
    return true;
}

void spa_view::touchesEnded(const screens::TouchList& touches) {
    (void)touches;
    // Works on a copy, since selectedItem is cleared before putBack runs. A stone that place has
    // just laid down already left selectedItem at 0, so lifting the finger does not send it home.
    const int32_t selected = selectedItem;
    if (selected == kNothing || selected == kTray) return;
    selectedItem = kNothing;
    putBack(selected);
}

void spa_view::putBack(int32_t selected) {
    if (isStone(selected)) {
        itemDrags[static_cast<size_t>(selected - kItemBase)].slideHome();
        return;
    }
    if (selected < 1 || selected > kToolCount) return;
    const kit::DragTool& tool = toolDrags[static_cast<size_t>(selected)];
    switch (kToolKinds[static_cast<size_t>(selected)]) {
        case ToolKind::Rubbing:
            kit::releaseRubbing(tool);
            break;
        case ToolKind::Towel:
            tool.slideTo(kit::parkingPoint());
            break;
        case ToolKind::Shower:
            kit::releaseShower(tool, showerEmitter);
            break;
        case ToolKind::Popper:
            tool.slideHome();
            break;
        case ToolKind::Tray:
        case ToolKind::None:
            break;
    }
}
