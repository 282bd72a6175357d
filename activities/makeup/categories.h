#pragma once
// The eight makeup categories: which run-wide selection index each one writes, and
// where its layer sits on the girl (design points). Item files are numbered from 1.
#include <cstdint>
#include <string>

#include "engine/core/math/geometry.h"

namespace makeup {

struct Category {
    int32_t* selection;  // the run-wide index (state/state.h) this category writes
    ze::Vec2 layerPoint;
};

// Category 1 to 8 (hair, eye colour, eyeshadow, lashes, blush, lips, necklace, earrings).
[[nodiscard]] const Category& category(int c);

// The order the item layers are stacked in, back to front.
inline constexpr int kStacking[8] = {2, 3, 7, 4, 5, 6, 1, 8};

[[nodiscard]] std::string itemLayerFile(int category, int item);  // "makeup_use_item_%d_%d.png"
[[nodiscard]] std::string thumbFile(int category, int item);      // "makeup_thumb_item_%d_%d.png"
[[nodiscard]] std::string iconFile(int category);                 // "makeup_character_tool_%d.png"

}  // namespace makeup
