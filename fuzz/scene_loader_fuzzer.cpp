// The scene loader on any bytes: it accepts them or refuses them with a message, and leaves
// nothing of a refused file behind.

#include <cstdlib>

#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::FuzzedScene scene(data, size);
  if (!scene.load() && !scene.runtime->objects(true).empty()) std::abort();
  return 0;
}
