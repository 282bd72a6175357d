#pragma once
// The girl's blink, the one the home screen shows: a cycle of 2.5 s that waits 0.2 s,
// shows three frames of 0.1 s (open, closed, open) and rests 2.0 s with her eyes open.
// The home screen swaps its whole picture; a girl built from layers lays a closed-eyes
// picture over them for the closed frame instead.
#include <string>

#include "engine/core/action/action.h"
#include "engine/core/math/geometry.h"
#include "screens/screen_helpers.h"

namespace screens {

inline constexpr float kBlinkLead = 0.2f;
inline constexpr float kBlinkFrame = 0.1f;
inline constexpr float kBlinkRest = 2.0f;

// Forever: the picture `open`, for the middle frame `closed`, in the cycle above.
[[nodiscard]] ze::ActionPtr blinkPictures(const std::string& open, const std::string& closed);

// A closed-eyes picture over the girl's eyes, added to the parent: hidden, and shown only
// for the closed frame of every cycle. The blink runs on the sprite, so it ends with it.
ze::Sprite* addBlinkingEyes(ze::Node* parent, const std::string& file, ze::Vec2 at, SpriteScale scale);

}  // namespace screens
