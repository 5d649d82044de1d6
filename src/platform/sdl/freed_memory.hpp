#pragma once
#include "platform/sdl/backend_only.hpp"
// Hands memory that the game frees back to the system, where the C library allows. Decoded
// pictures and textures are large buffers, made and freed by the dozen at every scene change;
// the C library would otherwise keep their freed memory for later use, so the process would
// hold the largest scene's pictures long after they are gone.

namespace engine::sdl {

// From now on, large blocks are mapped apart and unmapped when freed, and all threads share one
// heap. Once, before any thread but the first starts.
void returnFreedMemoryPromptly();
// Gives back what the allocator keeps free now (after a scene's pictures were let go of).
void trimFreedMemory();

}  // namespace engine::sdl
