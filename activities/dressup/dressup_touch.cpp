// Touch handling of the dress-up screen: a tap in the open strip's window puts the
// tapped item on the girl; a tap on the open strip's more-this-way mark slides the strip
// one screenful; any other touch end that lands on another tab opens it.
#include "activities/dressup/dressup_view.h"
#include "activities/dressup/wardrobe.h"
#include "engine/core/action/action.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "engine/core/scene/layer.h"
#include "engine/core/scene/particles.h"
#include "engine/core/scene/scroll_view.h"
#include "engine/core/scene/sprite.h"
#include "state/state.h"

namespace {

void stopScaling(const kit::ThumbStrip& strip) {
    if (ze::ScrollView* view = strip.view()) view->stopAllActions();
}

}  // namespace

void Dressup_view::touchesBegan(const screens::TouchList& touches) { touchStartPoint = lastTouch(touches); }

void Dressup_view::touchesMoved(const screens::TouchList& touches) { screens::logTouchMove(lastTouch(touches)); }

void Dressup_view::touchesEnded(const screens::TouchList& touches) {
    const ze::Vec2 p = lastTouch(touches);
    const ze::Vec2 world = touches.back()->location();
    const kit::ThumbStrip& open = thumbScrolls[selectedScroll];
    if (kit::isTap(touchStartPoint, p) && open.windowContains(world)) {
        // Inside the window only the thumbnails count, even when the tap misses them all.
        if (const auto item = open.firstThumbAt(world, kit::OffsetAxes::XY)) putOn(*item);
        return;
    }
    if (kit::isTap(touchStartPoint, p) && open.view() != nullptr && open.view()->tapMarks(world)) return;
    for (int t = 0; t < kTabCount; ++t) {
        if (t != selectedScroll && hits(categoryTabs[t], p)) switchTab(t);
    }
}

void Dressup_view::putOn(size_t item) {
    const int j = static_cast<int>(item);
    ze::debugLog("Touch=%d", j);
    kit::pulseThumb(thumbScrolls[selectedScroll].thumb(item));
    const int layer = selectedScroll + 1;
    burstAt(itemLayers[layer]);
    ze::debugLog("selectedScroll : %d", layer);
    const std::string file = dressup::itemFile(layer, j + 1);
    ze::debugLog("%s", file.c_str());
    if (itemLayers[layer] != nullptr) itemLayers[layer]->setTexture(file);
    kit::answer(girlsFace.reaction);
}

// The sparkle bursts where the layer stands on screen: the layer's place in the
// character container, carried into this screen's coordinates.
void Dressup_view::burstAt(const ze::Sprite* layer) {
    if (layer == nullptr) {
        screens::playSparkleSound();
        return;
    }
    const ze::Vec2 world = layer->parent()->convertToWorldSpace(layer->position());
    screens::burstSparkle(selectionParticle, convertToNodeSpace(world));
}

void Dressup_view::switchTab(int t) {
    const float avg = designScaleAvg();
    if (ze::Sprite* old = categoryTabs[selectedScroll]) old->stopAllActions();
    categoryTabs[t]->runAction(dressup::tabPulse(avg));
    // A strip still growing or shrinking from an earlier switch stops first, so two
    // quick switches never leave an old strip open beside the new one.
    stopScaling(thumbScrolls[selectedScroll]);
    thumbScrolls[selectedScroll].close(0.5f);
    selectedScroll = t;
    thumbScrolls[t].scrollToTop();
    stopScaling(thumbScrolls[t]);
    thumbScrolls[t].open(0.5f, 0.2f);
}
