#pragma once
// Her picture at the end of a makeover played again. Asked for a picture, it draws the frame
// into the file it was given, if any (the replay's last frame), and answers with the picture
// saved at the end of the original play, so that the ending shows that one.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/services/photos.hpp"

namespace makeover::app {

class ReplayPictures final : public engine::Photos {
 public:
  using FrameWriter = std::function<bool(const std::filesystem::path& file, std::string& error)>;

  ReplayPictures(std::filesystem::path original, std::optional<std::filesystem::path> drawInto,
                 FrameWriter writer)
      : original_(std::move(original)),
        drawInto_(std::move(drawInto)),
        writer_(std::move(writer)) {}

  std::optional<std::filesystem::path> saveFrame(const std::string&, std::string& error) override {
    ++asked_;
    if (drawInto_ && !writer_(*drawInto_, error)) return std::nullopt;
    return original_;
  }
  std::filesystem::path folder() const override { return original_.parent_path(); }

  int asked() const { return asked_; }

 private:
  std::filesystem::path original_;
  std::optional<std::filesystem::path> drawInto_;
  FrameWriter writer_;
  int asked_ = 0;
};

}  // namespace makeover::app
