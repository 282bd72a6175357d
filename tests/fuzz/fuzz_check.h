#pragma once
// What a fuzz target asserts: a broken promise prints why and aborts, which
// libFuzzer (and the corpus replay of the test suite) reports as a crash.
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition, why)                                                          \
    do {                                                                                    \
        if (!(condition)) {                                                                 \
            std::fprintf(stderr, "%s:%d: %s (%s)\n", __FILE__, __LINE__, why, #condition); \
            std::abort();                                                                   \
        }                                                                                   \
    } while (0)
