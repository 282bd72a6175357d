#pragma once
// Frame-time samples (logic and drawing apart) and peak memory, for the
// report a run prints at exit. Recording never allocates: the sample buffers
// are sized up front and keep the latest frames once full.
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <vector>

namespace ze {

struct TimeSummary {
    double median = 0;  // seconds
    double p99 = 0;     // seconds, nearest-rank 99th percentile
};

// Median and nearest-rank 99th percentile of samples (sorted in place).
[[nodiscard]] TimeSummary summarize(std::vector<double>& samples);

class FrameStats {
public:
    explicit FrameStats(size_t capacity = 60 * 60 * 10);
    void add(double logicSeconds, double drawSeconds);
    void clear() { next_ = count_ = 0; }
    [[nodiscard]] size_t count() const { return count_; }
    [[nodiscard]] TimeSummary logic() const;
    [[nodiscard]] TimeSummary drawing() const;
    // Largest resident set of the process so far, in kibibytes (0 when unknown).
    [[nodiscard]] static long peakMemoryKiB();
    // A few lines: frames, logic and drawing median / p99 in ms, peak memory.
    void print(std::FILE* out) const;

private:
    [[nodiscard]] TimeSummary summaryOf(const std::vector<double>& ring) const;
    std::vector<double> logic_, drawing_;
    size_t next_ = 0, count_ = 0;
};

// Measures the seconds between construction and elapsed().
class Stopwatch {
public:
    Stopwatch() : start_(std::chrono::steady_clock::now()) {}
    [[nodiscard]] double elapsed() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace ze
