/*
 * Shows the girl's happy face by switching one node that carries all its pictures. addTo() creates
 * it hidden, addPiece() fills it and start() plays one answer. addLayeredFace() does this set-up
 * for a girl built from layers.
 */
#include "activities/kit/reaction.h"

#include "engine/core/action/action.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "engine/core/scene/sprite.h"
#include "screens/blink.h"

namespace kit {

GirlReaction* GirlReaction::addTo(ze::Node* parent) {
    GirlReaction* reaction = ze::createAutoreleased<GirlReaction>();
    if (reaction == nullptr) return nullptr;
    // The fade in start() acts on this node; cascading is what carries it to the pictures.
    reaction->setCascadeOpacity(true);
    reaction->setVisible(false);
    if (parent != nullptr) parent->addChild(reaction);
    return reaction;
}

ze::Sprite* GirlReaction::addPiece(const std::string& file, ze::Vec2 at, screens::SpriteScale scale) {
    return screens::addSprite(this, file, at, scale);
}

void GirlReaction::start() {
    using namespace ze::act;
    ze::trace::emit(kReactionChannel, kReactionText);
    ++answers_;
    // An older answer's fade and hide would otherwise cut the new one short.
    stopAllActions();
    setOpacity(255);
    setVisible(true);
    runAction(seq(delay(kReactionSeconds - kReactionFadeSeconds), fadeTo(kReactionFadeSeconds, 0), hide()));

    // The first answer cheers and sets the turn to 3. If the third comes during the rest, the turn
    // stays 3, and a fourth after the rest cheers and sets it to 6.
    if (answers_ < nextCheer_ || cheerResting_) return;
    nextCheer_ = answers_ + kCheerEvery;
    ze::Engine::get().audio().playEffect(kCheerFile);
    cheerResting_ = true;
    scheduleOnce([this] { cheerResting_ = false; }, kCheerRestSeconds, kCheerRestKey);
}

LayeredFace addLayeredFace(ze::Node* parent, const LayeredFacePictures& pictures, screens::SpriteScale scale) {
    LayeredFace face;
    face.closedEyes = screens::addBlinkingEyes(parent, pictures.closedEyes.file,
                                               screens::designPoint(pictures.closedEyes.at), scale);
    face.reaction = GirlReaction::addTo(parent);
    if (face.reaction == nullptr) return face;
    for (const FacePicture* piece : {&pictures.happyEyes, &pictures.cheeks}) {
        face.reaction->addPiece(piece->file, screens::designPoint(piece->at), scale);
    }
    face.smile = face.reaction->addPiece(pictures.smile.file, screens::designPoint(pictures.smile.at), scale);
    return face;
}

void answer(GirlReaction* girl) {
    if (girl != nullptr) girl->start();
}

}  // namespace kit
