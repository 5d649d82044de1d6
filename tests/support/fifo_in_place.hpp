#pragma once
// A FIFO made where a file is expected. While it lives, a thread opens it for writing whenever
// some reader has opened it and waits, then closes it at once: a reader that opened it by
// mistake reads an empty file instead of waiting forever, so that a test of the refusal fails
// rather than hangs when the refusal is missing.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

namespace testing_support {

class FifoInPlace {
 public:
  explicit FifoInPlace(std::filesystem::path path) : path_(std::move(path)) {
    if (::mkfifo(path_.c_str(), 0600) != 0) {
      throw std::runtime_error("cannot make a FIFO at " + path_.string());
    }
    releaser_ = std::thread([this] {
      while (!done_) {
        // Opening for writing without waiting succeeds only while a reader holds it open.
        const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) ::close(fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    });
  }
  ~FifoInPlace() {
    done_ = true;
    releaser_.join();
  }
  FifoInPlace(const FifoInPlace&) = delete;
  FifoInPlace& operator=(const FifoInPlace&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::atomic<bool> done_{false};
  std::thread releaser_;
};

}  // namespace testing_support
