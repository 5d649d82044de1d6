#include "platform/settings.hpp"

#include "platform/atomic_file.hpp"
#include "platform/stored_json.hpp"

#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

Settings::Settings(Log& log) : log_(log) {}

Settings::Settings(Log& log, std::filesystem::path file) : log_(log), file_(std::move(file)) {
  load();
}

std::optional<std::string> Settings::get(std::string_view key) const {
  const auto it = values_.find(std::string(key));
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void Settings::set(std::string key, std::string value) {
  values_.insert_or_assign(std::move(key), std::move(value));
  save();
}

void Settings::load() {
  const std::filesystem::path& file = *file_;
  const auto ignore = [&](std::string_view why) {
    log_.write("settings: ignoring " + file.string() + " (" + std::string(why) +
               "); starting empty");
  };

  const StoredJson stored = readStoredJson(file);
  if (stored.state == StoredJson::State::Missing) return;
  if (stored.state == StoredJson::State::Unusable) return ignore(stored.problem);
  const nlohmann::json& json = stored.value;
  if (!json.is_object()) return ignore("not a JSON object");
  std::map<std::string, std::string> loaded;
  for (const auto& [key, value] : json.items()) {
    if (!value.is_string()) return ignore("value of \"" + key + "\" is not a string");
    loaded.emplace(key, value.get<std::string>());
  }
  values_ = std::move(loaded);
}

void Settings::save() {
  if (!file_) return;
  // Bytes that are not UTF-8 cannot go into JSON; they are stored as U+FFFD.
  const std::string text =
      nlohmann::json(values_).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  if (const auto failure = replaceFile(*file_, text)) {
    log_.write("settings: cannot save " + file_->string() + " (" + *failure + ")");
  }
}

}  // namespace engine
