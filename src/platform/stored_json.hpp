#pragma once
// Reading back a JSON file that the game stores in its data folder (settings, reminders): a
// missing file is no fault; an unreadable or broken one is, with the reason.

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

struct StoredJson {
  enum class State { Missing, Read, Unusable };
  State state = State::Missing;
  nlohmann::json value;  // when Read
  std::string problem;   // when Unusable
};

StoredJson readStoredJson(const std::filesystem::path& file);

}  // namespace engine
