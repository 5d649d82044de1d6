#pragma once
// Her saved looks, in the photos folder: each picture (a PNG) with the record of its makeover
// beside it when there is one, newest first. The newest kMostLooks are kept: beyond them the
// oldest go, picture and record together. Only regular files count, and a folder that is a
// symbolic link is not used, so nothing outside the photos folder is ever read or deleted.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/log.hpp"

namespace makeover {

// The width and height a saved picture's header states; nothing when it is no PNG.
std::optional<std::pair<int, int>> savedPictureSize(const std::filesystem::path& picture);

class KeptLooks {
 public:
  static constexpr std::size_t kMostLooks = 60;

  struct Look {
    std::filesystem::path picture;
    std::optional<std::filesystem::path> record;  // none: she cannot watch it again
    int width = 0;                                // the picture's, in pixels
    int height = 0;
    std::filesystem::file_time_type savedAt{};
  };

  explicit KeptLooks(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // Newest first; what cannot be read is left out.
  std::vector<Look> list() const;
  // Deletes the looks beyond the newest kMostLooks; how many went.
  std::size_t prune(engine::Log& log) const;
  // Deletes one look, picture and record; false with the reason.
  bool remove(const Look& look, std::string& error) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace makeover
