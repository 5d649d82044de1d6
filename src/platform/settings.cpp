#include "platform/settings.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Writes all of `data` to `fd`, retrying short writes; false with errno set on failure.
bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Makes a finished rename durable. Best effort: the new file is already in place.
void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes `text` to a temporary file next to `target`, flushes it to disk and renames it over
// `target`. Returns the reason on failure, with the temporary file removed.
std::optional<std::string> replaceFile(const std::filesystem::path& target, std::string_view text) {
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return "cannot create folder " + folder.string() + ": " + ec.message();

  std::filesystem::path temporary = target;
  temporary += ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return "cannot create " + temporary.string() + ": " + std::strerror(errno);
  std::string failure;
  if (!writeAll(fd, text)) {
    failure = std::string("cannot write: ") + std::strerror(errno);
  } else if (::fsync(fd) != 0) {
    failure = std::string("cannot flush: ") + std::strerror(errno);
  }
  if (::close(fd) != 0 && failure.empty()) {
    failure = std::string("cannot close: ") + std::strerror(errno);
  }
  if (failure.empty() && ::rename(temporary.c_str(), target.c_str()) != 0) {
    failure = std::string("cannot rename: ") + std::strerror(errno);
  }
  if (!failure.empty()) {
    ::unlink(temporary.c_str());
    return failure;
  }
  syncFolder(folder);
  return std::nullopt;
}

}  // namespace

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
