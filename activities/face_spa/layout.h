#pragma once
// Where the face spa's pieces stand, in design points (origin bottom-left). Tools and
// sub-tools are in their page's coordinates, everything else in the screen's.
#include <array>

#include "engine/core/math/geometry.h"

namespace face_spa {

using ze::Vec2;

// Tool i (from 1): its page (from 1) and its place on that page.
struct ToolPlace {
    int page;
    Vec2 at;
};
inline constexpr std::array<ToolPlace, 13> kTools{{{0, {0, 0}},
                                                   {1, {267, 66}},
                                                   {1, {527, 162}},
                                                   {2, {221, 62}},
                                                   {2, {423, 66}},
                                                   {2, {576, 167}},
                                                   {3, {228, 52}},
                                                   {3, {486, 51}},
                                                   {4, {219, 59}},
                                                   {4, {412, 135}},
                                                   {4, {570, 65}},
                                                   {5, {258, 123}},
                                                   {5, {534, 167}}}};

// Sub-tool i (from 1): the piece a tool puts on the face. 3 and 4 are the eye pads.
inline constexpr std::array<ToolPlace, 6> kSubTools{
    {{0, {0, 0}}, {1, {264, 94}}, {2, {231, 91}}, {2, {393, 82}}, {2, {454, 79}}, {5, {235, 79}}}};

inline constexpr std::array<Vec2, 3> kEyeDarks{{{0, 0}, {308, 599}, {476, 597}}};
inline constexpr std::array<Vec2, 4> kSpots{{{0, 0}, {395, 467}, {301, 564}, {483, 568}}};
inline constexpr std::array<Vec2, 7> kPimples{
    {{0, 0}, {295, 546}, {295, 710}, {388, 674}, {440, 719}, {347, 478}, {488, 542}}};
inline constexpr std::array<Vec2, 6> kLeftHairs{{{0, 0}, {451, 672}, {480, 677}, {522, 672}, {505, 696}, {464, 698}}};
inline constexpr std::array<Vec2, 6> kRightHairs{{{0, 0}, {332, 678}, {298, 680}, {271, 678}, {316, 697}, {280, 694}}};
inline constexpr std::array<Vec2, 3> kEyeBoxes{{{0, 0}, {311, 630}, {473, 627}}};
inline constexpr std::array<Vec2, 3> kEyeIndicators{{{0, 0}, {312, 595}, {476, 596}}};

inline constexpr std::array<Vec2, 29> kBubbles{{{0, 0},     {288, 696}, {335, 726}, {382, 747}, {428, 731},
                                                {472, 710}, {527, 694}, {504, 571}, {478, 523}, {458, 567},
                                                {406, 595}, {393, 655}, {389, 707}, {422, 715}, {350, 719},
                                                {430, 472}, {363, 474}, {318, 521}, {349, 574}, {294, 548},
                                                {329, 492}, {397, 461}, {469, 497}, {497, 539}, {285, 573},
                                                {236, 584}, {218, 629}, {539, 584}, {568, 636}}};

inline constexpr Vec2 kBurstPoint{365, 555};
inline constexpr Vec2 kMask{391, 607};

// What kind of tool each one is (by tool number, slot 0 unused): it decides the sound
// at pick-up and what the release does besides sliding the tool home.
enum class ToolKind {
    None,
    Rubbing,    // foam, mask and mask jar: the rub sound stops at release
    Shower,     // its water loops from pick-up to release
    Pads,       // the eye pads, one after the other
    Tweezers,   // stands in for its icon while in hand
    EyeRoller,  // shows the eye markers while in hand
    Steamer,    // shows the spot markers while in hand, its steam follows the finger
    Plain,
};
inline constexpr std::array<ToolKind, 13> kToolKinds{
    ToolKind::None,     ToolKind::Rubbing, ToolKind::Shower,   ToolKind::Rubbing, ToolKind::Pads,
    ToolKind::Shower,   ToolKind::Tweezers, ToolKind::Plain,   ToolKind::EyeRoller, ToolKind::Steamer,
    ToolKind::Plain,    ToolKind::Rubbing, ToolKind::Shower};

// Pages and the tools each makes pickable, by page index (from 0).
inline constexpr std::array<std::array<int, 3>, 5> kPageTools{{{1, 2, 0}, {3, 4, 5}, {6, 7, 0}, {8, 9, 10}, {11, 12, 0}}};

// Global z-orders.
inline constexpr float kZTool = 250;
inline constexpr float kZSubTool = 299;
inline constexpr float kZLifted = 300;
inline constexpr float kZBubbles = 21;
inline constexpr float kZBursts = 100;
inline constexpr float kZHairs = 15;
inline constexpr float kZMask = 30;
inline constexpr float kZEyeBoxes = -30;

}  // namespace face_spa
