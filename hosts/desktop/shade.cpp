/*
 * Draws one black, see-through quad the size of the design space, fading along with the opacity
 * the node is displayed at.
 */
#include "hosts/desktop/shade.h"

#include "engine/core/app/engine.h"
#include "engine/core/render/draw_list.h"

namespace desktop {
namespace {
constexpr int kDarkness = 110;  // of 255
}  // namespace

Shade* Shade::create() {
    Shade* shade = ze::createAutoreleased<Shade>();
    shade->setContentSize(ze::Engine::get().director().designSize());
    shade->setAnchorPoint({0, 0});
    return shade;
}

void Shade::draw(ze::DrawList& out, const ze::Affine& world, uint8_t displayedOpacity) {
    ze::DrawCommand cmd;
    cmd.globalZ = globalZOrder();
    const ze::Size size = contentSize();
    const ze::Vec2 corners[4] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
    // At full opacity this gives 110, at 128 it gives 110 * 128 / 255 = 55. The product is
    // computed as int, so it does not overflow a byte.
    const auto alpha = static_cast<uint8_t>(kDarkness * displayedOpacity / 255);
    for (int i = 0; i < 4; ++i) {
        ze::Vertex& v = cmd.quad.v[i];
        v.pos = world.apply(corners[i]);
        v.r = v.g = v.b = 0;  // premultiplied black
        v.a = alpha;
    }
    out.add(cmd);
}

}  // namespace desktop
