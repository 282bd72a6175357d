/*
 * Shows the kept pictures as a scrolling grid, one of them large, and deletes it once the gate is
 * passed. looks_ and tiles_ run in parallel, and an index into them is what taps, largeIndex_ and
 * the loader's callbacks share. Pictures are requested from the loader, which update polls, so a
 * callback must cope with a view that has changed since its request. largeIndex_ decides whether a
 * tap or the back key acts on the grid or on the large picture. A deletion rebuilds the grid from
 * a new listing.
 */
#include "screens/album_screen.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/app/engine.h"
#include "engine/core/base/log.h"
#include "engine/core/scene/scroll_view.h"
#include "engine/core/scene/sprite.h"
#include "screens/grownup_gate.h"
#include "screens/main_screen.h"
#include "screens/screen_helpers.h"
#include "state/state.h"

using screens::designPoint;

namespace {

// Design units, y up.
constexpr ze::Vec2 kBackAt{84, 948};
constexpr ze::Vec2 kBinAt{684, 948};
constexpr ze::Vec2 kGridOrigin{34, 24};  // the window's lower-left corner
constexpr ze::Size kGridWindow{700, 840};
constexpr ze::Size kTile{330, 440};
constexpr float kTileGap = 20;
constexpr int kColumns = 2;
constexpr ze::Size kThumbBox{300, 400};  // the picture inside a tile's card
constexpr ze::Vec2 kLargeAt{384, 448};
constexpr float kLargeCardScale = 1.9f;
constexpr ze::Size kLargeBox{570, 760};
constexpr uint8_t kDimmed = 70;  // the large picture's opacity while the gate asks

// The back button stands above the large view, so one button serves both views; the gate goes
// above both.
constexpr int kLargeZ = 20, kBackZ = 25, kGateZ = 30;

std::string fileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// Scales the picture to fit the box, in the layout.
void fitInto(ze::Sprite* picture, ze::Size box) {
    const ze::Size size = picture->contentSize();
    if (size.width <= 0 || size.height <= 0) return;
    const float fit = std::min(box.width / size.width, box.height / size.height);
    picture->setScale(fit * designScaleX(), fit * designScaleY());
}

// Returns null when no sprite could be made; callers store that and test for it later.
ze::Sprite* addPicture(ze::Node* parent, std::shared_ptr<ze::Texture> texture, ze::Vec2 at, ze::Size box) {
    ze::Sprite* picture = ze::Sprite::createWithTexture(std::move(texture));
    if (picture == nullptr) return nullptr;
    parent->addChild(picture, 1);
    picture->setPosition(at);
    fitInto(picture, box);
    return picture;
}

}  // namespace

bool Album_Screen::init() {
    if (!ze::Layer::init()) return false;
    listenForBackKey();
    listenForTouches();
    screens::addSprite(this, "main_b.png", designPoint(384, 512), screens::stretched());
    backButton_ = screens::addSprite(this, "album_back.png", designPoint(kBackAt), screens::uniform(), {kBackZ, std::nullopt});
    buildGrid();
    // Needed for update to run; without it the loader would not be polled.
    scheduleUpdate();
    ze::debugLog("album open");
    return true;
}

// Expects the members to be as clearGrid leaves them, since tiles are appended. Fills either the
// grid or the empty frame.
void Album_Screen::buildGrid() {
    const album::Listing listing = album_.list();
    album::reportSkipped(album_, listing);
    looks_ = listing.looks;
    if (looks_.empty()) {
        emptyFrame_ = screens::addSprite(this, "album_empty.png", designPoint(384, 470), screens::uniform());
        return;
    }
    grid_ = ze::ScrollView::create(ze::Size{kGridWindow.width * designScaleX(), kGridWindow.height * designScaleY()});
    if (grid_ == nullptr) return;
    grid_->setDirection(ze::ScrollView::Direction::Vertical);
    grid_->setPosition(designPoint(kGridOrigin));
    addChild(grid_, 1);
    // Rounds up, so five looks take (5 + 1) / 2 = 3 rows.
    const size_t rows = (looks_.size() + kColumns - 1) / kColumns;
    // Three rows need 3 * 460 + 20 = 1400 units. A single row needs 480 and gets the window's 840,
    // so the content is never shorter than the window.
    const float inner = std::max(kGridWindow.height, float(rows) * (kTile.height + kTileGap) + kTileGap);
    grid_->setInnerSize({kGridWindow.width * designScaleX(), inner * designScaleY()});
    // With y up, offset 0 would show the bottom of the content. An inner height of 1400 gives 840
    // - 1400 = -560, which brings the top into the window.
    grid_->setContentOffset({0, (kGridWindow.height - inner) * designScaleY()});  // the newest, at the top, shows
    // Centres the columns: (700 - 660 - 20) / 2 = 10 units are left on either side.
    const float margin = (kGridWindow.width - kColumns * kTile.width - (kColumns - 1) * kTileGap) / 2;
    for (size_t i = 0; i < looks_.size(); ++i) {
        const float x = margin + kTile.width / 2 + float(i % kColumns) * (kTile.width + kTileGap);
        // Rows are laid from the top down: with an inner height of 1400 the card centres lie at
        // 1160, 700 and 240.
        const float y = inner - kTileGap - kTile.height / 2 - float(i / kColumns) * (kTile.height + kTileGap);
        Tile tile;
        tile.card = screens::addSprite(grid_, "album_tile.png", designPoint(x, y), screens::stretched());
        // The tile goes in before its thumbnail is requested, because the callback looks it up by
        // index.
        tiles_.push_back(tile);
        loadThumbnail(i);
    }
}

