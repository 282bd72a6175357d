#include "activities/kit/strip.h"

#include <cmath>

#include "engine/core/action/action.h"
#include "engine/core/scene/particles.h"
#include "engine/core/scene/scroll_view.h"
#include "engine/core/scene/sprite.h"
#include "screens/screen_helpers.h"
#include "state/state.h"

namespace kit {
namespace {

// The world transform's inverse, or nothing while the node is squashed to (almost) no
// extent: the inverse would be meaningless (or infinite) there.
std::optional<ze::Affine> worldToNode(const ze::Node* node) {
    if (node == nullptr) return std::nullopt;
    const ze::Affine world = node->nodeToWorldTransform();
    const float det = world.a * world.d - world.b * world.c;
    if (!std::isfinite(det) || std::fabs(det) < 1e-12f) return std::nullopt;
    return world.inverse();
}

bool finite(ze::Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

void pulseThumb(ze::Node* thumb) {
    if (thumb == nullptr) return;
    const float sx = designScaleX(), sy = designScaleY();
    thumb->runAction(ze::act::seq(ze::act::scaleTo(0.2f, 0.9f * sx, 0.9f * sy), ze::act::scaleTo(0.2f, sx, sy)));
}

ze::ParticleSystem* addChoiceSparkle(ze::Node* screen) {
    ze::ParticleSystem* sparkle = ze::ParticleSystem::create("New_Event_Complete.plist");
    if (sparkle == nullptr) return nullptr;
    screen->addChild(sparkle);
    sparkle->setPosition(screens::designPoint(384, 512));
    sparkle->setScale(designScaleAvg());
    sparkle->stopSystem();
    return sparkle;
}

bool isTap(ze::Vec2 start, ze::Vec2 end) { return start.distance(end) < kTapSlop; }

std::optional<ze::Vec2> contentPoint(const ze::ScrollView* view, ze::Vec2 worldPoint, OffsetAxes axes) {
    const auto toView = worldToNode(view);
    if (!toView) return std::nullopt;
    ze::Vec2 p = toView->apply(worldPoint);
    const ze::Vec2 offset = view->contentOffset();
    if (axes != OffsetAxes::Y) p.x -= offset.x;
    if (axes != OffsetAxes::X) p.y -= offset.y;
    if (!finite(p)) return std::nullopt;
    return p;
}

ThumbStrip ThumbStrip::build(ze::Node* panel, const std::vector<std::string>& files, const StripLayout& layout) {
    ThumbStrip strip;
    if (panel == nullptr) return strip;
    ze::ScrollView* view = ze::ScrollView::create(layout.firstViewSize);
    if (view == nullptr) return strip;
    panel->addChild(view);
    strip.view_ = view;

    float y = 0;
    for (const std::string& file : files) {
        ze::Sprite* thumb = ze::Sprite::create(file);
        if (thumb == nullptr) continue;
        const ze::Size size = thumb->contentSize();
        thumb->setPosition(size.width / 2, size.height / 2 + y);
        view->addChild(thumb);
        strip.thumbs_.push_back(thumb);
        y += size.height + layout.gap;
    }

    const float firstWidth = strip.thumbs_.empty() ? 0 : strip.thumbs_.front()->contentSize().width;
    view->setViewSize({layout.viewWidthFactor * firstWidth, layout.viewHeight});
    view->setInnerSize({layout.contentWidthFactor * firstWidth, y});
    view->setDirection(ze::ScrollView::Direction::Vertical);
    const ze::Size panelImage = panel->contentSize();
    view->setPosition(layout.panelX * panelImage.width - 0.5f * view->viewSize().width,
                      layout.panelY * panelImage.height);
    strip.scrollToTop();
    return strip;
}

ze::Sprite* ThumbStrip::thumb(size_t i) const { return i < thumbs_.size() ? thumbs_[i] : nullptr; }

void ThumbStrip::scrollToTop() const {
    if (view_ == nullptr) return;
    view_->setContentOffset({0, view_->viewSize().height - view_->innerSize().height});
}

void ThumbStrip::open(float seconds, float delay) const {
    if (view_ == nullptr) return;
    const float scale = designScaleAvg();
    if (delay > 0)
        view_->runAction(ze::act::seq(ze::act::delay(delay), ze::act::scaleTo(seconds, scale)));
    else
        view_->runAction(ze::act::scaleTo(seconds, scale));
}

void ThumbStrip::close(float seconds) const {
    if (view_ != nullptr) view_->runAction(ze::act::scaleTo(seconds, 0));
}

bool ThumbStrip::isCollapsed() const { return !worldToNode(view_).has_value(); }

bool ThumbStrip::windowContains(ze::Vec2 worldPoint) const {
    if (view_ == nullptr) return false;
    const auto toPanel = worldToNode(view_->parent());
    if (!toPanel) return false;
    const ze::Vec2 p = toPanel->apply(worldPoint);
    const ze::Size size = view_->viewSize();
    const ze::Vec2 origin = view_->position();
    return ze::Rect(origin.x, origin.y, size.width, size.height).containsPoint(p);
}

std::optional<ze::Vec2> ThumbStrip::contentPoint(ze::Vec2 worldPoint, OffsetAxes axes) const {
    return kit::contentPoint(view_, worldPoint, axes);
}

std::vector<size_t> ThumbStrip::thumbsAt(ze::Vec2 worldPoint, OffsetAxes axes) const {
    std::vector<size_t> found;
    const auto r = contentPoint(worldPoint, axes);
    if (!r) return found;
    for (size_t i = 0; i < thumbs_.size(); ++i)
        if (thumbs_[i]->boundingBox().containsPoint(*r)) found.push_back(i);
    return found;
}

std::optional<size_t> ThumbStrip::firstThumbAt(ze::Vec2 worldPoint, OffsetAxes axes) const {
    const auto r = contentPoint(worldPoint, axes);
    if (!r) return std::nullopt;
    for (size_t i = 0; i < thumbs_.size(); ++i)
        if (thumbs_[i]->boundingBox().containsPoint(*r)) return i;
    return std::nullopt;
}

}  // namespace kit
