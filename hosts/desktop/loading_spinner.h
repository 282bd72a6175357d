#pragma once
// The desktop host's loading indicator: a turning ring in the middle of the screen.
#include "engine/core/scene/sprite.h"

namespace desktop {

class LoadingSpinner : public ze::Sprite {
public:
    static constexpr int kTag = 9102;
    // It gives up by itself after this long, should the share never end.
    static constexpr float kLongestShow = 8.0f;
    static LoadingSpinner* create();
    bool init() override;
    // Fades out and leaves after a short moment, so even a quick share shows it.
    void finish();
    [[nodiscard]] std::string describeKind() const override { return "host spinner"; }
};

}  // namespace desktop
