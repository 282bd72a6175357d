/*
 * Shows a picture for a short while and removes it by its own actions, so the caller has nothing
 * to clean up. PictureToast reads a PNG from disk into a texture, covers the screen with it and
 * shrinks it to the corner; HostNotice shows a named sprite in one place. Both end in
 * removeAfter(), whose delay runs beside the other actions.
 */
#include "hosts/desktop/picture_toast.h"

#include <memory>

#include "engine/core/action/action.h"
#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "engine/core/render/image.h"
#include "engine/core/render/texture.h"

namespace desktop {
namespace {

constexpr const char* kFrameImage = "host_picture_frame.png";
constexpr const char* kSound = "particle_sparkle.mp3";
constexpr float kCornerMargin = 24;
constexpr float kFrameBorder = 6;  // design units of frame around the thumbnail, each side

void removeAfter(ze::Node* node, float seconds, float fade) {
    using namespace ze::act;
    node->runAction(seq(delay(seconds), fadeTo(fade, 0), call([node] { node->removeFromParent(); })));
}

}  // namespace

PictureToast* PictureToast::create(const std::string& picturePath) {
    return ze::createAutoreleased<PictureToast>(picturePath);
}

bool PictureToast::init(const std::string& picturePath) {
    std::string error;
    std::optional<ze::Image> picture = ze::loadPng(picturePath, &error);
    // An empty picture has to stop here, since its width and height are divisors below.
    if (!picture || picture->empty()) {
        ze::notice("the saved picture is not shown: %s", error.c_str());
        return false;
    }
    if (!ze::Node::init()) return false;
    setTag(kTag);
    setTexture(std::make_shared<ze::Texture>(picturePath, std::move(*picture)));
    setCascadeOpacity(true);

    // Full screen first, then a thumbnail in the top-right corner.
    const ze::Size design = ze::Engine::get().director().designSize();
    const ze::Size own = contentSize();
    // Width and height scale apart to fill the screen, while thumb is one factor that brings the
    // picture's own shape back. For a 1536 by 2048 picture on a 768 by 1024 design both full
    // factors are 0.5 and thumb is 0.22 * 1024 / 2048 = 0.11.
    const float fullX = design.width / own.width, fullY = design.height / own.height;
    const float thumb = kThumbnailScale * design.height / own.height;
    setPosition(design.width / 2, design.height / 2);
    setScale(fullX, fullY);
    const ze::Vec2 corner{design.width - kCornerMargin - own.width * thumb / 2,
                          design.height - kCornerMargin - own.height * thumb / 2};

    if (ze::Sprite* frame = ze::Sprite::create(kFrameImage)) {
        // Stretched round the picture, in the picture's own units.
        const ze::Size f = frame->contentSize();
        // The frame shrinks with its parent, so the border is divided by thumb: 6 / 0.11 is about
        // 54.5 picture units, which show as 6.
        const float border = kFrameBorder / thumb;
        frame->setScale((own.width + 2 * border) / f.width, (own.height + 2 * border) / f.height);
        frame->setPosition(own.width / 2, own.height / 2);
        addChild(frame);
    }
    using namespace ze::act;
    runAction(together(scaleTo(kShrinkSeconds, thumb), moveTo(kShrinkSeconds, corner)));
    // Counted from now, so the shrink is included: 2.5 seconds, then the 0.3 second fade.
    removeAfter(this, kShrinkSeconds + kStaySeconds, 0.3f);
    ze::Engine::get().audio().playEffect(kSound);
    return true;
}

HostNotice* HostNotice::create(const std::string& file) { return ze::createAutoreleased<HostNotice>(file); }

bool HostNotice::init(const std::string& file) {
    if (!ze::Sprite::init(file)) return false;
    setTag(kTag);
    setCascadeOpacity(true);
    setPosition(384, 300);
    removeAfter(this, kShowSeconds, 0.25f);
    return true;
}

}  // namespace desktop
