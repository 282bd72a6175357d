/*
 * Sets up layers and scenes at the director's design size, so the engine's director must have that
 * size before either is initialised. A layer also ties its keyboard switch to a listener in the
 * event dispatcher, and a scene borrows its screen name from its layers.
 */
#include "engine/core/scene/layer.h"

#include "engine/core/app/engine.h"

namespace ze {

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorForPosition(true);
    setContentSize(Engine::get().director().designSize());
    return true;
}

void Layer::setKeyboardEnabled(bool enabled) {
    EventDispatcher& dispatcher = Engine::get().director().eventDispatcher();
    // An id of 0 means no listener, so switching on twice adds only one.
    if (enabled && keyboardListener_ == 0) {
        KeyHandlers handlers;
        // The handler keeps a bare this, so the listener must not outlive the layer; onExit
        // removes it.
        handlers.released = [this](KeyCode key) { onKeyReleased(key); };
        keyboardListener_ = dispatcher.addKeyboard(this, std::move(handlers));
    } else if (!enabled && keyboardListener_ != 0) {
        dispatcher.removeListener(keyboardListener_);
        keyboardListener_ = 0;
    }
}

std::string Layer::describeKind() const {
    const std::string screen = screenName();
    return screen.empty() ? "layer" : "layer " + screen;
}

void Layer::onExit() {
    // The layer's own key delivery ends with its time on stage.
    setKeyboardEnabled(false);
    Node::onExit();
}

Scene* Scene::create() { return createAutoreleased<Scene>(); }

bool Scene::init() {
    if (!Node::init()) return false;
    const Size design = Engine::get().director().designSize();
    setContentSize(design);
    setAnchorPoint({0.5f, 1.0f});
    // Lower-left corner at the origin at scale 1; a vertical scale keeps the top edge.
    setPosition(design.width / 2, design.height);
    return true;
}

// The first direct child layer with a name decides; layers without one are passed over.
std::string Scene::screenName() const {
    for (const Node* child : children()) {
        if (const auto* layer = dynamic_cast<const Layer*>(child)) {
            std::string name = layer->screenName();
            if (!name.empty()) return name;
        }
    }
    return "Scene";
}

}  // namespace ze
