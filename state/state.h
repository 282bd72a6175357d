#pragma once
// Process-wide state shared by the screens. Lives for the whole process and is
// touched only on the main thread (host callbacks are brought there first).
#include <cstdint>

struct ScreenSizeRecord {
    float width = 0;
    float height = 0;
};

extern ScreenSizeRecord screenSize;
extern bool isMusicOn;
extern float viewScaleRatio;
extern bool isShareRunning;
extern const char* AppActivityClassName;

// Selected item numbers (1-based) of the makeover screens.
extern int32_t Blush_count, Earing_count, Eyeshdow_count, Eyeball_count, EyeLash_Count, Hair_Count, Lip_Count,
    Necklace_Count, Dress_count, Shoes_count, Purse_count;

// Puts every value above back to its start-of-process value (tests run many launches in one process).
void resetProcessState();

// Layout functions, computed afresh from screenSize at every call.
float designScaleX();
float designScaleY();
float designScaleAvg();
