#include "state/state.h"

#include <initializer_list>

#include "state/build_settings.h"

ScreenSizeRecord screenSize;
bool isMusicOn = true;
float viewScaleRatio = 1.0f;
bool isShareRunning = false;
const char* AppActivityClassName = kAppActivityClassName;

int32_t Blush_count = 1, Earing_count = 1, Eyeshdow_count = 1, Eyeball_count = 1, EyeLash_Count = 1,
        Hair_Count = 1, Lip_Count = 1, Necklace_Count = 1, Dress_count = 1, Shoes_count = 1, Purse_count = 1;

void resetProcessState() {
    screenSize = {};
    isMusicOn = true;
    viewScaleRatio = 1.0f;
    isShareRunning = false;
    for (int32_t* index : {&Blush_count, &Earing_count, &Eyeshdow_count, &Eyeball_count, &EyeLash_Count,
                           &Hair_Count, &Lip_Count, &Necklace_Count, &Dress_count, &Shoes_count, &Purse_count}) {
        *index = 1;
    }
}
