// The face spa's tool rack: picking a tool up, dragging it over the face, putting it back.
#include "activities/face_spa/face_spa.h"
#include "activities/face_spa/layout.h"
#include "activities/kit/parking.h"
#include "activities/kit/shower.h"
#include "engine/core/scene/particles.h"
#include "engine/core/scene/sprite.h"
#include "screens/screen_helpers.h"
#include "state/state.h"

using namespace face_spa;
using screens::designOffset;
using screens::designPoint;

namespace {

// Turns touches into tool movement. A touch that begins on a pickable tool stores its number in
// selectedTool, each move drags that tool and then applies its treatment, and the end of the touch
// clears selectedTool and puts the tool back. selectedTool is the state shared with the
// treatments, and 0 means an empty hand. The rack entries, one per tool number plus secondPad,
// decide which node moves and what it hits, while kToolKinds selects the extra sounds, markers and
// emitters.
ze::Vec2 subToolHome(int i) { return designPoint(kSubTools[i].at); }
ze::Vec2 toolHome(int i) { return designPoint(kTools[i].at); }

void show(ze::Node* node, bool visible) {
    if (node != nullptr) node->setVisible(visible);
}

}  // namespace

void Face_Spa::buildRack() {
    const float avg = designScaleAvg();
    auto own = [&](int i) { return kit::DragTool(tools[i], tools[i], toolHome(i)); };
    // The touched icon and the moving piece differ here: the icon stays on its page while the
    // sub-tool follows the finger and slides back to its own home.
    auto carrying = [&](int i, int sub, ze::Vec2 offset) {
        return kit::DragTool(tools[i], subTools[sub], subToolHome(sub), offset);
    };
    auto shower = [&](int i) { return kit::showerTool(tools[i], toolHome(i), hitProbe).withLift(kZLifted, kZTool); };
    // The foam brush has no probe: its own box works the bubbles.
    rack[1] = carrying(1, 1, designOffset(0, 50)).withLift(kZLifted, kZSubTool);
    rack[2] = shower(2);
    rack[3] = carrying(3, 2, designOffset(-60, -20))
                  .withProbe(hitProbe, avg * 0.5f, designOffset(-100, -20))
                  .withLift(kZLifted, kZSubTool);
    rack[4] = carrying(4, 3, {}).withProbe(hitProbe, avg * 0.5f, {}).withLift(kZLifted, kZSubTool);
    // Not picked directly: touches test rack[4], and padStep 2 makes drag, layPad and putBack use
    // this entry instead.
    secondPad = carrying(4, 4, {}).withProbe(hitProbe, avg * 0.5f, {}).withLift(kZLifted, kZSubTool);
    rack[5] = shower(5);
    // The tweezers stand in for tool 6's icon while it is in hand.
    rack[6] = kit::DragTool(tools[6], tweezers, {}).withProbe(hitProbe, avg * 0.4f, designOffset(-80, 1));
    rack[7] = own(7).withProbe(hitProbe, avg * 0.3f, designOffset(-105, 1)).withLift(kZLifted, kZTool);
    rack[8] = own(8).withProbe(hitProbe, avg * 0.3f, designOffset(90, 20)).withLift(kZLifted, kZTool);
    // The steamer works with the steam itself: the emitter's box is a point.
    rack[9] = own(9).withHitArea(steamEmitter).withLift(kZLifted, kZTool);
    rack[10] = own(10).withProbe(hitProbe, avg * 0.3f, {}).withLift(kZLifted, kZTool);
    rack[11] = carrying(11, 5, designOffset(-60, 10))
                   .withProbe(hitProbe, avg * 0.5f, designOffset(-140, 10))
                   .withLift(kZLifted, kZSubTool);
    rack[12] = shower(12);

    pageRack = kit::ToolPages(pageHolder, nextArrow, prevArrow, 768);
    for (const auto& onPage : kPageTools) {
        std::vector<ze::Node*> pageTools;
        for (int tool : onPage) {
            // 0 fills up pages that have only two tools, so {1, 2, 0} registers tools 1 and 2.
            if (tool != 0) pageTools.push_back(tools[tool]);
        }
        pageRack.addPage(std::move(pageTools));
    }
    pageRack.setOnTurn([this] { resetView(); });
    pageRack.showFirstPage();
}

