/*
 * Reads a regular file into a string, with one size limit passed to both opening and reading; a
 * failed open hands its reason to the caller.
 */
#include "platform/file_reader.hpp"

#include "platform/input_limits.hpp"
#include "platform/regular_file.hpp"

namespace engine {

std::optional<std::string> readPlainFile(const std::filesystem::path& file, std::string& error) {
  constexpr const char* kKind = "a content file";
  OpenedFile opened = openRegularFile(file, limits::kMaxContentFileBytes, kKind);
  if (!opened.file) {
    error = std::move(opened.error);
    return std::nullopt;
  }
  return readRest(*opened.file, limits::kMaxContentFileBytes, kKind, error);
}

}  // namespace engine
