#include "platform/sdl/shared_heap.hpp"

// Any standard header tells whether this is the GNU C library (it defines __GLIBC__).
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine::sdl {

#if defined(__GLIBC__)
void shareOneHeap() {
  // Large freed blocks stay in the heap, to be used again: handing them back to the system at
  // once (a fixed mapping threshold, or trimming at each new scene) made every picture of the
  // next scene fault its pages in anew, and scene changes half as slow again.
  mallopt(M_ARENA_MAX, 1);
}

void returnFreePages() {
  malloc_trim(0);
}
#else
// Other C libraries (and the browser's) decide for themselves.
void shareOneHeap() {}
void returnFreePages() {}
#endif

}  // namespace engine::sdl
