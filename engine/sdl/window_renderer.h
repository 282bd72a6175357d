#pragma once
#include "engine/core/math/geometry.h"
#include "engine/core/render/renderer.h"

namespace ze::sdl {

// A renderer drawing into an SDL window or surface, whose output size in pixels
// the runtime needs for the view and for input.
class WindowRenderer : public Renderer {
public:
    [[nodiscard]] virtual Size outputSize() const = 0;
    // The device's context (and every texture, buffer and target in it) was lost,
    // as a paused Android app loses its GL context; contextRestored() makes it all
    // again from the engine's pictures. False: nothing to draw with yet.
    virtual void contextLost() = 0;
    [[nodiscard]] virtual bool contextRestored() = 0;
};

}  // namespace ze::sdl
