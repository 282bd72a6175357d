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

// A decoded image, premultiplied.
struct DecodedImage {
    std::optional<Image> image;  // nullopt: the file could not be decoded (error says why)
    std::string error;
};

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
