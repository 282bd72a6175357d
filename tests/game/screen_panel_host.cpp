/*
 * Puts the settings panel over a computed colour ramp, so that a test can compare captured pixels
 * with known values. init paints the picture through expectedColour, the same function the tests
 * ask, so the two cannot drift apart. It adds the picture first and the panel second, and fails if
 * the panel cannot be added.
 */
#include "screen_panel_host.h"

#include <memory>

#include "engine/core/render/image.h"
#include "engine/core/render/texture.h"
#include "engine/core/scene/sprite.h"
#include "screens/screen_helpers.h"
#include "screens/setting_panel.h"

namespace {

std::shared_ptr<ze::Texture> pictureTexture() {
    ze::Image image;
    image.width = 768;
    image.height = 1024;
    image.premultiplied = true;
    image.pixels.resize(size_t(image.width) * image.height * 4);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            uint8_t* p = image.at(x, y);
            // Image rows count from the top and design points from the bottom, so row 0 gets the
            // colour of y = 1023.
            PanelHostScreen::expectedColour(x, image.height - 1 - y, p);
            p[3] = 255;
        }
    }
    return std::make_shared<ze::Texture>("panel host picture", std::move(image));
}

}  // namespace

void PanelHostScreen::expectedColour(int x, int y, uint8_t rgb[3]) {
    // Whole-number division: x = 384 gives 97920 / 767 = 127, and the last column, 767, gives
    // exactly 255.
    rgb[0] = static_cast<uint8_t>(x * 255 / 767);
    rgb[1] = static_cast<uint8_t>(y * 255 / 1023);
    rgb[2] = 96;
}

PanelHostScreen* PanelHostScreen::create() { return ze::createAutoreleased<PanelHostScreen>(); }

ze::Scene* PanelHostScreen::createScene() { return screens::sceneWith<PanelHostScreen>(); }

bool PanelHostScreen::init() {
    if (!ze::Layer::init()) return false;
    if (ze::Sprite* picture = ze::Sprite::create("main_b.png")) {
        picture->setTexture(pictureTexture());
        picture->setPosition(384, 512);
        addChild(picture);
    }
    return SettingPanel::addTo(this) != nullptr;
}
