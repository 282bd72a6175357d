#pragma once
// The desktop host's exit pop-up: "leave the game?" with two buttons. Staying is
// the inviting choice (big, green, first); leaving is small and quiet. It is drawn
// over the game, which keeps running behind it, takes every touch while it shows,
// and the back key (Escape) closes it and keeps playing.
#include <functional>

#include "engine/core/scene/node.h"
#include "engine/core/scene/sprite.h"

namespace desktop {

class ExitPopup : public ze::Node {
public:
    static constexpr int kTag = 9101;
    static ExitPopup* create(std::function<void()> onLeave);
    bool init(std::function<void()> onLeave);
    using ze::Node::init;

    [[nodiscard]] ze::Sprite* stayButton() const { return stay_; }
    [[nodiscard]] ze::Sprite* leaveButton() const { return leave_; }
    [[nodiscard]] std::string describeKind() const override { return "host exit pop-up"; }

private:
    [[nodiscard]] ze::Sprite* buttonAt(ze::Vec2 worldPoint) const;
    void pressed(ze::Sprite* button);
    void released(ze::Vec2 worldPoint);
    void listen();
    void close();

    std::function<void()> onLeave_;
    ze::Sprite* stay_ = nullptr;
    ze::Sprite* leave_ = nullptr;
    ze::Sprite* pressedButton_ = nullptr;
};

}  // namespace desktop
