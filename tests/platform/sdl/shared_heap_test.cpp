// Every thread allocates from one heap.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/sdl/shared_heap.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>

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

// Resident kilobytes of this process.
long residentKilobytes() {
  long pages = 0, resident = 0;
  FILE* statm = std::fopen("/proc/self/statm", "r");
  if (!statm) return -1;
  if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = -1;
  std::fclose(statm);
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

TEST(SharedHeapDeathTest, FreePagesInTheMiddleOfTheHeapGoBack) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's allocator takes the place of the C library's";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        engine::sdl::shareOneHeap();
        // Large blocks in the heap, as it keeps them once it has freed one.
        if (mallopt(M_MMAP_THRESHOLD, 32 << 20) == 0) std::exit(2);
        constexpr std::size_t kBlock = std::size_t{16} << 20;
        auto* freed = static_cast<char*>(std::malloc(kBlock));
        void* volatile after = std::malloc(4096);  // so that the freed block is not the top
        for (std::size_t i = 0; i < kBlock; i += 4096) freed[i] = 1;
        std::free(freed);
        const long before = residentKilobytes();
        engine::sdl::returnFreePages();
        const long gone = before - residentKilobytes();
        std::free(after);
        std::exit(gone > 12L * 1024 ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
#endif
