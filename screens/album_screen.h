#pragma once
// The album of looks: the pictures kept through the settings panel's share button,
// newest first, as large thumbnails in a grid that scrolls with a drag. A tap shows one
// large; the back arrow or the back key goes from a large picture to the grid and from
// the grid to the home screen. Looking needs no grown-up; deleting a picture (the bin
// of the large view) is behind the grown-ups' gate. With no look kept yet, an empty
// frame waits.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/base/ref.h"
#include "screens/grownup_gate.h"
#include "screens/picture_loader.h"
#include "screens/screen.h"
#include "state/album.h"

namespace ze {
class ScrollView;
class Sprite;
}  // namespace ze

class Album_Screen : public screens::Screen<Album_Screen> {
public:
    bool init() override;
    [[nodiscard]] std::string screenName() const override { return "Album_Screen"; }
    void update(float dt) override;

    // What the player sees: the looks of the grid (newest first), the look shown
    // large, the open gate.
    [[nodiscard]] const std::vector<album::Look>& looks() const { return looks_; }
    [[nodiscard]] std::optional<size_t> shownLarge() const { return largeIndex_; }
    [[nodiscard]] screens::GrownUpGate* gate() const { return gate_.get(); }
    [[nodiscard]] ze::ScrollView* grid() const { return grid_; }
    [[nodiscard]] ze::Sprite* tile(size_t index) const { return tiles_[index].card; }
    [[nodiscard]] ze::Sprite* backButton() const { return backButton_; }
    [[nodiscard]] ze::Sprite* binButton() const { return binButton_; }
    [[nodiscard]] ze::Sprite* emptyFrame() const { return emptyFrame_; }

private:
    struct Tile {
        ze::Sprite* card = nullptr;
        ze::Sprite* picture = nullptr;
    };

    void touchesBegan(const screens::TouchList& touches) override;
    void touchesEnded(const screens::TouchList& touches) override;
    void onBackKey() override;

    void buildGrid();
    void clearGrid();
    void loadThumbnail(size_t index);
    void dropLook(const std::string& path, const std::string& why);
    [[nodiscard]] std::optional<size_t> tileAt(ze::Vec2 point) const;
    void tapGrid(ze::Vec2 point);
    void tapLarge(ze::Vec2 point);
    void showLarge(size_t index);
    void closeLarge();
    void askToDelete();
    void deleteShown();
    void gateClosed();
    void goHome(float fadeSeconds);

    album::Album album_ = album::Album::ofWritableDirectory();
    std::vector<album::Look> looks_;
    std::vector<Tile> tiles_;
    screens::PictureLoader loader_;
    ze::Sprite* backButton_ = nullptr;
    ze::Sprite* emptyFrame_ = nullptr;
    ze::ScrollView* grid_ = nullptr;
    ze::Node* largeView_ = nullptr;
    ze::Sprite* largePicture_ = nullptr;
    ze::Sprite* binButton_ = nullptr;
    std::optional<size_t> largeIndex_;
    ze::RefPtr<screens::GrownUpGate> gate_;
    ze::Vec2 touchStart_;
};
