#pragma once
// Real frames with no display: a renderer that draws into memory.
#include <memory>

#include "engine/core/math/geometry.h"
#include "engine/core/render/renderer.h"

namespace ze {

// Our GL renderer on a hidden window of SDL's "offscreen" video driver (EGL), or,
// where no GL is available, SDL's renderer (GPU, else software on a surface). nullptr (and one
// notice line) when neither can be made; frames are then not drawn.
[[nodiscard]] std::unique_ptr<Renderer> makeOffscreenRenderer(Size framePixels);

// SDL's GPU renderer on the hidden window: the drawing of the fallback, kept to
// compare against.
[[nodiscard]] std::unique_ptr<Renderer> makeSdlOffscreenRenderer(Size framePixels);
// The software renderer on a surface alone (what the last fallback above uses).
[[nodiscard]] std::unique_ptr<Renderer> makeSoftwareRenderer(Size framePixels);

}  // namespace ze
