/*
 * Stores frame times in two rings that share one write position, so the same index in both belongs
 * to the same frame. Reports work on a sorted copy, which leaves the rings in recording order.
 */
#include "engine/core/app/frame_stats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>

namespace ze {

TimeSummary summarize(std::vector<double>& samples) {
    TimeSummary s;
    if (samples.empty()) return s;
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    // An even count averages the two middle samples: 1, 2, 4 and 9 give 3.
    s.median = n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
    // For 150 samples, 148.5 rounds up to rank 149, which is index 148.
    const size_t rank = size_t(std::ceil(0.99 * double(n)));  // 1-based
    s.p99 = samples[std::max<size_t>(rank, 1) - 1];
    return s;
}

// At least one slot, or the modulo in add() would divide by zero.
FrameStats::FrameStats(size_t capacity) : logic_(std::max<size_t>(capacity, 1)), drawing_(logic_.size()) {}

void FrameStats::add(double logicSeconds, double drawSeconds) {
    logic_[next_] = logicSeconds;
    drawing_[next_] = drawSeconds;
    // With 3 slots the position runs 0, 1, 2, 0, so the oldest sample is overwritten next.
    next_ = (next_ + 1) % logic_.size();
    count_ = std::min(count_ + 1, logic_.size());
}

TimeSummary FrameStats::summaryOf(const std::vector<double>& ring) const {
    // Once the ring has wrapped every slot holds a sample; before, the first count_ do.
    std::vector<double> samples(ring.begin(), ring.begin() + long(count_));
    return summarize(samples);
}

TimeSummary FrameStats::logic() const { return summaryOf(logic_); }
TimeSummary FrameStats::drawing() const { return summaryOf(drawing_); }

long FrameStats::peakMemoryKiB() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return usage.ru_maxrss;  // Linux reports kibibytes
}

void FrameStats::print(std::FILE* out) const {
    const TimeSummary l = logic(), d = drawing();
    std::fprintf(out, "frame report: %zu frames\n", count_);
    std::fprintf(out, "  logic   median %.3f ms  p99 %.3f ms\n", l.median * 1e3, l.p99 * 1e3);
    std::fprintf(out, "  drawing median %.3f ms  p99 %.3f ms\n", d.median * 1e3, d.p99 * 1e3);
    std::fprintf(out, "  peak memory %.1f MiB\n", double(peakMemoryKiB()) / 1024.0);
}

}  // namespace ze
