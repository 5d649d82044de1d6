/*
 * Looks beside the running executable first, so an installed game finds its content from whatever
 * directory it is started in.
 */
#include "driver/content_folder.hpp"

namespace makeover::driver {

std::filesystem::path defaultContentFolder() {
  std::error_code ec;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    std::filesystem::path installed = executable.parent_path() / "content";
    if (std::filesystem::is_directory(installed / "scenes", ec)) return installed;
  }
  return MAKEOVER_BUILT_CONTENT_DIR;
}

}  // namespace makeover::driver
