#pragma once
// Reading back a JSON file that the game stores in its data folder (settings, reminders): a
// missing file is no fault; an unreadable, broken or oversized one (beyond
// limits::kMaxStoredFileBytes) is, with the reason. Before such a file is replaced it can be
// set aside as `<file>.bad`, so that what it held is not destroyed by the next write.

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

struct StoredJson {
  enum class State { Missing, Read, Unusable };
  State state = State::Missing;
  nlohmann::json value;      // when Read
  std::string problem;       // when Unusable
  bool regularFile = false;  // a regular file is there (a folder in its place is not)
};

StoredJson readStoredJson(const std::filesystem::path& file);

// `<file>.bad`, the name an unreadable stored file is kept under.
std::filesystem::path setAsidePath(const std::filesystem::path& file);
// Renames `file` to setAsidePath(file), replacing an older one; the reason on failure.
std::optional<std::string> setAside(const std::filesystem::path& file);

}  // namespace engine
