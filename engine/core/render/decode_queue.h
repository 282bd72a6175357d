#pragma once
// PNG decoding on a few worker threads: what a screen loads at launch is decoded
// side by side while the main thread goes on (opening the window, making the GL
// context), and waited for only when first drawn.
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/render/image.h"

namespace ze {

// Where each row of an image has pixels that are not fully transparent.
struct RowSpan {
    int first = 0, last = -1;  // columns, inclusive; last < first: none in the row
    [[nodiscard]] bool empty() const { return last < first; }
};

// What the renderer asks of an image's pixels, found once when it is decoded.
struct PixelTraits {
    bool opaque = false;        // no pixel is transparent at all
    bool singleColour = false;  // every pixel is the same
    // Row by row, top first; empty when every row is full (nothing to leave out).
    std::vector<RowSpan> visibleRows;
    // Row by row, top first, the longest run of fully opaque pixels; empty when the
    // image is opaque (all of it is) or has no opaque pixel.
    std::vector<RowSpan> opaqueRows;
};

// A decoded image, premultiplied, with its traits.
struct DecodedImage {
    std::optional<Image> image;  // nullopt: the file could not be decoded (error says why)
    std::string error;
    PixelTraits traits;
};

// Scans premultiplied pixels once for their traits.
[[nodiscard]] PixelTraits describePixels(const Image& premultiplied);

class DecodeQueue {
public:
    explicit DecodeQueue(unsigned workers);
    // Decodes what is queued, then joins the workers.
    ~DecodeQueue();
    DecodeQueue(const DecodeQueue&) = delete;
    DecodeQueue& operator=(const DecodeQueue&) = delete;

    // Decodes the asset on a worker; its reader is called from that thread.
    [[nodiscard]] std::future<DecodedImage> submit(Asset asset);

private:
    void work();

    unsigned workerCount_;
    std::vector<std::thread> workers_;  // started on the first submit
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<DecodedImage()>> jobs_;
    bool stopping_ = false;
};

}  // namespace ze
