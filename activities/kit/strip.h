#pragma once
// Thumbnail strips of the makeup and dress-up screens: a vertical scroll view of
// thumbnails stacked from the bottom, opened and closed by scaling, the window showing
// the top of the column; the strip view under every strip, which comes to rest on whole
// items and marks the ends beyond which more lies; and the tap-versus-scroll rule.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/base/ref.h"
#include "engine/core/math/geometry.h"
#include "engine/core/scene/scroll_view.h"
#include "screens/screen_helpers.h"

namespace ze {
class DrawList;
class Node;
class ParticleSystem;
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
// The rule every screen with a scrolling list shares (screens/screen_helpers.h).
using screens::isTap;
using screens::kTapSlop;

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

// --- the strip view: whole items and more-this-way marks -----------------------------
// One end of a strip view's window along its axis: Low is the left end (horizontal) or
// the bottom end (vertical), towards the content's origin; High the right or top end.
enum class StripEnd { Low, High };

// The more-this-way marks of a strip view: one picture, drawn pointing right at the High
// end of a horizontal strip and flipped at its Low end, turned to point up at the High
// end of a vertical strip and down at its Low end; and each end's box in the window's own
// space (not scrolled, so it stays put while the content moves), where the mark is drawn
// and where it takes a tap. Boxes at least 60 units across: a mark is a button.
struct StripMarks {
    std::string file = "LevelDone_next.png";
    ze::Rect low, high;
};

// A scroll view that scrolls along one axis (x when horizontal, else y) and
//  - comes to rest on whole items: when a drag has come to rest (the finger lifted or
//    taken away, the fling's inertia over) it glides to the nearest offset at which no
//    visible child of the content crosses an edge of the window;
//  - draws a mark at each end of its window beyond which more content lies, and only
//    while it does; a tapped mark slides the content one screenful that way;
//  - can peek: glide towards the end with more and back, to show that it moves.
// The marks are drawn by the view itself, after its clipped content and outside the clip:
// they add no node to the tree. Every glide here is the scroll view's scrollTo, so a
// finger on the window stops it where it is; the view's own drag then ends in a settle.
class StripView : public ze::ScrollView {
public:
    static constexpr float kSettleSeconds = 0.25f;
    static constexpr float kSlideSeconds = 0.4f;

    [[nodiscard]] static StripView* create(ze::Size viewSize);
    [[nodiscard]] bool init() override;

    // The window's start along the axis, in content units (0 at the content's Low end),
    // and the farthest it goes (0 when the content fits the window).
    [[nodiscard]] float windowStart() const;
    [[nodiscard]] float lastStart() const;
    // True when no visible child crosses an edge of the window (by half a unit or more).
    [[nodiscard]] bool showsWholeItems() const;
    // Glides (kSettleSeconds) to the nearest offset at which it shows whole items. Does
    // nothing while it is not at rest (a finger, the inertia or a glide moves it), when it
    // already shows whole items, or when no offset would.
    void settle();
    // True when the window can go that way and an item (a visible child of the content)
    // lies, wholly or partly, beyond that end of it.
    [[nodiscard]] bool hasMore(StripEnd end) const;
    // One screenful that way: glides (kSlideSeconds) to the farthest offset showing whole
    // items at most one window length away (the item cut at that edge, or the first one
    // past it, is then shown whole: none is skipped). False when nothing more lies that way.
    bool slide(StripEnd end);
    // Glides `distance` towards the end with more (High when both have), to the nearest
    // offset showing whole items there, then back to where it was: half of `seconds` each
    // way. False (and no motion) when nothing lies beyond either end.
    bool peek(float distance, float seconds);
    // True while a peek's glide runs: from peek() until it is back, stopped, or a settle
    // or a slide is asked for.
    [[nodiscard]] bool isPeeking() const { return peeking_ && isScrollingTo(); }

    void setMarks(StripMarks marks);
    // True when the marks are set and that end has more beyond it.
    [[nodiscard]] bool markShown(StripEnd end) const;
    // The end whose shown mark's box holds the world point; none while the view (or an
    // ancestor) is squashed to no extent.
    [[nodiscard]] std::optional<StripEnd> markAt(ze::Vec2 worldPoint) const;
    // A tap on the marks: slides that way when the point lies on a shown mark.
    // True when it did (the tap then belongs to the mark).
    bool tapMarks(ze::Vec2 worldPoint);

    void visit(ze::DrawList& out, const ze::Affine& parentWorld, uint8_t parentOpacity) override;

private:
    [[nodiscard]] bool horizontal() const;
    [[nodiscard]] float windowLength() const;
    [[nodiscard]] ze::Vec2 offsetAt(float start) const;
    [[nodiscard]] std::vector<float> wholeStops() const;
    [[nodiscard]] bool wholeAt(float start) const;
    [[nodiscard]] std::optional<float> nearestWhole(float start) const;

    bool peeking_ = false;
    std::optional<StripMarks> marks_;
    ze::RefPtr<ze::Sprite> lowMark_, highMark_;  // drawing only: never in the tree
};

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
    // The more-this-way marks: squares of this side, centred over the window, `markGap`
    // above its top and below its bottom.
    float markSize = 60;
    float markGap = 2;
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
    // (scrollToTop). The view is a StripView, its marks placed by markSize and markGap.
    // The strip is left at scale 1: the activity closes it its own way (close(0), or
    // setScale(0)).
    static ThumbStrip build(ze::Node* panel, const std::vector<std::string>& files, const StripLayout& layout);

    [[nodiscard]] StripView* view() const { return view_; }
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
    StripView* view_ = nullptr;
    std::vector<ze::Sprite*> thumbs_;
};

}  // namespace kit
