#pragma once
// Where the body spa puts its pieces, in design points (y up), and the numbers its
// treatments count with. Arrays are numbered from 1, as the pieces' file names are.
#include <array>
#include <cstdint>

#include "activities/kit/treatment.h"
#include "engine/core/math/geometry.h"

namespace body_spa {

inline constexpr int kToolCount = 9;
inline constexpr int kUseToolCount = 7;
inline constexpr int kDropCount = 26;
inline constexpr int kPimpleCount = 6;
inline constexpr int kIndicatorCount = 3;
inline constexpr int kPageCount = 4;
// The trickle picks one of the first 25 drops; the last one never trickles.
inline constexpr uint32_t kTricklingDrops = 25;

// Node tags that carry state.
inline constexpr int kTagDone = kit::kTagDone;      // overlay fully applied, pimple popped, indicator filled
inline constexpr int kTagRinsed = kit::kTagUndone;  // overlay rinsed off

// selectedItem: 0 nothing, 1..9 a tool, 105..107 a warm stone (use-tool number + 100).
inline constexpr int32_t kNothing = 0;
inline constexpr int32_t kTray = 7;  // picking it up selects it and does nothing else
inline constexpr int32_t kItemBase = 100;
inline constexpr int kFirstItem = 5;  // use-tools 5..7 are the placeable stones

inline constexpr ze::Vec2 kSparkleAt{432, 389};

// What kind of tool each one is (by tool number, slot 0 unused): it decides the sound at
// pick-up and what the release does.
enum class ToolKind {
    None,
    Rubbing,  // soap, scrub and mud, each carried as its brush: the rub sound stops at release
    Towel,    // carried as a towel that goes back to a parking point
    Shower,   // its water loops from pick-up to release
    Popper,   // the cotton bud
    Tray,     // the stones' tray: picking it up selects it and does nothing else
};
inline constexpr std::array<ToolKind, kToolCount + 1> kToolKinds{
    ToolKind::None,    ToolKind::Rubbing, ToolKind::Towel, ToolKind::Shower, ToolKind::Rubbing,
    ToolKind::Shower,  ToolKind::Popper,  ToolKind::Tray,  ToolKind::Rubbing, ToolKind::Shower};

struct ToolPlace {
    int page;  // 1..4
    ze::Vec2 at;
};
inline constexpr std::array<ToolPlace, kToolCount + 1> kTools = {{{0, {0, 0}},
                                                                  {1, {214, 63}},
                                                                  {1, {447, 73}},
                                                                  {1, {585, 162}},
                                                                  {2, {244, 83}},
                                                                  {2, {530, 168}},
                                                                  {3, {242, 60}},
                                                                  {3, {509, 75}},
                                                                  {4, {246, 110}},
                                                                  {4, {534, 167}}}};

// Use-tool 2 has no place of its own: it waits at a parking point until tool 2 is used.
inline constexpr std::array<ToolPlace, kUseToolCount + 1> kUseTools = {{{0, {0, 0}},
                                                                        {1, {204, 89}},
                                                                        {1, {0, 0}},
                                                                        {2, {247, 90}},
                                                                        {4, {265, 112}},
                                                                        {3, {506, 76}},
                                                                        {3, {464, 76}},
                                                                        {3, {556, 76}}}};

inline constexpr std::array<ze::Vec2, kPimpleCount + 1> kPimples = {
    {{0, 0}, {347, 477}, {464, 446}, {496, 376}, {386, 339}, {421, 302}, {499, 248}}};

inline constexpr std::array<ze::Vec2, kIndicatorCount + 1> kIndicators = {
    {{0, 0}, {442, 448}, {442, 352}, {442, 268}}};

inline constexpr std::array<ze::Vec2, kDropCount + 1> kDropHomes = {
    {{0, 0},     {355, 506}, {438, 537}, {539, 515}, {497, 470}, {558, 486}, {399, 441}, {331, 457}, {378, 422},
     {463, 405}, {530, 394}, {539, 342}, {591, 410}, {292, 468}, {321, 363}, {374, 336}, {439, 317}, {512, 295},
     {444, 253}, {503, 228}, {330, 234}, {410, 380}, {438, 443}, {490, 356}, {387, 259}, {403, 212}, {320, 278}}};

}  // namespace body_spa
