#include "engine/sdl/heap.h"

#include <cstdlib>  // defines __GLIBC__ where it is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ze::sdl {

void keepFreedHeap() {
#if defined(__GLIBC__)
    (void)mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

}  // namespace ze::sdl
