#pragma once
// Replacing a file whole and atomically: readers see the old file or the new one, never a
// part, and a failed write leaves the old file as it was.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes `text` to a new temporary file of a unique name next to `target` (creating the
// folder when missing; never through a symbolic link),
// flushes it to disk and renames it over `target`. Returns the reason on failure, with the
// temporary file removed.
std::optional<std::string> replaceFile(const std::filesystem::path& target, std::string_view text);

}  // namespace engine
