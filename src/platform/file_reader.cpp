#include "platform/file_reader.hpp"

#include <fstream>
#include <iterator>

namespace engine {

std::optional<std::string> readPlainFile(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot be read";
    return std::nullopt;
  }
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) {
    error = "cannot be read";
    return std::nullopt;
  }
  return text;
}

}  // namespace engine
