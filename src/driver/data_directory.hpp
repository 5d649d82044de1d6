#pragma once
// The folder that holds a headless run's stored settings: the one given, kept as it is, or a
// new temporary folder, `makeover-data-<pid>-XXXXXX`, that is removed with this object. First of
// all, the temporary folders of earlier runs whose process is gone (killed, so they could not
// remove them) are removed.

#include <filesystem>
#include <optional>

namespace makeover::driver {

class DataDirectory {
 public:
  // Creates `given` when it is missing; throws std::runtime_error when it cannot.
  explicit DataDirectory(const std::optional<std::filesystem::path>& given);
  ~DataDirectory();
  DataDirectory(const DataDirectory&) = delete;
  DataDirectory& operator=(const DataDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }
  bool temporary() const { return temporary_; }

 private:
  std::filesystem::path path_;
  bool temporary_ = false;
};

}  // namespace makeover::driver
