#pragma once
#include "platform/sdl/backend_only.hpp"
// Photos in the browser: each picture is saved by the given photos service (into the stored
// data folder) and then offered to the player to share, or as a download (offered_file.hpp).

#include <memory>

#include "platform/services/photos.hpp"

namespace engine::sdl::browser {

class DownloadedPhotos final : public Photos {
 public:
  explicit DownloadedPhotos(std::unique_ptr<Photos> saved) : saved_(std::move(saved)) {}
  std::optional<std::filesystem::path> saveFrame(const std::string& baseName,
                                                 std::string& error) override;
  // The stored folder they are kept in; the player also has the downloads.
  std::filesystem::path folder() const override { return saved_->folder(); }

 private:
  std::unique_ptr<Photos> saved_;
};

}  // namespace engine::sdl::browser
