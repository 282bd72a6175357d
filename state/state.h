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

// The girl's look: the item number (from 1) chosen in each category. The makeup
// table (activities/makeup) writes its eight members when a thumbnail is tapped and
// builds its girl from them; the dress-up wardrobe (activities/dressup) only reads the
// look to build its girl. Nothing writes Dress_count, Shoes_count or Purse_count: the
// wardrobe's own choices last only as long as its screen, so they stay at item 1.
struct Look {
    int32_t Blush_count = 1;
    int32_t Earing_count = 1;
    int32_t Eyeshdow_count = 1;
    int32_t Eyeball_count = 1;
    int32_t EyeLash_Count = 1;
    int32_t Hair_Count = 1;
    int32_t Lip_Count = 1;
    int32_t Necklace_Count = 1;
    int32_t Dress_count = 1;
    int32_t Shoes_count = 1;
    int32_t Purse_count = 1;
};

// The current look, kept for the whole run (resetProcessState puts it back to Look{}).
extern Look look;

// Puts every value above back to its start-of-process value (tests run many launches in one process).
void resetProcessState();

// Layout functions, computed afresh from screenSize at every call.
float designScaleX();
float designScaleY();
float designScaleAvg();
