#pragma once
// Tool pages of the two spas: pages side by side in a holder that
// slides one page width per turn, a next and a previous arrow (opacity 255 active, 150
// refused), the arrow's press pulse, and the marking of which page's tools are
// pickable (the screens' layer_opacity).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math/geometry.h"

namespace ze {
class Node;
}

namespace kit {

inline constexpr uint8_t kArrowActive = 255;
inline constexpr uint8_t kArrowRefused = 150;
// The holder's slide per turn.
inline constexpr float kPageSlideSeconds = 0.5f;

// The press pulse of an arrow: scale-to 0.2 s to designScaleAvg × 0.9, then scale-to
// 0.2 s back to designScaleAvg (read when the pulse starts).
void arrowPulse(ze::Node* arrow);

// Holds plain pointers into the scene graph; the reset hook is the activity's. Make it a
// member of the screen, so it lives exactly as long as the nodes it points to.
class ToolPages {
public:
    ToolPages() = default;
    // holder: the parent of the pages; each turn it moves by pageWidth (not scaled) in
    // 0.5 s, to (its x ∓ pageWidth, 0).
    ToolPages(ze::Node* holder, ze::Node* nextArrow, ze::Node* prevArrow, float pageWidth = 768);

    // Appends a page (index 0, 1, ...) and the tools that lie on it.
    void addPage(std::vector<ze::Node*> tools);
    // Runs at step 2 of every turn, right after the index changed: the activity's resetView().
    void setOnTurn(std::function<void()> resetView);

    // The set-up's first look: page 0 shown, previous arrow 150, next arrow 255 (150 when
    // there is only one page), page 0's tools 255 and all others 254. Does not move the holder.
    void showFirstPage();

    // The arrow step of touch began (point in the arrows' parent space):
    //   next:  if the next arrow's box contains the point, the holder runs no action and
    //          the next arrow's opacity is exactly 255: index + 1; resetView; previous
    //          arrow 255; pulse of the next arrow; holder moves 0.5 s to (x − width, 0);
    //          next arrow 150 if the index is now the last; markShownPage().
    //   else previous: the mirror (index − 1, next arrow 255, pulse of the previous arrow,
    //          x + width, previous arrow 150 at index 0).
    // Returns +1 or −1 for a turn, 0 when nothing turned (the tool part runs in any case).
    int touchBegan(ze::Vec2 point);
    // The turns themselves, without the box test (still refused while the holder slides,
    // at the ends, or when the arrow is not at 255). True when the page turned.
    bool turnNext();
    bool turnPrevious();

    // layer_opacity(): every tool of every page to 254, then the shown page's tools to 255.
    void markShownPage() const;

    [[nodiscard]] int index() const { return index_; }
    [[nodiscard]] int pageCount() const { return static_cast<int>(pages_.size()); }
    // True while the holder runs an action (its slide): both arrows refuse presses.
    [[nodiscard]] bool isSliding() const;
    [[nodiscard]] ze::Node* holder() const { return holder_; }
    [[nodiscard]] ze::Node* nextArrow() const { return next_; }
    [[nodiscard]] ze::Node* prevArrow() const { return prev_; }

private:
    bool turn(int step);

    ze::Node* holder_ = nullptr;
    ze::Node* next_ = nullptr;
    ze::Node* prev_ = nullptr;
    float width_ = 768;
    int index_ = 0;
    std::vector<std::vector<ze::Node*>> pages_;
    std::function<void()> onTurn_;
};

}  // namespace kit
