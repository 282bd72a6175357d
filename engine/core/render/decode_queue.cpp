#include "engine/core/render/decode_queue.h"

#include <cstring>

namespace ze {

namespace {

std::vector<RowSpan> longestOpaqueRuns(const Image& img) {
    std::vector<RowSpan> rows(size_t(img.height));
    bool any = false;
    for (int y = 0; y < img.height; ++y) {
        RowSpan& best = rows[size_t(y)];
        for (int x = 0, start = -1; x <= img.width; ++x) {
            const bool opaque = x < img.width && img.at(x, y)[3] == 255;
            if (opaque && start < 0) start = x;
            if (!opaque && start >= 0) {
                if (x - 1 - start > best.last - best.first) best = {start, x - 1};
                start = -1;
            }
        }
        any = any || !best.empty();
    }
    if (!any) rows.clear();
    return rows;
}

}  // namespace

PixelTraits describePixels(const Image& img) {
    PixelTraits t;
    t.opaque = !img.empty();
    t.singleColour = !img.empty();
    const uint8_t* first = img.pixels.data();
    for (size_t i = 0; i < img.pixels.size() && (t.opaque || t.singleColour); i += 4) {
        if (img.pixels[i + 3] != 255) t.opaque = false;
        if (std::memcmp(first, &img.pixels[i], 4) != 0) t.singleColour = false;
    }
    if (t.opaque || img.empty()) return t;
    t.visibleRows.resize(size_t(img.height));
    bool full = true;
    for (int y = 0; y < img.height; ++y) {
        RowSpan& row = t.visibleRows[size_t(y)];
        for (int x = 0; x < img.width && row.empty(); ++x)
            if (img.at(x, y)[3]) row.first = row.last = x;
        for (int x = img.width - 1; x > row.first && !row.empty(); --x)
            if (img.at(x, y)[3]) {
                row.last = x;
                break;
            }
        full = full && row.first == 0 && row.last == img.width - 1;
    }
    if (full) t.visibleRows.clear();
    t.opaqueRows = longestOpaqueRuns(img);
    return t;
}

DecodeQueue::DecodeQueue(unsigned workers) : workerCount_(workers ? workers : 1) {}

DecodeQueue::~DecodeQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
}

std::future<DecodedImage> DecodeQueue::submit(Asset asset) {
    std::packaged_task<DecodedImage()> job([asset = std::move(asset)] {
        DecodedImage out;
        out.image = loadPng(asset, &out.error);
        if (out.image) {
            out.image->premultiply();
            out.traits = describePixels(*out.image);
        }
        return out;
    });
    std::future<DecodedImage> result = job.get_future();
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        if (workers_.empty())
            for (unsigned i = 0; i < workerCount_; ++i) workers_.emplace_back([this] { work(); });
    }
    wake_.notify_one();
    return result;
}

void DecodeQueue::work() {
    for (;;) {
        std::packaged_task<DecodedImage()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;  // stopping, and nothing left to decode
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

}  // namespace ze
