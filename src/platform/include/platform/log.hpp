#pragma once
// The platform log: plain lines, echoed to standard error and kept until taken, so that tests
// and tools can read what the game logged. Threads may write at the same time (a scene is read
// beside the window opening). Errors are the lines that begin with "error: "; a platform whose
// console tells errors apart (a browser's) echoes the other lines to a stream of their own.

#include <iosfwd>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class Log {
 public:
  void write(std::string line);
  void setEcho(bool echo) { echo_ = echo; }
  // Where lines that are not errors are echoed from now on (standard error until then).
  void echoOthersTo(std::ostream& stream) { others_ = &stream; }

  static bool isError(const std::string& line) { return line.starts_with("error: "); }

  // Lines kept since the last take; while no other thread writes.
  const std::vector<std::string>& lines() const { return lines_; }
  std::vector<std::string> takeLines();

 private:
  bool echo_ = true;
  std::ostream* others_ = nullptr;  // standard error when null
  std::mutex mutex_;                // guards lines_ and the echo
  std::vector<std::string> lines_;
};

}  // namespace engine
