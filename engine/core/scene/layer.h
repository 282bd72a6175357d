#pragma once
#include <string>

#include "engine/core/input/events.h"
#include "engine/core/scene/node.h"

namespace ze {

// A full-screen container whose position places its lower-left corner.
// Screens derive from it and name themselves through screenName().
class Layer : public Node {
public:
    [[nodiscard]] static Layer* create();
    [[nodiscard]] bool init() override;

    // The layer's own keyboard delivery: when on, key releases reach onKeyReleased().
    // Listeners registered explicitly through the dispatcher are not affected.
    void setKeyboardEnabled(bool enabled);
    [[nodiscard]] bool isKeyboardEnabled() const { return keyboardListener_ != 0; }
    virtual void onKeyReleased(KeyCode key) { (void)key; }

    // Class name of a screen layer ("" for a plain layer); used by traces and dumps.
    [[nodiscard]] virtual std::string screenName() const { return {}; }
    [[nodiscard]] std::string describeKind() const override;
    void onExit() override;

private:
    ListenerId keyboardListener_ = 0;
};

// The root of a screen. Its anchor is its top centre (0.5, 1.0), so a vertical
// scale keeps the top edge in place.
class Scene : public Node {
public:
    [[nodiscard]] static Scene* create();
    [[nodiscard]] bool init() override;
    [[nodiscard]] std::string describeKind() const override { return "scene"; }
    // The screen name of the first screen layer among the children, or "Scene".
    [[nodiscard]] std::string screenName() const;
};

}  // namespace ze
