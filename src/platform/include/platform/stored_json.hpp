#pragma once
// Reading back a JSON file that the game stores in its data folder (settings, reminders): a
// missing file is no fault; an unreadable, broken or oversized one (beyond
// limits::kMaxStoredFileBytes) is, with the reason. Before such a file is replaced it can be
// set aside under a name of its own, `<file>.bad.<n>`, so that what it held is not destroyed by
// the next write; the latest few are kept.

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// The analysis finds a throw in the JSON library's noexcept move, where the moved-from value is
// reset through a constructor that throws only for kinds of value other than null.
struct StoredJson {  // NOLINT(bugprone-exception-escape)
  enum class State { Missing, Read, Unusable };
  State state = State::Missing;
  nlohmann::json value;      // when Read
  std::string problem;       // when Unusable
  bool regularFile = false;  // a regular file is there (a folder in its place is not)
};

StoredJson readStoredJson(const std::filesystem::path& file);

// How many set-aside copies of one file are kept; the oldest go first.
inline constexpr std::size_t kKeptSetAsides = 5;

struct SetAside {
  std::filesystem::path keptAs;        // the name it was given
  std::optional<std::string> failure;  // why it could not be, when it could not
};

// Renames `file` to `<file>.bad.<n>`, n one more than that of any copy kept before (the
// `<file>.bad` of earlier versions counts as the oldest), then drops the oldest copies beyond
// kKeptSetAsides.
SetAside setAside(const std::filesystem::path& file);

}  // namespace engine
