#pragma once
// What the child sees when a look is kept: the saved picture, full screen at first,
// shrinks into a small framed thumbnail in the top-right corner, stays there two
// seconds with a soft sound, and fades away.
#include <string>

#include "engine/core/scene/sprite.h"

namespace desktop {

class PictureToast : public ze::Sprite {
public:
    static constexpr int kTag = 9104;
    static constexpr float kShrinkSeconds = 0.5f;
    static constexpr float kStaySeconds = 2.0f;
    static constexpr float kThumbnailScale = 0.22f;  // of the design height
    // The picture file (a PNG anywhere on disk); nothing when it cannot be read.
    static PictureToast* create(const std::string& picturePath);
    bool init(const std::string& picturePath);
    [[nodiscard]] std::string describeKind() const override { return "host picture toast"; }
};

// A notice for the grown-up (a picture of plain words) shown low on the screen for
// two seconds, then gone.
class HostNotice : public ze::Sprite {
public:
    static constexpr int kTag = 9105;
    static constexpr float kShowSeconds = 2.0f;
    static HostNotice* create(const std::string& file);
    bool init(const std::string& file);
    [[nodiscard]] std::string describeKind() const override { return "host notice"; }
};

}  // namespace desktop
