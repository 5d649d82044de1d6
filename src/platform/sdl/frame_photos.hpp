#pragma once
// The photos service on a desktop: the current frame as a PNG in a photos folder inside the
// data folder (SDL names no pictures folder). A photo never replaces another: a name already
// taken gets a number. The base name must be a plain file name, so that game code cannot
// write outside the folder.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/services/photos.hpp"

namespace engine::sdl {

class FramePhotos final : public Photos {
 public:
  // Draws the current frame into a PNG file; false with the reason in `error`.
  using FrameWriter = std::function<bool(const std::filesystem::path& file, std::string& error)>;

  FramePhotos(std::filesystem::path folder, FrameWriter writeFrame)
      : folder_(std::move(folder)), writeFrame_(std::move(writeFrame)) {}

  std::optional<std::filesystem::path> saveFrame(const std::string& baseName,
                                                 std::string& error) override;

 private:
  std::filesystem::path folder_;
  FrameWriter writeFrame_;
};

}  // namespace engine::sdl
