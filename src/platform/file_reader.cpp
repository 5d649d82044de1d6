/*
 * Loads a whole file into a string and holds it to a byte limit. readPlainFile turns away anything
 * but a regular file, checks the reported size, then hands the open stream to readAtMost, which
 * enforces the limit on the bytes actually read. Failures return nothing and put the reason in
 * error.
 */
#include "platform/file_reader.hpp"

#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/input_limits.hpp"

namespace engine {

std::optional<std::string> readPlainFile(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(file, ec);
  if (ec) {
    error = "cannot be read (" + ec.message() + ")";
    return std::nullopt;
  }
  if (!std::filesystem::is_regular_file(status)) {
    error = "cannot be read (not a regular file)";
    return std::nullopt;
  }
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  // A failed size query is let through, because readAtMost counts the bytes itself.
  if (!ec && size > limits::kMaxContentFileBytes) {
    error = "is " + std::to_string(size) + " bytes, more than the " +
            std::to_string(limits::kMaxContentFileBytes) + " a content file may hold";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot be read";
    return std::nullopt;
  }
  bool tooLarge = false;
  std::optional<std::string> text = readAtMost(in, limits::kMaxContentFileBytes, tooLarge);
  if (!text) {
    error = tooLarge ? "holds more than the " + std::to_string(limits::kMaxContentFileBytes) +
                           " bytes a content file may hold"
                     : "cannot be read";
  }
  return text;
}

std::optional<std::string> readAtMost(std::istream& in, std::size_t limit, bool& tooLarge) {
  tooLarge = false;
  std::string text;
  char chunk[16384];
  // The last piece is usually short: 20000 bytes arrive as 16384 and then 3616, where read reports
  // failure but gcount is still above zero.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (text.size() > limit) {
      tooLarge = true;
      return std::nullopt;
    }
  }
  // Reaching the end also sets the fail bit, so only bad marks a real read error.
  if (in.bad()) return std::nullopt;
  return text;
}

}  // namespace engine
