/*
 * Notices changes in a folder by comparing snapshots of it, and on a difference starts the page's
 * asynchronous write-back. The script side keeps its busy and again flags on Module, so they
 * outlast the call that set them.
 */
#include "platform/sdl/browser/stored_folder.hpp"

#include <emscripten.h>
#include <sys/stat.h>

#include <system_error>

// Writes the mounted folders back to IndexedDB, one write-back at a time; counts the finished
// ones in Module.storedWriteBacks (the browser test waits on it).
// clang-format off
EM_JS(void, makeover_write_back_stored_folders, (), {
  if (Module.storedWriteBackBusy) {
    // However many requests come during a write-back, they lead to one further pass.
    Module.storedWriteBackAgain = true;
    return;
  }
  Module.storedWriteBackBusy = true;
  function writeBack() {
    // False is the direction from memory to IndexedDB; true would load the stored files over those
    // in memory.
    FS.syncfs(false, function(error) {
      if (error) console.error("the data folder could not be saved: " + error);
      if (Module.storedWriteBackAgain) {
        Module.storedWriteBackAgain = false;
        writeBack();
        return;
      }
      Module.storedWriteBackBusy = false;
      Module.storedWriteBacks = (Module.storedWriteBacks || 0) + 1;
    });
  }
  writeBack();
});
// clang-format on

namespace engine::sdl::browser {

// Files already there are in the first snapshot, so they cause no write-back. look() reads
// folder_, which must stay declared before last_.
StoredFolder::StoredFolder(std::filesystem::path folder)
    : folder_(std::move(folder)), last_(look()) {}

StoredFolder::Snapshot StoredFolder::look() const {
  Snapshot files;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty snapshot instead of an
  // exception.
  for (auto it = std::filesystem::recursive_directory_iterator(folder_, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    struct stat s {};
    if (::stat(it->path().c_str(), &s) != 0) continue;
    files[it->path()] = {static_cast<std::uintmax_t>(s.st_ino),
                         static_cast<std::uintmax_t>(s.st_size),
                         static_cast<std::int64_t>(s.st_mtime)};
  }
  return files;
}

void StoredFolder::writeBackChanges() {
  Snapshot now = look();
  if (now == last_) return;
  last_ = std::move(now);
  makeover_write_back_stored_folders();
}

}  // namespace engine::sdl::browser
