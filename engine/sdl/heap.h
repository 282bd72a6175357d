#pragma once
// The C library's policy for freed heap, set once by a program's main before
// anything is drawn.
namespace ze::sdl {

// Freed heap up to 64 MiB stays mapped (glibc; elsewhere nothing changes). The GL
// driver of a software rasteriser allocates and frees its vertex data on every draw;
// freed at the top of the heap, it was handed back to the kernel and faulted in
// again the next frame: 8000 moving sprites took 186,000 page faults in 200 frames
// instead of 16,000, and 15.5 ms a frame instead of 12.3. Whether the freed block
// lands at the top depends on what else the process holds, so without this any
// change elsewhere could switch the faults on or off.
void keepFreedHeap();

}  // namespace ze::sdl
