#pragma once
#include <optional>

#include "engine/core/render/draw_list.h"
#include "engine/core/render/image.h"

namespace ze {

// A drawing backend. The core builds Frames; a renderer rasterises them.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void draw(const Frame& frame) = 0;
    // The last drawn frame read back, at output size, straight-alpha RGBA rows top to bottom.
    [[nodiscard]] virtual std::optional<Image> readPixels() = 0;
    virtual void present() {}
    [[nodiscard]] virtual const char* name() const = 0;
};

}  // namespace ze
