#pragma once
// Calls from the game into the host activity. Each looks its host method up
// through the engine's method look-up service (the activity class at
// AppActivityClassName) and does nothing, and logs nothing, when it is missing.
#include <string>

class CommanBridge {
public:
    CommanBridge() = delete;
    static void loadBannerAd();
    static void showBannerAd();
    static void hideBannerAd();
    static void showFullAd();
    static void showExitDialog();
    static void showLoadingBar();
    static void openShareSheet(const std::string& path);
    // The view-scale action: the running scene squashes to viewScaleRatio in 1 s,
    // in place of the one an earlier report started.
    static void resetViewScale1();
};

// The smallest view scale taken from the host. The ratio only frees a strip at the
// bottom of the screen for a banner, and a banner never takes half the screen; a
// smaller ratio (down to a float's tiniest) squashes the scene out of reach of the
// child's fingers, so it is refused and the last good ratio kept.
inline constexpr float kSmallestViewScale = 0.5f;

// The host's two callbacks, as the game handles them on the main thread.
// Host threads reach them through postResetViewScale / postSaveShareCallback.
// A ratio from kSmallestViewScale to 1 (a float's rounding above 1 counts as 1) is
// applied at once and stored, the store written at most once a frame; any other is
// refused with one log line.
void onResetViewScale(float ratio);
void onSaveShareCallback();
// Thread-safe: queue the callback's steps for the main thread's next frame. View
// scales reported before that frame are taken together, their newest good ratio
// applied once.
void postResetViewScale(float ratio);
void postSaveShareCallback();
