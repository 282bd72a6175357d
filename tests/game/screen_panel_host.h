#pragma once
// A stand-in activity for the tests: a picture of known colours with the
// settings panel embedded the way every activity embeds it.
#include <string>

#include "engine/core/scene/layer.h"

class SettingPanel;

class PanelHostScreen : public ze::Layer {
public:
    static PanelHostScreen* create();
    static ze::Scene* createScene();
    bool init() override;
    [[nodiscard]] std::string screenName() const override { return "PanelHostScreen"; }

    // The picture's colour at a design point: red grows from left to right,
    // green from bottom to top, blue is fixed.
    static void expectedColour(int x, int y, uint8_t rgb[3]);
};
