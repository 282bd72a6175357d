/*
 * Cuts a mix into runs, the caller taking slice 0 and each helper thread a fixed slice of its own.
 * mix() publishes the job under the mutex, bumps the generation to wake the helpers, and returns
 * once the pending count is zero, so the buffers need to live only for the call. There is one job
 * slot, so calls to mix() must not overlap.
 */
#include "engine/sdl/gl/mix/mix_workers.h"

#include <algorithm>

#include "engine/sdl/gl/mix/mix.h"

#if defined(__linux__)
#include <sched.h>
#endif

namespace ze::gl {

MixWorkers::MixWorkers(unsigned helpers) : slices_(size_t(helpers) + 1) {
    threads_.reserve(helpers);
    for (unsigned k = 1; k <= helpers; ++k) threads_.emplace_back([this, k] { serve(k); });
}

MixWorkers::~MixWorkers() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so that a helper about to sleep cannot miss it.
        stopping_ = true;
    }
    start_.notify_all();
    for (std::thread& t : threads_) t.join();
}

unsigned MixWorkers::helpersHere() {
    unsigned cores = std::thread::hardware_concurrency();
#if defined(__linux__)
    // A process pinned to some cores (taskset, a container) has only those.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) cores = unsigned(CPU_COUNT(&set));
#endif
    // An unknown core count of 0 becomes 1, giving no helpers; 8 cores give 3.
    return std::clamp(cores, 1u, 4u) - 1;
}

// Runs split on whole groups of four pixels, so each but the last takes the wide path only.
void MixWorkers::runSlice(const Job& job, size_t slice) const {
    // 10 pixels in 4 slices: 3 each, rounded up to 4, so the runs are 0–4, 4–8, 8–10 and an empty
    // one.
    const size_t per = ((job.pixels + slices_ - 1) / slices_ + 3) & ~size_t(3);
    const size_t first = std::min(job.pixels, slice * per), last = std::min(job.pixels, first + per);
    if (first < last)
        mixPixels(job.in + 4 * first, job.out + 4 * first, job.dst + 4 * first, last - first, job.opacity);
}

void MixWorkers::mix(const uint8_t* in, const uint8_t* out, uint8_t* dst, size_t pixels, uint8_t opacity) {
    const Job job{in, out, dst, pixels, opacity};
    if (threads_.empty()) {
        runSlice(job, 0);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        job_ = job;
        pending_ = threads_.size();
        ++generation_;
    }
    start_.notify_all();
    runSlice(job, 0);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return pending_ == 0; });
}

void MixWorkers::serve(size_t slice) {
    // A helper that first runs after a job was posted still sees a generation other than 0 and
    // takes it.
    uint64_t seen = 0;
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            start_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_) return;
            seen = generation_;
            job = job_;
        }
        runSlice(job, slice);
        bool last = false;
        {
            std::lock_guard lock(mutex_);
            last = --pending_ == 0;
        }
        if (last) done_.notify_one();
    }
}

}  // namespace ze::gl
