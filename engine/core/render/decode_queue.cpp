/*
 * Runs PNG decoding away from the calling thread: submit() wraps the work in a task and queues it
 * under the mutex, a worker takes it out and runs it, and the result travels back through the
 * future. Workers start with the first job and leave once stopping_ is set and the queue is empty.
 */
#include "engine/core/render/decode_queue.h"

namespace ze {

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
        if (out.image) out.image->premultiply();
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
        // Run with the mutex released, so workers decode side by side.
        job();
    }
}

}  // namespace ze
