#include "platform/sdl/browser/downloaded_photos.hpp"

#include <emscripten.h>

// Hands the file at `path` in the page's file system to the browser as a download.
// clang-format off
EM_JS(void, makeover_offer_download, (const char* path), {
  var file = UTF8ToString(path);
  var link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([FS.readFile(file)], {type: "image/png"}));
  link.download = file.substring(file.lastIndexOf("/") + 1);
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
});
// clang-format on

namespace engine::sdl::browser {

std::optional<std::filesystem::path> DownloadedPhotos::saveFrame(const std::string& baseName,
                                                                 std::string& error) {
  auto file = saved_->saveFrame(baseName, error);
  if (file) makeover_offer_download(file->c_str());
  return file;
}

}  // namespace engine::sdl::browser
