// Every thread allocates from one heap.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/sdl/shared_heap.hpp"

#if defined(__GLIBC__)
#include <malloc.h>

namespace {

// The heaps the C library has made so far, as malloc_info describes them.
int heapCount() {
  char* text = nullptr;
  std::size_t size = 0;
  FILE* out = open_memstream(&text, &size);
  malloc_info(0, out);
  std::fclose(out);
  int count = 0;
  for (std::string::size_type at = std::string(text).find("<heap nr="); at != std::string::npos;
       at = std::string(text).find("<heap nr=", at + 1)) {
    ++count;
  }
  std::free(text);
  return count;
}

TEST(SharedHeapDeathTest, AnotherThreadAllocatesFromTheFirstThreadsHeap) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's allocator takes the place of the C library's";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // In a process of its own, whose threads have no heaps yet.
  EXPECT_EXIT(
      {
        engine::sdl::shareOneHeap();
        std::thread([] {
          void* volatile block = std::malloc(512);
          std::free(block);
        }).join();
        std::exit(heapCount());
      },
      testing::ExitedWithCode(1), "");
}

}  // namespace
#endif
