/*
 * Copies a file's bytes into a string in one go, in binary mode so that line endings stay
 * unchanged.
 */
#include "text_file.hpp"

#include <fstream>
#include <sstream>

#include "content_error.hpp"

namespace makeover::content {

std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(file.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace makeover::content
