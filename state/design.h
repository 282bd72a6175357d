#pragma once
// The game's design space: every screen is laid out once in portrait 768 x 1024
// design units, and the pictures are drawn for that size.
#include "engine/core/math/geometry.h"

inline constexpr ze::Size kDesignSize{768, 1024};