void Face_Spa::touchesBegan(const screens::TouchList& touches) {
    const ze::Vec2 point = lastTouch(touches);
    pageRack.touchBegan(point);
    // Has to run before the loop, where pickUp overwrites selectedTool; the number of a tool still
    // held from an earlier touch would be lost.
    kit::putBackBeforeTaking(selectedTool, kit::anyPickable(rack, point), [this](int32_t held) { putBack(held); });
    // Every pickable tool under the finger is taken in turn: the last one stays in hand.
    for (int i = 1; i <= kToolCount; ++i) {
        if (rack[i].canPick(point)) pickUp(i);
    }
}

void Face_Spa::pickUp(int tool) {
    // foam and rinse share this counter, so a count does not carry over from one hold to the next:
    // the 24 bubbles must be done in one.
    bubbleCount = 0;
    selectedTool = tool;
    if (kToolKinds[tool] == ToolKind::Shower) kit::startShowerSound();
    screens::placeAt(sparkleEmitter, designPoint(kBurstPoint));
    if (kToolKinds[tool] == ToolKind::EyeRoller) {
        for (int i = 1; i <= 2; ++i) {
            if (eyeIndicators[i] != nullptr && eyeIndicators[i]->tag() != kTagDone) eyeIndicators[i]->setVisible(true);
        }
    }
    if (kToolKinds[tool] == ToolKind::Steamer) {
        for (int i = 1; i <= 3; ++i) {
            if (spotIndicators[i] != nullptr && spotIndicators[i]->tag() != kTagDone) spotIndicators[i]->setVisible(true);
        }
    }
}

void Face_Spa::touchesMoved(const screens::TouchList& touches) {
    const ze::Vec2 point = lastTouch(touches);
    screens::logTouchMove(point);
    if (selectedTool == 0) return;
    // Once both pads are laid, tool 4 moves nothing and does nothing.
    if (selectedTool == 4 && padStep != 1 && padStep != 2) return;
    // Drag first: treat tests hits where this move has just put the tool, and layPad reads the
    // draggedPad set there.
    drag(point);
    treat();
}

void Face_Spa::drag(ze::Vec2 point) {
    if (selectedTool == 4) {
        draggedPad = padStep == 1 ? 3 : 4;
        (padStep == 1 ? rack[4] : secondPad).follow(point);
        return;
    }
    rack[selectedTool].follow(point);
    switch (kToolKinds[selectedTool]) {
        case ToolKind::Shower: kit::pourAbove(showerEmitter, point); break;
        case ToolKind::Steamer: kit::pourAbove(steamEmitter, point); break;
        // Hidden on a move, not at pick-up, so a tap without movement leaves the icon in place;
        // putBack shows it again.
        case ToolKind::Tweezers: show(tools[6], false); break;
        default: break;
    }
}

void Face_Spa::touchesEnded(const screens::TouchList& touches) {
    (void)touches;
    // When layPad has laid a pad during this touch it has already set selectedTool to 0, so held
    // is 0 here and the pad stays on the eye.
    const int32_t held = selectedTool;
    selectedTool = 0;
    putBack(held);
}

void Face_Spa::putBack(int32_t tool) {
    if (tool < 1 || tool > kToolCount) return;
    const kit::DragTool& held = rack[tool];
    switch (kToolKinds[tool]) {
        case ToolKind::Rubbing:
            kit::releaseRubbing(held);
            break;
        case ToolKind::Shower:
            kit::releaseShower(held, showerEmitter);
            break;
        case ToolKind::Pads:
            // Only the pad still to be laid goes home; at step 3 neither moves.
            if (padStep == 1) rack[4].slideHome();
            else if (padStep == 2) secondPad.slideHome();
            break;
        case ToolKind::Tweezers:
            show(tools[6], true);
            kit::park(tweezers);
            break;
        case ToolKind::EyeRoller:
            show(eyeIndicators[2], false);
            show(eyeIndicators[1], false);
            held.slideHome();
            break;
        case ToolKind::Steamer:
            held.slideHome();
            for (int i = 1; i <= 3; ++i) show(spotIndicators[i], false);
            // Without this the steam would stay at the last point of the finger.
            kit::park(steamEmitter);
            break;
        case ToolKind::Plain:
            held.slideHome();
            break;
        case ToolKind::None:
            break;
    }
}
