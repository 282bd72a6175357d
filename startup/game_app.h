#pragma once
#include "engine/core/app/application.h"

// The application object: launch, background, foreground and context attributes.
class GameApp : public ze::Application {
public:
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
    [[nodiscard]] ze::ContextAttributes contextAttributes() const override;

    // The sound switch: 0 is off, any other value on.
    static void setMusicStatus(float on);

    // Starts the next launch with the splash screen instead of the home screen.
    static void startWithSplash(bool on);
};
