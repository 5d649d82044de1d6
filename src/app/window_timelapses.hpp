#pragma once
// Her makeovers' time-lapses made in the running game (engine::Timelapses): a TimelapseMaker
// drawing through the game's window, a few of its frames at the start of each of the game's
// frames (within kBudgetSeconds), so that the game goes on meanwhile. The finished file is
// handed on the platform's way (HandOn): kept beside her picture ("<picture>.webp") on a
// desktop, offered to share or download in a browser. The game state is the replay's only while
// it plays, and the game's at every other moment.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/timelapse.hpp"
#include "platform/log.hpp"
#include "platform/sdl/game_window.hpp"
#include "platform/services/timelapses.hpp"

namespace makeover::app {

class WindowTimelapses final : public engine::Timelapses {
 public:
  static constexpr double kBudgetSeconds = 0.012;

  // Hands a finished time-lapse on: its bytes, and the file they were meant for; the outcome
  // to tell, or nothing with the reason in `error`.
  using HandOn = std::function<std::optional<Outcome>(const std::filesystem::path& file,
                                                      const std::string& webp, std::string& error)>;
  // Keeps it in that file.
  static std::optional<Outcome> keep(const std::filesystem::path& file, const std::string& webp,
                                     std::string& error);

  WindowTimelapses(engine::sdl::GameWindow& window, engine::Log& log, std::filesystem::path scenes,
                   std::filesystem::path content, HandOn handOn = keep)
      : window_(window),
        log_(log),
        scenes_(std::move(scenes)),
        content_(std::move(content)),
        handOn_(std::move(handOn)) {}

  void make(const std::filesystem::path& record, Done done) override;
  double progress() const override { return maker_ ? maker_->progress() : 0; }
  // The start of the game's frame (its frame pump): some more of the making, or its end told.
  void frameStarts();

  // Where a look's time-lapse is kept: beside its picture.
  static std::filesystem::path fileFor(const std::filesystem::path& record);

 private:
  void finish();

  engine::sdl::GameWindow& window_;
  engine::Log& log_;
  std::filesystem::path scenes_;
  std::filesystem::path content_;
  HandOn handOn_;
  std::filesystem::path record_;
  std::unique_ptr<TimelapseMaker> maker_;
  nlohmann::json replayState_;  // the game state while the replay plays
  Done done_;
  std::optional<std::pair<Done, Outcome>> due_;
};

}  // namespace makeover::app
