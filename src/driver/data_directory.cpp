/*
 * Sets up the data folder in the constructor, throwing when there is none to use, and lets the
 * destructor delete it only if the constructor made it itself.
 */
#include "driver/data_directory.hpp"

#include <stdlib.h>

#include <cerrno>
#include <iostream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace makeover::driver {

namespace {
std::filesystem::path makeTemporaryFolder() {
  std::error_code ec;
  const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) throw std::runtime_error("no temporary folder: " + ec.message());
  std::string pattern = (base / "makeover-data-XXXXXX").string();
  // mkdtemp writes the unique name over the six X characters in place, so `pattern` must be a
  // writable buffer and afterwards holds the real path to return.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot create a temporary data folder in " + base.string() + ": " +
                             std::generic_category().message(errno));
  }
  return pattern;
}
}  // namespace

DataDirectory::DataDirectory(const std::optional<std::filesystem::path>& given) {
  if (!given) {
    path_ = makeTemporaryFolder();
    temporary_ = true;
    return;
  }
  path_ = *given;
  std::error_code ec;
  // An existing folder is not an error here, so its earlier contents stay.
  std::filesystem::create_directories(path_, ec);
  if (ec || !std::filesystem::is_directory(path_)) {
    throw std::runtime_error("cannot use " + path_.string() + " as the data folder" +
                             (ec ? ": " + ec.message() : std::string(": not a folder")));
  }
}

DataDirectory::~DataDirectory() {
  if (!temporary_) return;
  std::error_code ec;
  // The error code form is used because an exception must not leave a destructor.
  std::filesystem::remove_all(path_, ec);
  if (ec) std::cerr << "could not remove the data folder " << path_ << ": " << ec.message() << '\n';
}

}  // namespace makeover::driver
