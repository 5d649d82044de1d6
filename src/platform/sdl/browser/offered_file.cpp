#include "platform/sdl/browser/offered_file.hpp"

#include <emscripten.h>

// Shares the file where the browser can share files, and downloads it where it cannot, or
// where sharing is not allowed now (no touch just before); a share the player cancels stays
// cancelled.
// clang-format off
EM_JS(void, makeover_offer_file, (const char* path, const char* mediaType), {
  var file = UTF8ToString(path);
  var type = UTF8ToString(mediaType);
  var name = file.substring(file.lastIndexOf("/") + 1);
  var blob = new Blob([FS.readFile(file)], {type: type});
  var download = function() {
    var link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
  };
  var shared = [new File([blob], name, {type: type})];
  if (navigator.canShare && navigator.share && navigator.canShare({files: shared})) {
    navigator.share({files: shared}).catch(function(e) {
      if (!e || e.name !== "AbortError") download();
    });
  } else {
    download();
  }
});
// clang-format on

namespace engine::sdl::browser {

void offerFile(const std::filesystem::path& file, const std::string& type) {
  makeover_offer_file(file.c_str(), type.c_str());
}

}  // namespace engine::sdl::browser
