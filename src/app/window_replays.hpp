#pragma once
// Her makeovers played again in the game's window (engine::Replays): the record is given again
// (LookReplay) in a runtime of its own, which the window watches instead of the game, `speed`
// frames for each of the window's; once it has ended and its last frame has shown a moment, or
// a press has stopped it, the window shows the game again, and the game hears of it at the
// start of its next frame.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/replay_pictures.hpp"
#include "looks/look_replay.hpp"
#include "platform/log.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl/game_window.hpp"
#include "platform/services/replays.hpp"

namespace makeover::app {

class WindowReplays final : public engine::Replays {
 public:
  static constexpr int kHoldLastFrame = 60;  // window steps: a second

  WindowReplays(engine::sdl::GameWindow& window, engine::Log& log, std::filesystem::path scenes)
      : window_(window), log_(log), scenes_(std::move(scenes)) {}

  // The game the window goes back to; before the first play.
  void attach(engine::Runtime& game) { game_ = &game; }

  void play(const std::filesystem::path& record, int speed, Ended ended) override;
  // The start of the game's frame (its frame pump): the endings due are told.
  void frameStarts();

 private:
  void step();
  void finish();

  engine::sdl::GameWindow& window_;
  engine::Log& log_;
  std::filesystem::path scenes_;
  engine::Runtime* game_ = nullptr;
  std::unique_ptr<ReplayPictures> pictures_;
  std::unique_ptr<LookReplay> look_;
  int speed_ = 1;
  int held_ = 0;
  Ended ended_;
  std::vector<std::pair<Ended, std::optional<std::string>>> due_;
};

}  // namespace makeover::app
