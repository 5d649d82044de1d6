/*
 * Keeps lines under a mutex until takeLines() empties the list; when echoing, error lines go to
 * std::cerr even if others_ is set.
 */
#include "platform/log.hpp"

#include <iostream>
#include <utility>

namespace engine {

void Log::write(std::string line) {
  std::lock_guard lock(mutex_);
  if (echo_) (others_ && !isError(line) ? *others_ : std::cerr) << line << '\n';
  lines_.push_back(std::move(line));
}

std::vector<std::string> Log::takeLines() {
  std::lock_guard lock(mutex_);
  return std::exchange(lines_, {});
}

}  // namespace engine
