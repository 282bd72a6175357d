#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/input/events.h"
#include "engine/core/scene/layer.h"
#include "engine/core/scene/sprite.h"

namespace ze {

// A button of two images. It shows its pressed image while a touch that began
// on it stays over it.
class MenuItemImage : public Node {
public:
    using Callback = std::function<void(MenuItemImage*)>;
    [[nodiscard]] static MenuItemImage* create(const std::string& normal, const std::string& pressed, Callback cb);
    [[nodiscard]] bool init(const std::string& normal, const std::string& pressed, Callback cb);

    // Replaces the normal image (the item takes ownership of the sprite).
    void setNormalImage(Sprite* sprite);
    [[nodiscard]] Sprite* normalImage() const { return normal_; }
    [[nodiscard]] Sprite* pressedImage() const { return pressed_; }
    void setEnabled(bool e);
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    void setSelected(bool s);
    [[nodiscard]] bool isSelected() const { return selected_; }
    // Runs the callback (the menu calls it when a press is released over the item).
    void activate();

    [[nodiscard]] std::string describeKind() const override { return "button"; }
    [[nodiscard]] std::string describeFile() const override;

private:
    void showImage();
    Sprite* normal_ = nullptr;
    Sprite* pressed_ = nullptr;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// Holds image buttons and takes the touches that begin on one of them: such a
// touch reaches no other listener. A press acts when released over the button
// on which it began; hidden or disabled buttons take no touch.
class Menu : public Layer {
public:
    // Items are added in the given order with rising local z-order (0, 1, 2, ...).
    [[nodiscard]] static Menu* create(const std::vector<MenuItemImage*>& items);
    [[nodiscard]] bool init(const std::vector<MenuItemImage*>& items);
    void onEnter() override;
    void onExit() override;
    [[nodiscard]] std::string describeKind() const override { return "menu"; }

private:
    [[nodiscard]] MenuItemImage* itemAt(Vec2 worldPoint);
    ListenerId listener_ = 0;
    MenuItemImage* tracked_ = nullptr;
};

}  // namespace ze
