#pragma once
// The three settings kept between runs, in the engine's key-value store.
// Every write is flushed at once, so a run killed at any moment keeps it (the
// launch, inside a FlushOnce, flushes its own writes together at its end).

namespace settings {

inline constexpr const char* kLaunchedBefore = "isGameLaunchFirstTime";
inline constexpr const char* kMusicOn = "isMusicOn";
inline constexpr const char* kAdScaleRatio = "AdScaleRatio";

// Opens the store file in the writable directory unless a store is open already
// (the runtimes open it before the launch; tests may open one of their own).
void openStore();

void writeBool(const char* key, bool value);
void writeFloat(const char* key, float value);

// For a value that may change many times a frame (the host's view scale): kept in
// memory at once and written by the next save(), which its caller makes at most once
// a frame, or by the next write flushed.
void keepFloat(const char* key, float value);
void save();

// While one lives, writes are kept in memory and flushed once when it ends: the
// launch stores several settings in a row and a first launch need not wait on
// the disk for each. Writes from anywhere else are flushed at once.
class FlushOnce {
public:
    FlushOnce();
    ~FlushOnce();
    FlushOnce(const FlushOnce&) = delete;
    FlushOnce& operator=(const FlushOnce&) = delete;
};

}  // namespace settings
