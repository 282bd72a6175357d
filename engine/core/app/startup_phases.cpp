/*
 * Times start-up by storing the gap between successive steady-clock readings in a fixed array,
 * which print() writes out.
 */
#include "engine/core/app/startup_phases.h"

namespace ze {

void StartupPhases::mark(const char* name) {
    const auto now = std::chrono::steady_clock::now();
    if (count_ < kMax) phases_[count_++] = {name, std::chrono::duration<double, std::milli>(now - last_).count()};
    // Moves on even when the array is full, since markFirstFrame() takes its time from here.
    last_ = now;
}

void StartupPhases::markFirstFrame() {
    mark("first-frame");
    firstFrame_ = last_;
}

void StartupPhases::print(std::FILE* out) const {
    std::fprintf(out, "start-up:");
    for (size_t i = 0; i < count_; ++i) std::fprintf(out, " %s %.1f ms", phases_[i].name, phases_[i].ms);
    if (firstFrame_ != std::chrono::steady_clock::time_point{})
        std::fprintf(out, ", first frame at %.6f s",
                     std::chrono::duration<double>(firstFrame_.time_since_epoch()).count());
    std::fprintf(out, "\n");
}

}  // namespace ze
