#pragma once
// Names and motions the dress-up screen's set-up and touch handling share.
#include <string>

#include "engine/core/action/action.h"

namespace dressup {

// "P3_char_item_%d_%d.png": the image of item `item` (from 1) on layer `layer` (1 to 10).
[[nodiscard]] std::string itemFile(int layer, int item);

// The selected tab's pulse: up to 1.1 × scale and back in 0.3 s each, over and over.
[[nodiscard]] ze::ActionPtr tabPulse(float scale);

}  // namespace dressup
