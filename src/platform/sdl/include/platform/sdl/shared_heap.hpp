#pragma once
#include "platform/sdl/backend_only.hpp"
// Makes every thread allocate from one heap, where the C library allows. Pictures are decoded
// on worker threads, and the GPU driver draws on threads of its own; the C library would give
// each thread a heap of its own, and the memory one thread freed (a decoded picture that became
// a texture) would stay there, unused by the others, for the rest of the run. Freed blocks stay
// in the heap, to be used again.

namespace engine::sdl {

// Before any thread but the first starts; calling it again changes nothing.
void shareOneHeap();

// Hands the pages of the heap's free blocks back to the system, keeping the blocks themselves,
// where the C library allows: for when large blocks were freed that nothing soon to come fits
// in. Takes up to a couple of milliseconds.
void returnFreePages();

}  // namespace engine::sdl
