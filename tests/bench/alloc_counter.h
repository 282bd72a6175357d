#pragma once
// Counts heap allocations of the whole process (global operator new is replaced).
#include <cstdint>

namespace bench {
[[nodiscard]] uint64_t allocationCount();
}  // namespace bench
