#pragma once
#include "platform/sdl/backend_only.hpp"
// The data folder kept in the browser's IndexedDB. The page mounts it (IDBFS, web/pre.js) and
// reads it in before the game starts; files written there live in memory until written back.
// After every frame `writeBackChanges` compares each file's identity, size and time with the
// last look, and when anything changed asks the browser to write the folder back, so settings,
// unlocks and pictures survive a reload. One write-back runs at a time; a change during one is
// written by the next.

#include <cstdint>
#include <filesystem>
#include <map>

namespace engine::sdl::browser {

class StoredFolder {
 public:
  explicit StoredFolder(std::filesystem::path folder);
  void writeBackChanges();

 private:
  struct FileState {
    std::uintmax_t inode = 0;
    std::uintmax_t size = 0;
    std::int64_t modified = 0;
    bool operator==(const FileState&) const = default;
  };
  using Snapshot = std::map<std::filesystem::path, FileState>;
  Snapshot look() const;

  std::filesystem::path folder_;
  Snapshot last_;
};

}  // namespace engine::sdl::browser
