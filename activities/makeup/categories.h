#pragma once
// The eight makeup categories: which member of the look (state/state.h) each one
// stands for, and where its layer sits on the girl (design points). The makeup table
// writes that member when a thumbnail is chosen and builds the girl from it; the
// dress-up wardrobe reads the same look. Item files are numbered from 1.
#include <cstdint>
#include <string>

#include "engine/core/math/geometry.h"
#include "state/state.h"

namespace makeup {

struct Category {
    int32_t Look::*selection;  // the member of the look this category writes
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
