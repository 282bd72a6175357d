#pragma once
// The settings panel every activity carries in its top-left corner: a toggle
// that fans out the level, sound and share buttons, and the activity's back key.
//
// An activity embeds it with one call at the end of its set-up,
// SettingPanel::addTo(this), and does nothing else with it.
#include <array>
#include <memory>
#include <string>

#include "screens/screen.h"

namespace ze {
class Menu;
class MenuItemImage;
}  // namespace ze

class SettingPanel : public screens::Screen<SettingPanel> {
public:
    // Makes a panel and adds it to the screen at z-order 100, at the design point
    // (-320, 450), which puts its buttons in the screen's top-left corner.
    static SettingPanel* addTo(ze::Node* screen);
    bool init() override;
    void onExit() override;
    [[nodiscard]] std::string screenName() const override { return "SettingPanel"; }

    void settingAction(ze::MenuItemImage* button);
    void enablePanel();
    void disablePanel();
    void jellyEffect(ze::MenuItemImage* button);
    void navigationLevel();
    void enableKeypad();
    void afterCaptured(bool succeeded, const std::string& path);

    void showPanel();
    void hidePanel();
    void enableAll();
    void disableAll();

private:
    void pressToggle();
    void pressLevel();
    void pressSound();
    void pressShare();
    void foldOut();
    void foldIn();
    void rearmEnablePanel(float seconds);
    void restoreSceneScale();
    void onBackKey() override;

    std::array<ze::MenuItemImage*, 5> panelButtons{};  // numbered 1 to 4; slot 0 unused
    ze::Menu* panelMenu = nullptr;
    int32_t isOpen = 0;
    // A capture asked for and not yet completed. The engine drops a capture's completion
    // once its scene has been replaced, so leaving the screen must end the share itself.
    bool captureInFlight_ = false;
};
