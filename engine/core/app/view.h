#pragma once
#include <string>

#include "engine/core/math/geometry.h"

namespace ze {

// The window the game draws into, as the core sees it: its title, its frame
// size in pixels and the design resolution the frame shows. By default the design
// fills the whole frame; a window of another shape can keep the design's shape
// instead, in the largest rectangle of that shape centred in the frame (the
// viewport), with margins around it.
class View {
public:
    enum class Policy { StretchToFill };
    explicit View(std::string title, Size frameSize = {768, 1024});
    [[nodiscard]] const std::string& title() const { return title_; }
    void setFrameSize(Size s) { frame_ = s; }
    [[nodiscard]] Size frameSize() const { return frame_; }
    // Stretch to fill: x and y are scaled apart so the whole design space fills the frame.
    void setDesignResolution(Size design, Policy policy);
    [[nodiscard]] Size designResolution() const { return design_; }
    void setKeepDesignShape(bool keep) { keepShape_ = keep; }
    [[nodiscard]] bool keepsDesignShape() const { return keepShape_; }
    // Where the design is shown, in frame pixels (origin top-left): the whole frame,
    // or the centred rectangle of the design's shape, in whole pixels.
    [[nodiscard]] Rect viewport() const;
    [[nodiscard]] bool inViewport(Vec2 viewPoint) const { return viewport().containsPoint(viewPoint); }
    [[nodiscard]] float scaleX() const { return viewport().size.width / design_.width; }
    [[nodiscard]] float scaleY() const { return viewport().size.height / design_.height; }
    // Window pixels (origin top-left) to design points (origin bottom-left) and back.
    [[nodiscard]] Vec2 viewToDesign(Vec2 viewPoint) const;
    [[nodiscard]] Vec2 designToView(Vec2 designPoint) const;

private:
    std::string title_;
    Size frame_;
    Size design_{768, 1024};
    Policy policy_ = Policy::StretchToFill;
    bool keepShape_ = false;
};

}  // namespace ze
