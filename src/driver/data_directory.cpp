/*
 * Gives a run its data folder and cleans up after runs that could not. The constructor first
 * sweeps the system's temporary folder, then either creates a new folder there or takes the given
 * one; the destructor removes only a folder created here. The process id in the folder's name
 * links the two halves: it is written at creation and read back by a later run's sweep.
 */
#include "driver/data_directory.hpp"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/temporary_files.hpp"

namespace makeover::driver {

namespace {

constexpr std::string_view kPrefix = "makeover-data-";

// The process that made a temporary data folder, from its name `makeover-data-<pid>-XXXXXX`.
std::optional<long> makerOf(const std::string& name) {
  if (!name.starts_with(kPrefix)) return std::nullopt;
  const std::string rest = name.substr(kPrefix.size());
  const std::size_t dash = rest.find('-');
  // At most nine digits are taken, so stol cannot overflow. For "makeover-data-4711-Ab3dEf" the
  // rest is "4711-Ab3dEf", the dash is at 4 and the maker is 4711.
  if (dash == 0 || dash == std::string::npos || dash > 9 ||
      rest.find_first_not_of("0123456789") != dash) {
    return std::nullopt;
  }
  return std::stol(rest.substr(0, dash));
}

// Removes the temporary data folders in `base` that this user's runs made and left behind
// when they were killed (kill -9 cannot be caught): those whose process is gone.
void removeStaleFolders(const std::filesystem::path& base) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(base, ec)) {
    const auto maker = makerOf(entry.path().filename().string());
    if (!maker || engine::processIsRunning(*maker)) continue;
    struct stat status {};
    // lstat does not follow links, so a symbolic link with a fitting name is passed over, as are
    // other users' folders.
    if (::lstat(entry.path().c_str(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != ::getuid()) {
      continue;
    }
    std::error_code removeError;
    std::filesystem::remove_all(entry.path(), removeError);
  }
}

std::filesystem::path makeTemporaryFolder() {
  std::error_code ec;
  const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) throw std::runtime_error("no temporary folder: " + ec.message());
  std::string pattern =
      (base / (std::string(kPrefix) + std::to_string(::getpid()) + "-XXXXXX")).string();
  // mkdtemp writes the chosen name over the X's in place, so the pattern afterwards holds the real
  // path.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot create a temporary data folder in " + base.string() + ": " +
                             std::generic_category().message(errno));
  }
  return pattern;
}

}  // namespace

DataDirectory::DataDirectory(const std::optional<std::filesystem::path>& given) {
  std::error_code noTemporaryFolder;
  const std::filesystem::path base = std::filesystem::temp_directory_path(noTemporaryFolder);
  // Having no temporary folder is an error only when one must be created, so here it just skips
  // the sweep.
  if (!noTemporaryFolder) removeStaleFolders(base);
  if (!given) {
    path_ = makeTemporaryFolder();
    temporary_ = true;
    return;
  }
  path_ = *given;
  std::error_code ec;
  std::filesystem::create_directories(path_, ec);
  if (ec || !std::filesystem::is_directory(path_)) {
    throw std::runtime_error("cannot use " + path_.string() + " as the data folder" +
                             (ec ? ": " + ec.message() : std::string(": not a folder")));
  }
}

DataDirectory::~DataDirectory() {
  if (!temporary_) return;
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
  // A destructor must not throw, so a failed removal is only reported.
  if (ec) std::cerr << "could not remove the data folder " << path_ << ": " << ec.message() << '\n';
}

}  // namespace makeover::driver
