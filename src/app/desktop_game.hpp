#pragma once
// The game on a desktop: a window (or SDL's offscreen one) with rumble haptics and photos saved
// into the data folder (SDL's preference folder for the app, or --data-dir), and the run of the
// game it shows. No in-app update.

#include <memory>
#include <optional>
#include <string>

#include "app/game_run.hpp"
#include "app/play_options.hpp"
#include "platform/log.hpp"
#include "platform/sdl/game_window.hpp"
#include "platform/services/photos.hpp"

namespace makeover::app {

class DesktopGame {
 public:
  // nullptr with the reason in `error` (which says when there is no display).
  static std::unique_ptr<DesktopGame> start(const PlayOptions& options,
                                            engine::sdl::WindowError& error);
  DesktopGame(const DesktopGame&) = delete;
  DesktopGame& operator=(const DesktopGame&) = delete;

  // Plays until the player closes the window, or until `frames` frames have been shown, as
  // fast as they come; then it tells on standard error when the first was shown ("first frame
  // shown at <nanoseconds since the epoch>"), for benchmarks.
  void play(std::optional<int> frames = std::nullopt);
  // Plays `seconds` of frames at once, then writes the frame as a PNG file.
  bool screenshot(const std::filesystem::path& file, double seconds, std::string& error);

 private:
  DesktopGame() = default;

  // Destroyed from the last: the run goes before the window and the photos it uses.
  engine::Log log_;
  std::unique_ptr<engine::sdl::GameWindow> window_;
  std::unique_ptr<engine::Photos> photos_;
  std::unique_ptr<GameRun> run_;
};

}  // namespace makeover::app
