#include "platform/content_path.hpp"

#include <filesystem>

namespace engine {

std::optional<std::string> contentPathProblem(const std::string& path) {
  if (path.empty()) return "is empty";
  // A backslash would separate folders on another system; a NUL would end the name early.
  if (path.find('\\') != std::string::npos || path.find('\0') != std::string::npos) {
    return "may use only / between folders";
  }
  const std::filesystem::path p(path);
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) {
    return "must be relative to the content folder";
  }
  for (const auto& part : p) {
    if (part == "..") return "leaves the content folder";
  }
  return std::nullopt;
}

}  // namespace engine
