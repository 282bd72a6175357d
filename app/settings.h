#pragma once
// The three settings kept between runs, in the engine's key-value store.
// Every write is flushed at once, so a run killed at any moment keeps it.

namespace settings {

inline constexpr const char* kLaunchedBefore = "isGameLaunchFirstTime";
inline constexpr const char* kMusicOn = "isMusicOn";
inline constexpr const char* kAdScaleRatio = "AdScaleRatio";

// Opens the store file in the writable directory unless a store is open already
// (the runtimes open it before the launch; tests may open one of their own).
void openStore();

void writeBool(const char* key, bool value);
void writeFloat(const char* key, float value);

}  // namespace settings