// Removing the grid takes its cards and pictures along, so the raw pointers to them are dropped in
// the same step. The loader is cleared too, as its callbacks carry indexes into the old lists.
void Album_Screen::clearGrid() {
    if (grid_ != nullptr) grid_->removeFromParent();
    if (emptyFrame_ != nullptr) emptyFrame_->removeFromParent();
    grid_ = nullptr;
    emptyFrame_ = nullptr;
    tiles_.clear();
    looks_.clear();
    loader_.clear();
}

void Album_Screen::loadThumbnail(size_t index) {
    const std::string path = looks_[index].path;
    loader_.request(path, int(kThumbBox.width), int(kThumbBox.height),
                    [this, index, path](std::shared_ptr<ze::Texture> texture, const std::string& error) {
                        if (!texture) {
                            dropLook(path, error);
                            return;
                        }
                        Tile& tile = tiles_[index];
                        // The tile has no card once dropLook has emptied it.
                        if (tile.card == nullptr) return;
                        tile.picture = addPicture(grid_, std::move(texture), tile.card->position(), kThumbBox);
                    });
}

// A look that turns out damaged leaves the grid, said once, and the album goes on.
void Album_Screen::dropLook(const std::string& path, const std::string& why) {
    if (ze::Engine::get().files().firstReportOf(path))
        ze::notice("album: %s cannot be shown (%s) and is left out; remove it from %s", fileName(path).c_str(),
                   why.c_str(), album_.folder().c_str());
    // Searches by path; a look no longer listed needs no more work.
    const auto it = std::find_if(looks_.begin(), looks_.end(), [&](const album::Look& l) { return l.path == path; });
    if (it == looks_.end()) return;
    const size_t index = size_t(it - looks_.begin());
    if (largeIndex_ == index) closeLarge();
    if (tiles_[index].card != nullptr) tiles_[index].card->setVisible(false);
    // The slot is emptied and not erased: erasing it would shift the tiles after it away from the
    // indexes that other callbacks hold.
    tiles_[index] = Tile{};
}

void Album_Screen::update(float dt) {
    (void)dt;
    loader_.poll();
}

void Album_Screen::touchesBegan(const screens::TouchList& touches) { touchStart_ = lastTouch(touches); }

void Album_Screen::touchesEnded(const screens::TouchList& touches) {
    const ze::Vec2 point = lastTouch(touches);
    if (touchLocked || gate_ || !screens::isTap(touchStart_, point)) return;  // a drag scrolls the grid
    if (largeIndex_) {
        tapLarge(point);
    } else {
        tapGrid(point);
    }
}

// Returns an index valid for both looks_ and tiles_, or nothing.
std::optional<size_t> Album_Screen::tileAt(ze::Vec2 point) const {
    if (grid_ == nullptr) return std::nullopt;
    const ze::Vec2 inWindow = grid_->convertToNodeSpace(convertToWorldSpace(point));
    const ze::Size window = grid_->viewSize();
    // Cards scrolled out of the window still have their boxes in the content, so a point outside
    // the window must be turned away before the boxes are tested.
    if (inWindow.x < 0 || inWindow.y < 0 || inWindow.x > window.width || inWindow.y > window.height)
        return std::nullopt;
    const ze::Vec2 inContent = grid_->container()->convertToNodeSpace(convertToWorldSpace(point));
    for (size_t i = 0; i < tiles_.size(); ++i) {
        const Tile& tile = tiles_[i];
        if (tile.card != nullptr && tile.card->boundingBox().containsPoint(inContent)) return i;
    }
    return std::nullopt;
}

void Album_Screen::tapGrid(ze::Vec2 point) {
    if (hits(backButton_, point)) {
        screens::runPressBounce(backButton_);
        goHome(1.0f);
    } else if (const auto index = tileAt(point)) {
        showLarge(*index);
    }
}

