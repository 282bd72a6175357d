/*
 * Builds two forms of the same endless blink, one swapping whole pictures and one showing an
 * overlay.
 */
#include "screens/blink.h"

#include "engine/core/scene/sprite.h"

namespace screens {

ze::ActionPtr blinkPictures(const std::string& open, const std::string& closed) {
    using namespace ze::act;
    ze::Animation frames{{open, closed, open}, kBlinkFrame};
    // One cycle lasts 0.2 + 3 * 0.1 + 2.0 = 2.5 s.
    return repeatForever(seq(delay(kBlinkLead), animate(std::move(frames)), delay(kBlinkRest)));
}

ze::Sprite* addBlinkingEyes(ze::Node* parent, const std::string& file, ze::Vec2 at, SpriteScale scale) {
    using namespace ze::act;
    ze::Sprite* eyes = addSprite(parent, file, at, scale);
    if (eyes == nullptr) return nullptr;
    eyes->setVisible(false);
    // Hidden for 0.3 s, shown for 0.1 s, hidden for 2.1 s: also 2.5 s, so both forms keep step
    // when started together.
    eyes->runAction(repeatForever(
        seq(delay(kBlinkLead + kBlinkFrame), show(), delay(kBlinkFrame), hide(), delay(kBlinkFrame + kBlinkRest))));
    return eyes;
}

}  // namespace screens
