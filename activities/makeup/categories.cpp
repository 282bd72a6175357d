#include "activities/makeup/categories.h"

#include <array>
#include <cstdio>

namespace makeup {
namespace {

std::string itemFile(const char* prefix, int category, int item) {
    char text[64];
    std::snprintf(text, sizeof text, "%s_%d_%d.png", prefix, category, item);
    return text;
}

}  // namespace

const Category& category(int c) {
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
    return table.at(static_cast<size_t>(c));
}

std::string itemLayerFile(int category, int item) { return itemFile("makeup_use_item", category, item); }
std::string thumbFile(int category, int item) { return itemFile("makeup_thumb_item", category, item); }
std::string iconFile(int category) { return "makeup_character_tool_" + std::to_string(category) + ".png"; }

}  // namespace makeup