void Album_Screen::tapLarge(ze::Vec2 point) {
    if (hits(backButton_, point)) {
        screens::runPressBounce(backButton_);
        closeLarge();
    } else if (hits(binButton_, point)) {
        screens::runPressBounce(binButton_);
        askToDelete();
    }
}

// Hides the grid and does not remove it, so its scroll position is still there on return. If the
// view cannot be made, the grid stays as it is.
void Album_Screen::showLarge(size_t index) {
    ze::Engine::get().audio().playEffect("tap button.mp3");
    largeView_ = ze::Node::create();
    if (largeView_ == nullptr) return;
    addChild(largeView_, kLargeZ);
    largeIndex_ = index;
    if (grid_ != nullptr) grid_->setVisible(false);
    screens::addSprite(largeView_, "album_tile.png", designPoint(kLargeAt), screens::uniform(kLargeCardScale));
    // The thumbnail stands in, made large, until the whole picture is decoded.
    if (const ze::Sprite* thumbnail = tiles_[index].picture)
        largePicture_ = addPicture(largeView_, thumbnail->texture(), designPoint(kLargeAt), kLargeBox);
    binButton_ = screens::addSprite(largeView_, "album_bin.png", designPoint(kBinAt), screens::uniform(), {2, std::nullopt});
    const std::string path = looks_[index].path;
    loader_.request(
        path, 0, 0,
        [this, index, path](std::shared_ptr<ze::Texture> texture, const std::string& error) {
            if (!texture) {
                dropLook(path, error);
                return;
            }
            // The player may have closed this picture, or opened another, while it was being
            // decoded.
            if (largeIndex_ != index || largeView_ == nullptr) return;
            if (largePicture_ == nullptr) {
                largePicture_ = addPicture(largeView_, std::move(texture), designPoint(kLargeAt), kLargeBox);
                // askToDelete could not dim a picture that had not arrived yet, so it is dimmed
                // here.
                if (gate_ && largePicture_ != nullptr) largePicture_->setOpacity(kDimmed);
                return;
            }
            largePicture_->setTexture(std::move(texture));
            // The scale was worked out for the thumbnail's size and has to be computed again for
            // the whole picture.
            fitInto(largePicture_, kLargeBox);
        },
        true);
    ze::debugLog("album shown %s", fileName(path).c_str());
}

// The large picture and the bin are children of largeView_ and leave with it, hence the cleared
// pointers. Resetting largeIndex_ also makes a late decode drop its result.
void Album_Screen::closeLarge() {
    if (gate_) gate_->removeFromParent();
    gate_.reset();
    if (largeView_ != nullptr) largeView_->removeFromParent();
    largeView_ = nullptr;
    largePicture_ = nullptr;
    binButton_ = nullptr;
    largeIndex_.reset();
    if (grid_ != nullptr) grid_->setVisible(true);
}

void Album_Screen::askToDelete() {
    auto* gate = screens::GrownUpGate::create([this] { deleteShown(); }, [this] { gateClosed(); });
    if (gate == nullptr) return;
    gate_ = ze::RefPtr<screens::GrownUpGate>(gate);
    addChild(gate, kGateZ);
    if (largePicture_ != nullptr) largePicture_->setOpacity(kDimmed);
    if (binButton_ != nullptr) binButton_->setVisible(false);
    backButton_->setVisible(false);
}

// Runs when the gate closes without the answer, and undoes what askToDelete dimmed and hid. The
// large picture stays open.
void Album_Screen::gateClosed() {
    gate_.reset();
    if (largePicture_ != nullptr) largePicture_->setOpacity(255);
    if (binButton_ != nullptr) binButton_->setVisible(true);
    backButton_->setVisible(true);
}

void Album_Screen::deleteShown() {
    gate_.reset();
    backButton_->setVisible(true);
    if (!largeIndex_) return;
    // A copy, because closeLarge resets the index and clearGrid empties looks_.
    const album::Look gone = looks_[*largeIndex_];
    closeLarge();
    if (album_.remove(gone)) {
        ze::debugLog("album deleted %s", fileName(gone.path).c_str());
    } else {
        ze::notice("album: %s could not be removed; check that %s may be written", fileName(gone.path).c_str(),
                   album_.folder().c_str());
    }
    // Done after a failed removal as well, so the grid again shows what the folder lists.
    clearGrid();
    buildGrid();
}

void Album_Screen::onBackKey() {
    if (touchLocked) return;
    if (largeIndex_) {
        closeLarge();
    } else {
        goHome(0.7f);
    }
}

void Album_Screen::goHome(float fadeSeconds) {
    // Set first, so that further taps and back keys are ignored while the scene fades.
    touchLocked = true;  // this screen is left behind
    ze::Engine::get().audio().playEffect("tap button.mp3");
    if (ze::Scene* next = Main_Screen::createScene()) ze::Engine::get().director().replaceScene(next, fadeSeconds);
}
