/*
 * Puts a replay in the game's window and later gives the window back to the game. The window's
 * calls drive step(), and finish() runs when the last frame has been held or the window reports a
 * stop. Refusals and endings wait in due_ until frameStarts() tells them.
 */
#include "app/window_replays.hpp"

#include <utility>

#include "looks/makeover_recording.hpp"
#include "platform/sdl/sdl_file_reader.hpp"

namespace makeover::app {

void WindowReplays::play(const std::filesystem::path& record, int speed, Ended ended) {
  if (look_ || !game_) {
    due_.emplace_back(std::move(ended), std::string("a makeover is already being played"));
    return;
  }
  pictures_ = std::make_unique<ReplayPictures>(pictureBeside(record), std::nullopt, nullptr);
  std::string error;
  look_ = LookReplay::open(
      record, {scenes_, game_->contentDirectory(), engine::sdl::readThroughSdl, pictures_.get()},
      log_, error);
  if (!look_) {
    pictures_.reset();
    due_.emplace_back(std::move(ended), error);
    return;
  }
  log_.write("Playing " + record.filename().string() + " again, " + std::to_string(speed) +
             " times as fast");
  speed_ = std::max(1, speed);
  held_ = 0;
  ended_ = std::move(ended);
  window_.watch(
      look_->replay().runtime(), [this] { step(); }, [this] { finish(); });
}

void WindowReplays::step() {
  engine::PlayReplay& replay = look_->replay();
  for (int i = 0; i < speed_ && !replay.finished(); ++i) replay.step();
  if (replay.finished() && ++held_ > kHoldLastFrame) finish();
}

void WindowReplays::finish() {
  if (!look_) return;
  // The window has to let go of the replay's runtime before look_ is destroyed with it.
  window_.attach(*game_);
  look_.reset();
  pictures_.reset();
  due_.emplace_back(std::exchange(ended_, {}), std::nullopt);
}

void WindowReplays::frameStarts() {
  // The list is taken out first, so a callback that calls play() can add to due_ without
  // disturbing this loop.
  auto due = std::exchange(due_, {});
  for (auto& [ended, failure] : due) {
    if (ended) ended(failure);
  }
}

}  // namespace makeover::app
