#pragma once
// Saves a picture of what the player sees: the current frame as a PNG in the player's pictures
// folder (the data folder where the platform has none).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Photos {
 public:
  virtual ~Photos() = default;
  // Where the picture went, or nothing with the reason in `error`.
  virtual std::optional<std::filesystem::path> saveFrame(const std::string& baseName,
                                                         std::string& error) = 0;
  // Where the pictures go, to tell a grown-up.
  virtual std::filesystem::path folder() const = 0;
};

// Keeps the names of the pictures asked for; draws nothing. For headless runs and tests.
class RecordingPhotos final : public Photos {
 public:
  std::optional<std::filesystem::path> saveFrame(const std::string& baseName,
                                                 std::string&) override {
    saved.push_back(baseName + ".png");
    return std::filesystem::path(saved.back());
  }
  std::filesystem::path folder() const override { return "photos"; }
  std::vector<std::string> saved;
};

}  // namespace engine
