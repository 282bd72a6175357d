/*
 * Holds one scene factory per choice in a fixed table.
 */
#include "state/routes.h"

#include <array>
#include <cstddef>

namespace routes {
namespace {
std::array<SceneFactory, 5> table{};  // by choice number; slot 0 unused

// Guards each indexed access to the table, so a choice of 0 or 5 never reaches an element.
bool isChoice(int choice) { return choice >= kFaceSpa && choice <= kDressup; }
}  // namespace

void registerActivity(int choice, SceneFactory factory) {
    if (isChoice(choice)) table[static_cast<std::size_t>(choice)] = factory;
}

SceneFactory activity(int choice) { return isChoice(choice) ? table[static_cast<std::size_t>(choice)] : nullptr; }

void clearActivities() { table.fill(nullptr); }

}  // namespace routes
