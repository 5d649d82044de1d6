#include "platform/settings.hpp"

#include "platform/atomic_file.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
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

  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(file, ec);
  if (status.type() == std::filesystem::file_type::not_found) return;
  if (ec) return ignore("unreadable: " + ec.message());
  if (!std::filesystem::is_regular_file(status)) return ignore("not a regular file");

  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) return ignore(std::string("unreadable: ") + std::strerror(errno));
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return ignore("unreadable");

  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) return ignore("not valid JSON");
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
