#pragma once
#include "platform/sdl/backend_only.hpp"
// Hands memory that the game frees back to the system, where the C library allows. Decoded
// pictures and textures are large buffers, made and freed by the dozen at every scene change;
// the C library would otherwise keep their freed memory for later use, so the process would
// hold the largest scene's pictures long after they are gone.

namespace engine::sdl {

// While a window starts: all threads share one heap, and blocks up to a few megabytes come from
// it and go back to it, so that the first frame's pictures and textures use again the pages that
// those before them freed. A page the system hands out anew costs far more than the copy into
// it (about a millisecond a megabyte on a busy machine). Before any thread but the first starts.
void reuseFreedMemoryWhileStarting();
// From now on, large blocks are mapped apart and unmapped when freed, and all threads share one
// heap; what the heap holds free goes back now. Before any thread but the first starts, or
// after reuseFreedMemoryWhileStarting().
void returnFreedMemoryPromptly();
// Gives back what the allocator keeps free now (after a scene's pictures were let go of).
void trimFreedMemory();

}  // namespace engine::sdl
