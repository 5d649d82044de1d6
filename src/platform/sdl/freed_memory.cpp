#include "platform/sdl/freed_memory.hpp"

// Any standard header tells whether this is the GNU C library (it defines __GLIBC__).
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine::sdl {

#if defined(__GLIBC__)
namespace {
// Blocks from this size up are mapped apart. Fixing the threshold also stops the C library from
// raising it as large blocks are freed, which would put the next pictures in its heap to stay.
constexpr int kMappedFrom = 128 * 1024;
// While starting: larger than most pictures and textures of a first frame at a phone's size; a
// larger threshold makes the start a little quicker again but holds more of it at its peak.
constexpr int kMappedWhileStartingFrom = 4 << 20;
}  // namespace

void reuseFreedMemoryWhileStarting() {
  mallopt(M_MMAP_THRESHOLD, kMappedWhileStartingFrom);
  mallopt(M_ARENA_MAX, 1);
}

void returnFreedMemoryPromptly() {
  mallopt(M_MMAP_THRESHOLD, kMappedFrom);
  // One heap for every thread: what the decoders and the GPU driver's threads free is used
  // again by the others, instead of each thread's heap keeping its own.
  mallopt(M_ARENA_MAX, 1);
  malloc_trim(0);
}

void trimFreedMemory() {
  malloc_trim(0);
}
#else
// Other C libraries (and the browser's) decide for themselves.
void reuseFreedMemoryWhileStarting() {}
void returnFreedMemoryPromptly() {}
void trimFreedMemory() {}
#endif

}  // namespace engine::sdl
