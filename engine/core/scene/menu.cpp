/*
 * Turns touches on image buttons into callbacks. While the menu is in a running scene it holds one
 * touch listener, whose handlers share tracked_, the button under the current press. A touch picks
 * its button through itemAt(), moves switch the button between its two images, and a release over
 * it ends in activate(). The menu retains the tracked button from the start of a press until it
 * ends, is cancelled or the menu exits, so each of those paths must release it once.
 */
#include "engine/core/scene/menu.h"

#include <algorithm>

#include "engine/core/app/engine.h"
#include "engine/core/scene/draw_order.h"

namespace ze {

namespace {

// The node and every ancestor are visible.
bool shownOnScreen(const Node* node) {
    for (const Node* n = node; n; n = n->parent())
        if (!n->isVisible()) return false;
    return true;
}

// An image sprite placed over the whole item, lower-left corner at the item's origin.
void placeImage(Sprite* sprite) {
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(0, 0);
}

}  // namespace

// --- MenuItemImage -----------------------------------------------------------

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& pressed, Callback cb) {
    return createAutoreleased<MenuItemImage>(normal, pressed, std::move(cb));
}

bool MenuItemImage::init(const std::string& normal, const std::string& pressed, Callback cb) {
    if (!Node::init()) return false;
    callback_ = std::move(cb);
    pressed_ = Sprite::create(pressed);
    if (pressed_) {
        // Both images share the item's origin, so swapping them does not shift the button.
        placeImage(pressed_);
        Node::addChild(pressed_, 0);
    }
    setNormalImage(Sprite::create(normal));
    return true;
}

void MenuItemImage::setNormalImage(Sprite* sprite) {
    // Setting the same sprite again must stop here: going on would remove it from the item and
    // then use the pointer after its release.
    if (sprite == normal_) return;
    if (normal_) removeChild(normal_);
    normal_ = sprite;
    if (normal_) {
        placeImage(normal_);
        Node::addChild(normal_, 0);
        // The touch area follows the normal image alone; a larger pressed image does not widen it.
        setContentSize(normal_->contentSize());
    }
    showImage();
}

void MenuItemImage::setEnabled(bool e) {
    enabled_ = e;
    // A button disabled in mid-press drops its pressed look, and enabling it again does not bring
    // that back.
    if (!enabled_) setSelected(false);
}

void MenuItemImage::setSelected(bool s) {
    selected_ = s;
    showImage();
}

void MenuItemImage::showImage() {
    // Without a pressed image the normal one stays visible even while the item is selected.
    const bool showPressed = selected_ && pressed_;
    if (normal_) normal_->setVisible(!showPressed);
    if (pressed_) pressed_->setVisible(showPressed);
}

void MenuItemImage::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may remove this item (and with it the callback): keep both alive.
    RefPtr<MenuItemImage> keep(this);
    Callback cb = callback_;
    cb(this);
}

std::string MenuItemImage::describeFile() const { return normal_ ? normal_->file() : std::string{}; }

// --- Menu ----------------------------------------------------------------------

Menu* Menu::create(const std::vector<MenuItemImage*>& items) { return createAutoreleased<Menu>(items); }

bool Menu::init(const std::vector<MenuItemImage*>& items) {
    if (!Layer::init()) return false;
    setPosition(0, 0);
    int z = 0;
    // Null entries are skipped and use up no z-order: {a, null, b} gives a 0 and b 1.
    for (MenuItemImage* item : items)
        if (item) addChild(item, z++);
    return true;
}

// Of the usable items under the point, the one drawn last: it is seen on top.
MenuItemImage* Menu::itemAt(Vec2 worldPoint) {
    // boundingBox() is in the parent's space, which for an item is the menu's, so the point is
    // brought there once.
    const Vec2 p = convertToNodeSpace(worldPoint);
    MenuItemImage* top = nullptr;
    DrawRank topRank;
    uint64_t next = 0;
    rankSubtree(*this, next, [&](Node& node, DrawRank rank) {
        // Only direct children count, not the sprites inside them. topRank means something only
        // once top is set, hence the test of top first.
        if (node.parent() != this || (top && drawnBefore(rank, topRank))) return;
        auto* item = dynamic_cast<MenuItemImage*>(&node);
        if (item && item->isVisible() && item->isEnabled() && item->boundingBox().containsPoint(p)) {
            top = item;
            topRank = rank;
        }
    });
    return top;
}

void Menu::onEnter() {
    Layer::onEnter();
    TouchOneByOneHandlers h;
    h.began = [this](Touch& t) {
        // A second finger is refused while a press is tracked. Returning false leaves the touch
        // unclaimed.
        if (tracked_ || !shownOnScreen(this)) return false;
        MenuItemImage* item = itemAt(t.location());
        if (!item) return false;
        // Held until the press ends, so a press whose button is removed meanwhile stays safe.
        item->retain();
        tracked_ = item;
        item->setSelected(true);
        return true;
    };
    // A press that lost its button (removed, hidden, disabled) is simply forgotten.
    auto trackedUsable = [this] {
        return tracked_ && tracked_->parent() == this && tracked_->isRunning() && tracked_->isEnabled() &&
               shownOnScreen(tracked_);
    };
    h.moved = [this, trackedUsable](Touch& t) {
        if (!tracked_) return;
        // Sliding off the button shows the normal image and sliding back shows the pressed one
        // again; the press itself goes on.
        tracked_->setSelected(trackedUsable() &&
                              tracked_->boundingBox().containsPoint(convertToNodeSpace(t.location())));
    };
    h.ended = [this, trackedUsable](Touch& t) {
        if (!tracked_) return;
        // Decided before tracked_ is cleared, because trackedUsable() reads it.
        const bool over =
            trackedUsable() && tracked_->boundingBox().containsPoint(convertToNodeSpace(t.location()));
        MenuItemImage* item = tracked_;
        // Cleared before the callback runs, so an onExit() caused by the callback finds no press
        // and does not release the item a second time. From here the handler works on the local
        // pointer.
        tracked_ = nullptr;
        item->setSelected(false);
        if (over) item->activate();
        item->release();
    };
    h.cancelled = [this](Touch&) {
        if (!tracked_) return;
        MenuItemImage* item = tracked_;
        tracked_ = nullptr;
        item->setSelected(false);
        item->release();
    };
    listener_ = Engine::get().director().eventDispatcher().addTouchOneByOne(this, std::move(h), true);
}

void Menu::onExit() {
    Engine::get().director().eventDispatcher().removeListener(listener_);
    listener_ = 0;
    // The listener is gone, so no end or cancel will arrive for this press; the reference taken at
    // its start is given back here.
    if (tracked_) {
        tracked_->setSelected(false);
        tracked_->release();
        tracked_ = nullptr;
    }
    Layer::onExit();
}

}  // namespace ze
