#pragma once
// A small demonstration of the engine: painted sprites, timers, actions,
// touches, the back key and a particle emitter. Knows nothing of the game.
#include "engine/core/app/application.h"

namespace ze {

class DemoApp : public Application {
public:
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
};

}  // namespace ze
