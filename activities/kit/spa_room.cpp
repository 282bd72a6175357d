/*
 * Creates the fixtures both spas need and hangs them under the given screen or parent, which must
 * exist. Pieces with different global z-orders stack by those numbers, whatever the order of these
 * calls. The nodes belong to the scene graph once added, and the callers get plain pointers to
 * them.
 */
#include "activities/kit/spa_room.h"

#include "activities/kit/parking.h"
#include "engine/core/action/action.h"
#include "engine/core/scene/layer.h"
#include "engine/core/scene/particles.h"
#include "engine/core/scene/sprite.h"
#include "screens/screen_helpers.h"
#include "state/state.h"

namespace kit {

using screens::designPoint;

ze::Node* addToolPages(ze::Node* screen, std::span<ze::Node*> pages) {
    ze::Layer* holder = ze::Layer::create();
    if (holder == nullptr) return nullptr;
    holder->setPosition(0, 0);
    screen->addChild(holder);
    // Page 1 lies at design x 0, page 2 at 768, page 3 at 1536. A page that fails leaves its slot
    // as the caller passed it and a gap in the row, while the others keep their places.
    for (size_t i = 1; i < pages.size(); ++i) {
        ze::Layer* page = ze::Layer::create();
        if (page == nullptr) continue;
        page->setPosition(designPoint(768.0f * static_cast<float>(i - 1), 1));
        page->setScale(designScaleX(), designScaleY());
        holder->addChild(page);
        page->setGlobalZOrder(kZPages);
        pages[i] = page;
    }
    return holder;
}

ze::Sprite* addToolShelf(ze::Node* screen) {
    ze::Sprite* shelf = screens::addSprite(screen, "Face_spa_Panal.png", designPoint(384, -10), screens::stretched(),
                                           {.global = kZShelf});
    if (shelf != nullptr) shelf->setAnchorPoint({0.5f, 0});
    return shelf;
}

PageArrows addPageArrows(ze::Node* screen) {
    PageArrows arrows;
    arrows.next = screens::addSprite(screen, "LevelDone_next.png", designPoint(708, 60), screens::uniform(),
                                     {.global = kZArrows});
    arrows.prev = screens::addSprite(screen, "LevelDone_next.png", designPoint(60, 60), screens::uniform(),
                                     {.global = kZArrows});
    if (arrows.prev != nullptr) arrows.prev->setFlippedX(true);
    return arrows;
}

ze::Sprite* addHitProbe(ze::Node* screen) {
    return screens::addSprite(screen, "LevelDone_next.png", designPoint(708, 60), screens::uniform(0.8f),
                              {.global = kZProbe});
}

ze::Sprite* addMarker(ze::Node* parent, ze::Vec2 at) {
    ze::Sprite* marker =
        screens::addSprite(parent, "indicator.png", designPoint(at), screens::uniform(0.5f), {.global = kZMarkers});
    if (marker == nullptr) return nullptr;
    marker->setVisible(false);
    const float avg = designScaleAvg();
    using namespace ze::act;
    // It shrinks to 0.4 and returns to 0.5, so each round starts where the last one ended. The
    // pulse runs on while the marker is hidden.
    marker->runAction(repeatForever(seq(scaleTo(0.3f, avg * 0.4f), scaleTo(0.3f, avg * 0.5f))));
    return marker;
}

ze::ParticleSystem* addParkedEmitter(ze::Node* parent, const std::string& file) {
    ze::ParticleSystem* emitter = ze::ParticleSystem::create(file);
    if (emitter == nullptr) return nullptr;
    // Parking draws two numbers from the engine's random source, so each emitter made here moves
    // that stream on.
    park(emitter);
    parent->addChild(emitter);
    emitter->setGlobalZOrder(kZWater);
    return emitter;
}

}  // namespace kit
