#pragma once
// A photos service that keeps its pictures in a folder (on a desktop, inside the data folder):
// whoever draws frames lends the writer. A photo never replaces another: a name already taken
// gets a number. The base name must be a plain file name, and the folder a folder rather than
// a link to one, so that nothing is written outside it.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/services/photos.hpp"

namespace engine {

class FolderPhotos final : public Photos {
 public:
  // Draws the current frame into a PNG file; false with the reason in `error`.
  using FrameWriter = std::function<bool(const std::filesystem::path& file, std::string& error)>;

  FolderPhotos(std::filesystem::path folder, FrameWriter writeFrame)
      : folder_(std::move(folder)), writeFrame_(std::move(writeFrame)) {}

  std::optional<std::filesystem::path> saveFrame(const std::string& baseName,
                                                 std::string& error) override;
  std::filesystem::path folder() const override { return folder_; }

 private:
  std::filesystem::path folder_;
  FrameWriter writeFrame_;
};

}  // namespace engine
