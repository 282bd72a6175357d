#pragma once
// A mix shared between a few threads, each taking a run of the pixels. While it
// runs the rasteriser's own threads wait for the next frame, so the cores they
// would use are free.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace ze::gl {

class MixWorkers {
public:
    // `helpers` threads besides the calling one (0: it mixes alone).
    explicit MixWorkers(unsigned helpers);
    ~MixWorkers();
    MixWorkers(const MixWorkers&) = delete;
    MixWorkers& operator=(const MixWorkers&) = delete;

    // mixPixels over all `pixels`, returning when every run is done.
    void mix(const uint8_t* in, const uint8_t* out, uint8_t* dst, size_t pixels, uint8_t opacity);
    // Helpers for this machine: one fewer than the cores the process may run on, at most three.
    [[nodiscard]] static unsigned helpersHere();

private:
    struct Job {
        const uint8_t* in = nullptr;
        const uint8_t* out = nullptr;
        uint8_t* dst = nullptr;
        size_t pixels = 0;
        uint8_t opacity = 0;
    };
    void runSlice(const Job& job, size_t slice) const;
    void serve(size_t slice);

    size_t slices_ = 1;
    std::mutex mutex_;
    std::condition_variable start_, done_;
    Job job_;
    uint64_t generation_ = 0;  // bumped for each job
    size_t pending_ = 0;       // helpers still on the current job
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace ze::gl
