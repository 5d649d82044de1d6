#pragma once
// The persistent store of string keys to string values. On a file it loads the file once, at
// construction, and writes the whole store back on every set by an atomic replace, so a crash
// mid-write leaves the previous file whole. A missing file is an empty store; a corrupt or
// unreadable one is logged and treated as empty, and a value that is no text is logged and
// dropped while the other keys are kept. Before the first write replaces a file that was not
// read whole, that file is kept as
// `<file>.bad.<n>` (stored_json.hpp). Nothing here throws.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/log.hpp"

namespace engine {

class Settings {
 public:
  // In memory only: nothing is read or written.
  explicit Settings(Log& log);
  // Backed by `file`, a JSON object of strings.
  Settings(Log& log, std::filesystem::path file);

  std::optional<std::string> get(std::string_view key) const;
  // Keeps the value in memory even when the write fails; a failed write is logged.
  void set(std::string key, std::string value);
  const std::map<std::string, std::string>& all() const { return values_; }

 private:
  void load();
  void save();

  Log& log_;
  std::optional<std::filesystem::path> file_;
  std::map<std::string, std::string> values_;
  bool setAsideBeforeSave_ = false;  // the file on disk holds more than was read
};

}  // namespace engine
