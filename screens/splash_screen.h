#pragma once
// A full-screen splash picture that hands over to the home screen after three seconds.
#include <string>

#include "engine/core/scene/layer.h"

class SplashScreen : public ze::Layer {
public:
    static SplashScreen* create();
    static ze::Scene* createScene();
    bool init() override;
    [[nodiscard]] std::string screenName() const override { return "SplashScreen"; }

    void gotoHome();
};
