#pragma once
// Where the activity selection screen's four choices lead. The composition root
// registers each activity's scene factory at start-up, so the screens never
// include an activity. A choice nobody registered does nothing.
namespace ze {
class Scene;
}

namespace routes {

using SceneFactory = ze::Scene* (*)();

inline constexpr int kFaceSpa = 1;
inline constexpr int kBodySpa = 2;
inline constexpr int kMakeup = 3;
inline constexpr int kDressup = 4;

// choice is 1 to 4; any other number is ignored.
void registerActivity(int choice, SceneFactory factory);
// The factory of the choice, or nullptr when none is registered.
[[nodiscard]] SceneFactory activity(int choice);
void clearActivities();

}  // namespace routes
