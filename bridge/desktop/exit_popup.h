#pragma once
// The desktop host's exit pop-up: "Leave the game?" with Yes and No. It is drawn
// over the game, which keeps running behind it, and takes every touch while it shows.
#include <functional>

#include "engine/core/scene/node.h"
#include "engine/core/scene/sprite.h"

namespace desktop {

class ExitPopup : public ze::Node {
public:
    static constexpr int kTag = 9101;
    static ExitPopup* create(std::function<void()> onYes);
    bool init(std::function<void()> onYes);
    using ze::Node::init;

    [[nodiscard]] ze::Sprite* yesButton() const { return yes_; }
    [[nodiscard]] ze::Sprite* noButton() const { return no_; }
    [[nodiscard]] std::string describeKind() const override { return "host exit pop-up"; }

private:
    [[nodiscard]] ze::Sprite* buttonAt(ze::Vec2 worldPoint) const;
    void pressed(ze::Sprite* button);
    void released(ze::Vec2 worldPoint);
    void close();

    std::function<void()> onYes_;
    ze::Sprite* yes_ = nullptr;
    ze::Sprite* no_ = nullptr;
    ze::Sprite* pressedButton_ = nullptr;
};

}  // namespace desktop
