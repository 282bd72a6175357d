#pragma once
#include "engine/core/math/geometry.h"
#include "engine/core/render/renderer.h"

namespace ze::sdl {

// A renderer drawing into an SDL window or surface, whose output size in pixels
// the runtime needs for the view and for input.
class WindowRenderer : public Renderer {
public:
    [[nodiscard]] virtual Size outputSize() const = 0;
};

}  // namespace ze::sdl
