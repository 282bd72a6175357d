#pragma once
#include <memory>
#include <string>

#include "engine/core/scene/node.h"

namespace ze {

class Texture;

// An image from a file, found by name through the texture cache. A missing image
// is reported once (asset missing) and shows a small placeholder, never a crash.
class Sprite : public Node {
public:
    [[nodiscard]] static Sprite* create(const std::string& file);
    // A sprite of an image made in memory (painted art, tests).
    [[nodiscard]] static Sprite* createWithTexture(std::shared_ptr<Texture> texture);
    [[nodiscard]] bool init(const std::string& file);
    [[nodiscard]] bool init(std::shared_ptr<Texture> texture);

    // Changes the image; position, scale and draw order stay. The content size follows the image.
    void setTexture(const std::string& file);
    void setTexture(std::shared_ptr<Texture> texture);
    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return texture_; }
    [[nodiscard]] const std::string& file() const { return file_; }
    void setFlippedX(bool f) { flippedX_ = f; }
    [[nodiscard]] bool isFlippedX() const { return flippedX_; }

    void draw(DrawList& out, const Affine& world, uint8_t displayedOpacity) override;
    [[nodiscard]] std::string describeKind() const override { return "sprite"; }
    [[nodiscard]] std::string describeFile() const override { return file_; }

private:
    std::shared_ptr<Texture> texture_;
    std::string file_;
    bool flippedX_ = false;
};

}  // namespace ze
