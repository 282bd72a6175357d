#pragma once
// How long each step of a run's start-up took, for the frame report. Each mark
// ends a step begun where the previous one ended; the first begins when the
// object is made.
#include <chrono>
#include <cstddef>
#include <cstdio>

namespace ze {

class StartupPhases {
public:
    // name must outlive the object (a string literal). Marks past the eighth are dropped.
    void mark(const char* name);
    // Ends the step "first-frame" (the first frame is drawn and done) and keeps when, so
    // that a program starting this one can tell how long after its start that was.
    void markFirstFrame();
    // One line: "start-up: NAME T ms ..." in the order marked, and once the first frame
    // is marked ", first frame at S s" with S read on the steady (monotonic) clock.
    void print(std::FILE* out) const;

private:
    struct Phase {
        const char* name;
        double ms;
    };
    static constexpr size_t kMax = 8;
    Phase phases_[kMax]{};
    size_t count_ = 0;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point firstFrame_{};
};

}  // namespace ze
