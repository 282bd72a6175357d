#pragma once
// A translucent dark sheet over the whole design space: it sets the host's
// questions apart from the game still running behind them.
#include "engine/core/scene/node.h"

namespace desktop {

class Shade : public ze::Node {
public:
    static Shade* create();
    void draw(ze::DrawList& out, const ze::Affine& world, uint8_t displayedOpacity) override;
    [[nodiscard]] std::string describeKind() const override { return "host shade"; }
};

}  // namespace desktop
