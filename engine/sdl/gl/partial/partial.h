#pragma once
// Partial drawing, the GL renderer's way of making a nearly still screen cheap on a
// software rasteriser. Its entry is DamageTracker::compare: this frame's commands
// against the last frame's in, the boxes of pixels that may differ out. Beside it,
// the rules of what drawing a command may leave out (blending, filtering, the
// transparent rows of large quads), which whole frames use too, and what they need
// to know of each image, found once from its pixels.
#include "engine/sdl/gl/partial/damage.h"
#include "engine/sdl/gl/partial/facts.h"
#include "engine/sdl/gl/partial/fill.h"
#include "engine/sdl/gl/partial/pixel_box.h"
#include "engine/sdl/gl/partial/trim.h"
