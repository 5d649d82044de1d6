#include "platform/settings.hpp"

#include "platform/atomic_file.hpp"
#include "platform/bounded_json.hpp"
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
  const StoredJson stored = readStoredJson(file);
  if (stored.state == StoredJson::State::Missing) return;
  setAsideBeforeSave_ = stored.regularFile;
  if (stored.state == StoredJson::State::Unusable || !stored.value.is_object()) {
    const std::string why =
        stored.state == StoredJson::State::Unusable ? stored.problem : "not a JSON object";
    log_.write("settings: ignoring " + file.string() + " (" + why + "); starting empty");
    return;
  }
  // Every valid key is kept; a key whose value is no text is dropped, and said so.
  std::string dropped;
  for (const auto& [key, value] : stored.value.items()) {
    if (value.is_string()) {
      values_.emplace(key, value.get<std::string>());
    } else {
      dropped += (dropped.empty() ? "\"" : ", \"") + excerpt(key) + "\"";
    }
  }
  if (dropped.empty()) {
    setAsideBeforeSave_ = false;
    return;
  }
  log_.write("settings: ignoring " + dropped + " in " + file.string() +
             " (not a text); keeping the other keys");
}

void Settings::save() {
  if (!file_) return;
  if (setAsideBeforeSave_) {
    // The file on disk holds what could not be read: it is kept, not overwritten.
    const SetAside kept = setAside(*file_);
    if (kept.failure) {
      log_.write("settings: cannot keep " + file_->string() + " as " + kept.keptAs.string() + " (" +
                 *kept.failure + "); not saving over it");
      return;
    }
    setAsideBeforeSave_ = false;
    log_.write("settings: kept the unreadable " + file_->string() + " as " + kept.keptAs.string());
  }
  // Bytes that are not UTF-8 cannot go into JSON; they are stored as U+FFFD.
  const std::string text =
      nlohmann::json(values_).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  if (const auto failure = replaceFile(*file_, text)) {
    log_.write("settings: cannot save " + file_->string() + " (" + *failure + ")");
  }
}

}  // namespace engine
