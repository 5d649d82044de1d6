#pragma once
// The platform log: plain lines, echoed to standard error and kept until taken, so that tests
// and tools can read what the game logged. Threads may write at the same time (a scene is read
// beside the window opening).

#include <mutex>
#include <string>
#include <vector>

namespace engine {

class Log {
 public:
  void write(std::string line);
  void setEcho(bool echo) { echo_ = echo; }

  // Lines kept since the last take; while no other thread writes.
  const std::vector<std::string>& lines() const { return lines_; }
  std::vector<std::string> takeLines();

 private:
  bool echo_ = true;
  std::mutex mutex_;  // guards lines_ and the echo
  std::vector<std::string> lines_;
};

}  // namespace engine
