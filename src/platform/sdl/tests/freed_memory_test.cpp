// Large freed blocks go back to the system at once, however large the blocks freed before.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/freed_memory.hpp"

#if defined(__GLIBC__)
#include <malloc.h>

namespace {

void* volatile kept = nullptr;  // keeps the compiler from leaving the blocks out

TEST(FreedMemoryTest, BlocksFromAFewHundredKilobytesAreMappedApartEvenAfterLargerOnesWereFreed) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's allocator takes the place of the C library's";
#endif
  engine::sdl::returnFreedMemoryPromptly();
  // Left alone, the C library would raise its threshold past this block as it is freed, and
  // keep the next large blocks in its heap.
  kept = std::malloc(std::size_t{8} << 20);
  std::free(kept);
  const std::size_t mappedBefore = mallinfo2().hblkhd;
  kept = std::malloc(std::size_t{1} << 20);
  EXPECT_GE(mallinfo2().hblkhd, mappedBefore + (std::size_t{1} << 20));
  std::free(kept);
}

}  // namespace
#endif
