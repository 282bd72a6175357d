#pragma once
// A full-screen splash picture that hands over to the home screen after three seconds.
#include <string>

#include "screens/screen.h"

class SplashScreen : public screens::Screen<SplashScreen> {
public:
    bool init() override;
    [[nodiscard]] std::string screenName() const override { return "SplashScreen"; }

    void gotoHome();
};
