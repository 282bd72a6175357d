/*
 * Defines the shared globals; resetProcessState repeats the literal starting values, so a new
 * default must be entered in both places.
 */
#include "state/state.h"

#include "state/build_settings.h"

ScreenSizeRecord screenSize;
bool isMusicOn = true;
float viewScaleRatio = 1.0f;
bool isShareRunning = false;
const char* AppActivityClassName = kAppActivityClassName;

Look look;

void resetProcessState() {
    screenSize = {};
    isMusicOn = true;
    viewScaleRatio = 1.0f;
    isShareRunning = false;
    look = Look{};
}
