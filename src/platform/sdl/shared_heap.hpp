#pragma once
#include "platform/sdl/backend_only.hpp"
// Makes every thread allocate from one heap, where the C library allows. Pictures are decoded
// on worker threads, and the GPU driver draws on threads of its own; the C library would give
// each thread a heap of its own, and the memory one thread freed (a decoded picture that became
// a texture) would stay there, unused by the others, for the rest of the run.

namespace engine::sdl {

// Before any thread but the first starts; calling it again changes nothing.
void shareOneHeap();

}  // namespace engine::sdl
