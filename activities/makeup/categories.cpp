/*
 * Maps a category number to the look member it selects and its layer's place, and builds the
 * numbered picture names.
 */
#include "activities/makeup/categories.h"

#include <array>

#include "screens/screen_helpers.h"

namespace makeup {

const Category& category(int c) {
    // Slot 0 is a filler, so that categories index from 1; its null member pointer must not be
    // applied to a look.
    static const std::array<Category, 9> table = {{
        {nullptr, {0, 0}},
        {&Look::Hair_Count, {382, 510}},
        {&Look::Eyeball_count, {367, 648}},
        {&Look::Eyeshdow_count, {364, 656}},
        {&Look::EyeLash_Count, {362, 660}},
        {&Look::Blush_count, {365, 590}},
        {&Look::Lip_Count, {370, 517}},
        {&Look::Necklace_Count, {368, 312}},
        {&Look::Earing_count, {361, 487}},
    }};
    // 9 and above throw std::out_of_range, and so does a negative number, which turns into a huge
    // size_t; 0 passes and yields the filler.
    return table.at(static_cast<size_t>(c));
}

std::string itemLayerFile(int category, int item) { return screens::numbered("makeup_use_item_%d_%d.png", category, item); }
std::string thumbFile(int category, int item) { return screens::numbered("makeup_thumb_item_%d_%d.png", category, item); }
std::string iconFile(int category) { return screens::numbered("makeup_character_tool_%d.png", category); }

}  // namespace makeup
