/*
 * Loads files whole; the path doubles as the label when a file is parsed as JSON, so read and
 * parse failures both name it.
 */
#include "text_file.hpp"

#include <fstream>
#include <sstream>

#include "content_error.hpp"

namespace makeover::content {

std::string readText(const std::filesystem::path& file) {
  // Binary mode keeps the bytes as stored, with no line-ending translation.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(file.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

nlohmann::json parseJson(const std::string& text, const std::string& label) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    throw ContentError(label + ": not valid JSON (" + e.what() + ")");
  }
}

nlohmann::json readJson(const std::filesystem::path& file) {
  return parseJson(readText(file), file.string());
}

}  // namespace makeover::content
