#pragma once
// Thumbnail strips of the makeup and dress-up screens: a vertical scroll view of
// thumbnails stacked from the bottom, opened and closed by scaling, the window showing
// the top of the column; and the tap-versus-scroll rule.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math/geometry.h"

namespace ze {
class Node;
class ParticleSystem;
class ScrollView;
class Sprite;
}  // namespace ze

namespace kit {

// --- choosing an item -------------------------------------------------------------
// The tapped thumbnail's press: down to 0.9 of its layout scale in 0.2 s and back.
void pulseThumb(ze::Node* thumb);
// The sparkle of a chosen item: made stopped at the centre of the screen; it bursts
// where the item goes on (screens::burstSparkle).
ze::ParticleSystem* addChoiceSparkle(ze::Node* screen);

// --- tap versus scroll ----------------------------------------------------------
// A touch is a tap when it ends less than 10 units from where it began, both points in
// the screen's coordinates: exactly 10 is not a tap, 9.99 is. A cancelled touch is
// judged at its last place, like a lifted one.
inline constexpr float kTapSlop = 10;
[[nodiscard]] bool isTap(ze::Vec2 start, ze::Vec2 end);

// --- content points -------------------------------------------------------------
// Which content-offset axes to take off a point in a scroll view's window coordinates.
// The makeup screen takes off x only for its icon strip and y only for its thumbnails;
// the dress-up screen takes off both.
enum class OffsetAxes { X, Y, XY };

// A world (drawing) point converted into the scroll view's window coordinates, minus
// its content offset on the given axes: where the content's children's boxes are. No
// point while the view or an ancestor is squashed to no extent (scale 0): a strip at
// scale 0 takes no tap, and no NaN or infinity ever comes out.
[[nodiscard]] std::optional<ze::Vec2> contentPoint(const ze::ScrollView* view, ze::Vec2 worldPoint,
                                                   OffsetAxes axes = OffsetAxes::XY);

// --- the thumbnail strip --------------------------------------------------------
// The numbers of one activity's strips (not scaled: the panel's scale applies).
struct StripLayout {
    float gap = 0;               // between two thumbnails (makeup 30, dress-up 0)
    float viewWidthFactor = 1;   // view width = factor × the first thumbnail's width
    float contentWidthFactor = 4;  // the column's (inner) width = factor × the first thumbnail's width
    float viewHeight = 600;
    float panelX = 0.5f;  // window x = panelX × the panel image's width − view width / 2
    float panelY = 0;     // window y = panelY × the panel image's height
    ze::Size firstViewSize{130, 600};  // the view size given at creation, before the real one
};

// A plain handle on the nodes of one strip (copyable; owns nothing: the scene graph does).
class ThumbStrip {
public:
    ThumbStrip() = default;

    // Builds a strip in `panel`, in this order: a scroll view of view size
    // layout.firstViewSize added to the panel; for each file in order, a sprite placed at
    // (w / 2, h / 2 + y) in the content and added, y growing by h + gap (w × h the image
    // size; the first file lowest; thumbnails keep scale 1); view size (viewWidthFactor ×
    // first width, viewHeight); inner size, the scrolled column's (contentWidthFactor ×
    // first width, y); vertical; window at (panelX × panel width − view width / 2,
    // panelY × panel height) in the panel's space; content offset at the top
    // (scrollToTop). The strip is left at scale 1: the activity closes it its own way
    // (close(0), or setScale(0)).
    static ThumbStrip build(ze::Node* panel, const std::vector<std::string>& files, const StripLayout& layout);

    [[nodiscard]] ze::ScrollView* view() const { return view_; }
    [[nodiscard]] const std::vector<ze::Sprite*>& thumbs() const { return thumbs_; }
    // The i-th thumbnail, counted from 0 in the order of the files; null past the end.
    [[nodiscard]] ze::Sprite* thumb(size_t i) const;
    [[nodiscard]] size_t size() const { return thumbs_.size(); }

    // Content offset (0, view height − inner height): the window shows the column's top.
    void scrollToTop() const;
    // Opening: after `delay` seconds (none when 0: a lone scale-to), a scale-to of
    // `seconds` to designScaleAvg (read now). Closing: a scale-to of `seconds` to 0.
    // Both are actions of the strip's node (a duration of 0 still acts on the next frame).
    void open(float seconds, float delay = 0) const;
    void close(float seconds) const;

    // True while the strip (or an ancestor) is squashed to no extent: it takes no tap.
    [[nodiscard]] bool isCollapsed() const;
    // True when the world point, in the panel's space, lies on the window rectangle
    // (origin the strip's position, size its view size). This test ignores the strip's
    // scale (the dress-up screen's window test); the thumbnail tests below then refuse a
    // collapsed strip.
    [[nodiscard]] bool windowContains(ze::Vec2 worldPoint) const;
    // contentPoint() of this strip.
    [[nodiscard]] std::optional<ze::Vec2> contentPoint(ze::Vec2 worldPoint, OffsetAxes axes = OffsetAxes::XY) const;
    // Indices (from 0) of every thumbnail whose box contains the content point, in order
    // (the makeup screen handles each); none for a collapsed strip.
    [[nodiscard]] std::vector<size_t> thumbsAt(ze::Vec2 worldPoint, OffsetAxes axes) const;
    // The first such index (the dress-up screen stops there), or none.
    [[nodiscard]] std::optional<size_t> firstThumbAt(ze::Vec2 worldPoint, OffsetAxes axes) const;

private:
    ze::ScrollView* view_ = nullptr;
    std::vector<ze::Sprite*> thumbs_;
};

}  // namespace kit
