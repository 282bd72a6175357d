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
    // The view-scale action: the running scene squashes to viewScaleRatio in 1 s.
    static void resetViewScale1();
};

// The host's two callbacks, as the game handles them on the main thread.
// Host threads reach them through postResetViewScale / postSaveShareCallback.
void onResetViewScale(float ratio);
void onSaveShareCallback();
// Thread-safe: queue the callback's steps for the main thread's next frame.
void postResetViewScale(float ratio);
void postSaveShareCallback();
