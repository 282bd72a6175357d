/*
 * Turns a row of tool pages by sliding their shared holder, keeping the index, the arrows and the
 * pickable tools in step. Both arrows end in turn(), which makes all its checks before its first
 * change, so a refused press alters nothing. showFirstPage() belongs after the last addPage(),
 * because it reads the page count to set the next arrow.
 */
#include "activities/kit/pages.h"

#include <utility>

#include "activities/kit/tool.h"
#include "engine/core/action/action.h"
#include "engine/core/scene/node.h"
#include "screens/screen_helpers.h"

namespace kit {

// The shell screens' press bounce is the same pulse: one implementation for both.
void arrowPulse(ze::Node* arrow) {
    if (arrow != nullptr) screens::runPressBounce(arrow);
}

ToolPages::ToolPages(ze::Node* holder, ze::Node* nextArrow, ze::Node* prevArrow, float pageWidth)
    : holder_(holder), next_(nextArrow), prev_(prevArrow), width_(pageWidth) {}

void ToolPages::addPage(std::vector<ze::Node*> tools) { pages_.push_back(std::move(tools)); }

void ToolPages::setOnTurn(std::function<void()> resetView) { onTurn_ = std::move(resetView); }

void ToolPages::showFirstPage() {
    index_ = 0;
    if (prev_ != nullptr) prev_->setOpacity(kArrowRefused);
    if (next_ != nullptr) next_->setOpacity(pageCount() > 1 ? kArrowActive : kArrowRefused);
    markShownPage();
}

int ToolPages::touchBegan(ze::Vec2 point) {
    if (screens::boxContains(next_, point) && turnNext()) return +1;
    if (screens::boxContains(prev_, point) && turnPrevious()) return -1;
    return 0;
}

bool ToolPages::turnNext() { return turn(+1); }
bool ToolPages::turnPrevious() { return turn(-1); }

bool ToolPages::turn(int step) {
    ze::Node* pressed = step > 0 ? next_ : prev_;
    ze::Node* other = step > 0 ? prev_ : next_;
    // A press during a slide must be refused: the move starts from the holder's present x, so with
    // a width of 768 a press at x = −300 would head for −1068 and the pages would rest off the
    // grid. From rest, 0 leads to −768.
    if (pressed == nullptr || holder_ == nullptr || isSliding() || pressed->opacity() != kArrowActive) return false;
    // The arrow's opacity guards the ends; the index check keeps a mis-set arrow from
    // turning past them.
    const int target = index_ + step;
    if (target < 0 || target >= pageCount()) return false;
    index_ = target;
    if (onTurn_) onTurn_();
    if (other != nullptr) other->setOpacity(kArrowActive);
    arrowPulse(pressed);
    holder_->runAction(ze::act::moveTo(kPageSlideSeconds, {holder_->position().x - step * width_, 0}));
    if (index_ == (step > 0 ? pageCount() - 1 : 0)) pressed->setOpacity(kArrowRefused);
    markShownPage();
    return true;
}

void ToolPages::markShownPage() const {
    // Clearing comes first, so a tool listed on two pages stays pickable while either is shown.
    for (const auto& page : pages_)
        for (ze::Node* tool : page) setPickable(tool, false);
    if (index_ < 0 || index_ >= pageCount()) return;
    for (ze::Node* tool : pages_[static_cast<size_t>(index_)]) setPickable(tool, true);
}

bool ToolPages::isSliding() const { return holder_ != nullptr && holder_->numberOfRunningActions() > 0; }

}  // namespace kit
