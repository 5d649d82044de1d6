/*
 * Lets the wrapped service save the frame, then offers the PNG to the player through the browser,
 * only if saving succeeded.
 */
#include "platform/sdl/browser/downloaded_photos.hpp"

#include "platform/sdl/browser/offered_file.hpp"

namespace engine::sdl::browser {

std::optional<std::filesystem::path> DownloadedPhotos::saveFrame(const std::string& baseName,
                                                                 std::string& error) {
  auto file = saved_->saveFrame(baseName, error);
  if (file) offerFile(*file, "image/png");
  return file;
}

}  // namespace engine::sdl::browser
