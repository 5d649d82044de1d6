/*
 * Saves a picture as a PNG in the photos folder under the first free name. saveFrame() checks the
 * name, then the folder, then picks a file and hands it to writeFrame_. A failed step returns
 * nullopt with the reason in `error`.
 */
#include "platform/services/folder_photos.hpp"

#include <algorithm>
#include <system_error>

namespace engine {

namespace {
constexpr int kMostNumbers = 10000;

// "a/b", "..", "c:x" and the empty name are refused, so joining the name to the folder cannot lead
// out of it. The cast keeps UTF-8 bytes, negative where char is signed, from counting as control
// characters.
bool plainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20;
  });
}
}  // namespace

std::optional<std::filesystem::path> FolderPhotos::saveFrame(const std::string& baseName,
                                                             std::string& error) {
  if (!plainFileName(baseName)) {
    error = "a photo's name must be a plain file name, not \"" + baseName + "\"";
    return std::nullopt;
  }
  std::error_code ec;
  // The folder itself, not a link: a link would take the pictures wherever it points, out of
  // the data folder.
  const auto type = std::filesystem::symlink_status(folder_, ec).type();
  if (type == std::filesystem::file_type::symlink) {
    error = "the photos folder " + folder_.string() +
            " is a link, not a folder: pictures are saved only in a folder of its own";
    return std::nullopt;
  }
  // A folder not there yet is fine, as create_directories() below makes it.
  if (type != std::filesystem::file_type::not_found &&
      type != std::filesystem::file_type::directory) {
    error = "the photos folder " + folder_.string() + " is not a folder";
    return std::nullopt;
  }
  std::filesystem::create_directories(folder_, ec);
  if (ec) {
    error = "cannot make the photos folder " + folder_.string() + ": " + ec.message();
    return std::nullopt;
  }
  // With "look.png" and "look-2.png" taken, the picture becomes "look-3.png"; an existing photo is
  // passed over, not replaced.
  for (int n = 1; n <= kMostNumbers; ++n) {
    const std::string name = n == 1 ? baseName : baseName + "-" + std::to_string(n);
    const std::filesystem::path file = folder_ / (name + ".png");
    const bool taken = std::filesystem::exists(file, ec);
    if (ec) {
      error = "cannot look into the photos folder " + folder_.string() + ": " + ec.message();
      return std::nullopt;
    }
    if (taken) continue;
    if (!writeFrame_(file, error)) return std::nullopt;
    return file;
  }
  error = "too many photos named " + baseName + " in " + folder_.string();
  return std::nullopt;
}

}  // namespace engine
