/*
 * Runs a scroll strip that settles where its window cuts no item, and builds a vertical column of
 * thumbnails on it. Positions along the strip are reduced to one number, the window start: the
 * negated content offset, from 0 to lastStart() within the content. settle(), slide() and peek()
 * pick a whole stop in that measure, and offsetAt() turns it back into an offset to scroll to.
 * Touches go the other way, from world space into the view or its content, and find nothing while
 * the strip is shrunk to zero.
 */
#include "activities/kit/strip.h"

#include <algorithm>
#include <cmath>
#include <utility>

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
    // A strip shrunk to scale 0 has determinant 0. The finite test is needed besides, since a NaN
    // would get past the size comparison.
    if (!std::isfinite(det) || std::fabs(det) < 1e-12f) return std::nullopt;
    return world.inverse();
}

bool finite(ze::Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// An item crosses an edge when the edge lies inside it by more than this.
constexpr float kEdgeSlack = 0.5f;

// An item from 100 to 200 is cut by an edge at 101 but not by one at 100.3, so small rounding
// errors at a border do not count.
bool crosses(float lo, float hi, float edge) { return lo + kEdgeSlack < edge && edge < hi - kEdgeSlack; }

}  // namespace

void pulseThumb(ze::Node* thumb) {
    if (thumb == nullptr) return;
    const float sx = designScaleX(), sy = designScaleY();
    // The end scale is fixed, not read from the thumbnail, so a pulse begun while another is
    // running does not take a half-shrunk size for the full one.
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

std::optional<ze::Vec2> contentPoint(const ze::ScrollView* view, ze::Vec2 worldPoint, OffsetAxes axes) {
    const auto toView = worldToNode(view);
    if (!toView) return std::nullopt;
    ze::Vec2 p = toView->apply(worldPoint);
    const ze::Vec2 offset = view->contentOffset();
    // OffsetAxes::X corrects x alone, OffsetAxes::Y corrects y alone, and any other value both.
    // With a content offset of −300 in y, a view point at y 50 lies at 350 in the content.
    if (axes != OffsetAxes::Y) p.x -= offset.x;
    if (axes != OffsetAxes::X) p.y -= offset.y;
    if (!finite(p)) return std::nullopt;
    return p;
}

// --- StripView ----------------------------------------------------------------------

StripView* StripView::create(ze::Size viewSize) {
    StripView* view = ze::createAutoreleased<StripView>();
    if (view != nullptr) view->setViewSize(viewSize);
    return view;
}

bool StripView::init() {
    if (!ze::ScrollView::init()) return false;
    setOnRest([this] { settle(); });
    return true;
}

bool StripView::horizontal() const { return direction() == Direction::Horizontal; }

float StripView::windowLength() const { return horizontal() ? viewSize().width : viewSize().height; }

float StripView::windowStart() const { return horizontal() ? -contentOffset().x : -contentOffset().y; }

// Content of 900 in a window of 400 gives 500. Shorter content gives 0, never a negative number,
// which keeps the clamps to [0, lastStart()] valid.
float StripView::lastStart() const {
    const float length = horizontal() ? innerSize().width : innerSize().height;
    return std::max(length - windowLength(), 0.0f);
}

ze::Vec2 StripView::offsetAt(float start) const {
    const ze::Vec2 now = contentOffset();
    return horizontal() ? ze::Vec2{-start, now.y} : ze::Vec2{now.x, -start};
}

// Both window edges are tested against the visible items. An item longer than the window is cut at
// one edge or the other wherever it shows, so some strips have no whole position there.
bool StripView::wholeAt(float start) const {
    const float window = windowLength();
    for (const ze::Node* item : container()->children()) {
        if (!item->isVisible()) continue;
        const ze::Rect box = item->boundingBox();
        const float lo = horizontal() ? box.minX() : box.minY();
        const float hi = horizontal() ? box.maxX() : box.maxY();
        if (crosses(lo, hi, start) || crosses(lo, hi, start + window)) return false;
    }
    return true;
}

// The ends of the stretches of window starts that show whole items: each is a content
// end or puts an item's edge on an edge of the window. Sorted, within [0, lastStart()].
std::vector<float> StripView::wholeStops() const {
    const float window = windowLength();
    const float last = lastStart();
    std::vector<float> stops{0, last};
    for (const ze::Node* item : container()->children()) {
        if (!item->isVisible()) continue;
        const ze::Rect box = item->boundingBox();
        // Each item edge is tried on the low and on the high edge of the window. With a window of
        // 250, an item from 200 to 300 proposes the starts 200, −50, 300 and 50.
        for (float edge : {horizontal() ? box.minX() : box.minY(), horizontal() ? box.maxX() : box.maxY()}) {
            stops.push_back(edge);
            stops.push_back(edge - window);
        }
    }
    std::vector<float> whole;
    for (float stop : stops) {
        // Clamping can undo the alignment, so each stop is tested again: −50 becomes 0, where the
        // window's far edge at 250 cuts that same item, and the stop is dropped.
        const float start = std::clamp(stop, 0.0f, last);
        if (wholeAt(start)) whole.push_back(start);
    }
    std::sort(whole.begin(), whole.end());
    whole.erase(std::unique(whole.begin(), whole.end()), whole.end());
    return whole;
}

// The stops come sorted and only a strictly nearer one replaces the best, so the lower wins a tie.
// The result is empty when no position is whole.
std::optional<float> StripView::nearestWhole(float start) const {
    start = std::clamp(start, 0.0f, lastStart());
    if (wholeAt(start)) return start;
    std::optional<float> best;
    for (float stop : wholeStops())
        if (!best || std::fabs(stop - start) < std::fabs(*best - start)) best = stop;
    return best;
}

bool StripView::showsWholeItems() const { return wholeAt(windowStart()); }

void StripView::settle() {
    // A strip already showing whole items starts no new scroll, so coming to rest after a settle
    // does not set off another.
    if (!isAtRest() || showsWholeItems()) return;
    peeking_ = false;
    if (const auto start = nearestWhole(windowStart())) scrollTo(offsetAt(*start), kSettleSeconds);
}

bool StripView::hasMore(StripEnd end) const {
    const float start = windowStart();
    const float stop = start + windowLength();
    // The window can go that way...
    if (end == StripEnd::Low ? start <= kEdgeSlack : start >= lastStart() - kEdgeSlack) return false;
    // ...and an item lies there.
    for (const ze::Node* item : container()->children()) {
        if (!item->isVisible()) continue;
        const ze::Rect box = item->boundingBox();
        if (end == StripEnd::Low && (horizontal() ? box.minX() : box.minY()) < start - kEdgeSlack) return true;
        if (end == StripEnd::High && (horizontal() ? box.maxX() : box.maxY()) > stop + kEdgeSlack) return true;
    }
    return false;
}

bool StripView::slide(StripEnd end) {
    if (!hasMore(end)) return false;
    peeking_ = false;
    const float from = windowStart();
    const bool high = end == StripEnd::High;
    // One press moves at most a window's length if a whole stop allows it. With items 0–200,
    // 200–300, 300–500 and 500–700 and a window of 300, a press from 0 reaches for 300; that would
    // cut the last item, so the strip goes to 200 instead.
    const float reach = std::clamp(from + (high ? windowLength() : -windowLength()), 0.0f, lastStart());
    std::optional<float> target;
    if (wholeAt(reach)) {
        target = reach;
    } else {
        const std::vector<float> stops = wholeStops();
        auto beyond = [&](float stop) { return high ? stop > from + kEdgeSlack : stop < from - kEdgeSlack; };
        auto within = [&](float stop) { return high ? stop <= reach : stop >= reach; };
        // The farthest whole stop past here and within reach; failing that, the nearest past here.
        for (float stop : stops)
            if (beyond(stop) && within(stop) && (!target || std::fabs(stop - from) > std::fabs(*target - from)))
                target = stop;
        if (!target)
            for (float stop : stops)
                if (beyond(stop) && (!target || std::fabs(stop - from) < std::fabs(*target - from))) target = stop;
    }
    scrollTo(offsetAt(target.value_or(reach)), kSlideSeconds);
    return true;
}

bool StripView::peek(float distance, float seconds) {
    const bool high = hasMore(StripEnd::High);
    if (!high && !hasMore(StripEnd::Low)) return false;
    const ze::Vec2 home = contentOffset();
    const float from = windowStart();
    // The distance is a wish, rounded to a whole stop. With stops at 0 and 200, a peek of 120 from
    // 0 goes to 200, while one of 80 stays at 0.
    const float there = nearestWhole(from + (high ? distance : -distance)).value_or(from);
    const float half = seconds / 2;
    peeking_ = true;
    // The way back leads to the offset saved before the peek, whole or not, and peeking_ is
    // cleared only when that second scroll ends.
    scrollTo(offsetAt(there), half, [this, home, half] { scrollTo(home, half, [this] { peeking_ = false; }); });
    return true;
}

void StripView::setMarks(StripMarks marks) {
    const bool across = horizontal();
    auto make = [&](const ze::Rect& box, bool high) {
        ze::Sprite* mark = ze::Sprite::create(marks.file);
        if (mark == nullptr) return ze::RefPtr<ze::Sprite>();
        const ze::Size picture = mark->contentSize();
        mark->setPosition(box.midX(), box.midY());
        if (across) {
            mark->setFlippedX(!high);
            if (picture.width > 0 && picture.height > 0)
                mark->setScale(box.size.width / picture.width, box.size.height / picture.height);
        } else {
            // Turned a quarter: the picture's width runs up the box.
            mark->setRotation(high ? -90.0f : 90.0f);
            if (picture.width > 0 && picture.height > 0)
                mark->setScale(box.size.height / picture.width, box.size.width / picture.height);
        }
        // The marks are not added as children, so these references are what keep them alive until
        // visit() draws them.
        return ze::RefPtr<ze::Sprite>(mark);
    };
    lowMark_ = make(marks.low, false);
    highMark_ = make(marks.high, true);
    // Moved last, because make() still reads the file name from marks.
    marks_ = std::move(marks);
}

bool StripView::markShown(StripEnd end) const { return marks_.has_value() && hasMore(end); }

std::optional<StripEnd> StripView::markAt(ze::Vec2 worldPoint) const {
    if (!marks_) return std::nullopt;
    const auto toView = worldToNode(this);
    if (!toView) return std::nullopt;
    const ze::Vec2 p = toView->apply(worldPoint);
    if (markShown(StripEnd::Low) && marks_->low.containsPoint(p)) return StripEnd::Low;
    if (markShown(StripEnd::High) && marks_->high.containsPoint(p)) return StripEnd::High;
    return std::nullopt;
}

bool StripView::tapMarks(ze::Vec2 worldPoint) {
    const auto end = markAt(worldPoint);
    return end && slide(*end);
}

void StripView::visit(ze::DrawList& out, const ze::Affine& parentWorld, uint8_t parentOpacity) {
    ze::ScrollView::visit(out, parentWorld, parentOpacity);
    if (!isVisible() || !marks_) return;
    const ze::Affine world = parentWorld * nodeToParentTransform();
    if (std::fabs(world.a * world.d - world.b * world.c) < 1e-12f) return;  // a shut strip shows none
    // Being no children, the marks need their opacity worked out here: 200 under a parent at 128
    // passes on 200 · 128 / 255 = 100.
    const uint8_t passed = cascadesOpacity() ? static_cast<uint8_t>(opacity() * parentOpacity / 255) : 255;
    if (lowMark_ && hasMore(StripEnd::Low)) lowMark_->visit(out, world, passed);
    if (highMark_ && hasMore(StripEnd::High)) highMark_->visit(out, world, passed);
}

// --- ThumbStrip -------------------------------------------------------------------

ThumbStrip ThumbStrip::build(ze::Node* panel, const std::vector<std::string>& files, const StripLayout& layout) {
    ThumbStrip strip;
    if (panel == nullptr) return strip;
    StripView* view = StripView::create(layout.firstViewSize);
    if (view == nullptr) return strip;
    panel->addChild(view);
    strip.view_ = view;

    // The column grows upwards from the first file at the bottom. Three pictures 100 high with a
    // gap of 10 are centred at 50, 160 and 270, and y ends at 330, the last gap included. A
    // picture that fails takes no room and no index.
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
    // The first thumbnail sets the width for all. The final size must be in place before the
    // position, the marks and scrollToTop(), which all read it.
    view->setViewSize({layout.viewWidthFactor * firstWidth, layout.viewHeight});
    view->setInnerSize({layout.contentWidthFactor * firstWidth, y});
    view->setDirection(ze::ScrollView::Direction::Vertical);
    const ze::Size panelImage = panel->contentSize();
    view->setPosition(layout.panelX * panelImage.width - 0.5f * view->viewSize().width,
                      layout.panelY * panelImage.height);
    const ze::Size window = view->viewSize();
    const float markX = 0.5f * (window.width - layout.markSize);
    StripMarks marks;
    // Both marks lie outside the window: with a height of 600, a size of 40 and a gap of 10, the
    // low one starts at −50 and the high one at 610.
    marks.low = {markX, -layout.markGap - layout.markSize, layout.markSize, layout.markSize};
    marks.high = {markX, window.height + layout.markGap, layout.markSize, layout.markSize};
    view->setMarks(std::move(marks));
    strip.scrollToTop();
    return strip;
}

ze::Sprite* ThumbStrip::thumb(size_t i) const { return i < thumbs_.size() ? thumbs_[i] : nullptr; }

void ThumbStrip::scrollToTop() const {
    if (view_ == nullptr) return;
    // A window of 600 over content of 1000 gives −400, the last window start. Content of 330 gives
    // +270, which lifts a short column to the top of the window.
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

// Also true when there is no view at all, or when an ancestor is shrunk to zero.
bool ThumbStrip::isCollapsed() const { return !worldToNode(view_).has_value(); }

bool ThumbStrip::windowContains(ze::Vec2 worldPoint) const {
    if (view_ == nullptr) return false;
    const auto toPanel = worldToNode(view_->parent());
    if (!toPanel) return false;
    const ze::Vec2 p = toPanel->apply(worldPoint);
    const ze::Size size = view_->viewSize();
    const ze::Vec2 origin = view_->position();
    // Tested in the parent's space with the unscaled view size, so the answer does not change
    // while the strip itself opens or closes.
    return ze::Rect(origin.x, origin.y, size.width, size.height).containsPoint(p);
}

std::optional<ze::Vec2> ThumbStrip::contentPoint(ze::Vec2 worldPoint, OffsetAxes axes) const {
    return kit::contentPoint(view_, worldPoint, axes);
}

std::vector<size_t> ThumbStrip::thumbsAt(ze::Vec2 worldPoint, OffsetAxes axes) const {
    std::vector<size_t> found;
    const auto r = contentPoint(worldPoint, axes);
    if (!r) return found;
    // The window is not consulted: a thumbnail scrolled out of sight still matches, so a caller
    // that wants visible ones must ask windowContains() too.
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
