#pragma once
// The game in a browser page: the window is the page's canvas (sized by the page), the data
// folder is the stored folder the page mounts, photos are saved there and offered as
// downloads, haptics are the browser's vibration where it has one, and nothing updates the
// game in place. The page calls one frame per display frame, and streams the content in while
// the game plays: a scene whose files have not arrived waits, the page's bar over the game.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/game_run.hpp"
#include "driver/autoplayer.hpp"
#include "platform/log.hpp"
#include "platform/sdl/browser/browser_vibration.hpp"
#include "platform/sdl/browser/stored_folder.hpp"
#include "platform/sdl/browser/streamed_content.hpp"
#include "platform/sdl/game_window.hpp"
#include "platform/services/photos.hpp"

namespace makeover::app {

// What the page's URL options ask for.
struct BrowserOptions {
  int startScene = 0;
  // Model 1 to 10 played through from the launch screen as a child would, as fast as the
  // frames allow (for tests).
  std::optional<int> autoplayModel;
};

class BrowserGame {
 public:
  // Mounted by web/pre.js before main() runs.
  static constexpr const char* kDataFolder = "/data";
  // Where the page's preloaded content sits in its file system.
  static constexpr const char* kContentFolder = "/content";
  // The game's random numbers in an autoplay, as the desktop's autoplay seeds them: a play
  // repeats.
  static constexpr std::uint64_t kAutoplaySeed = 1;

  // nullptr with the reason in `error`.
  static std::unique_ptr<BrowserGame> start(const BrowserOptions& options, std::string& error);
  BrowserGame(const BrowserGame&) = delete;
  BrowserGame& operator=(const BrowserGame&) = delete;

  // Hands the frames to the page, which calls them until it is closed: the game must live on
  // after main() has returned.
  void play();

 private:
  BrowserGame() = default;
  void frame();
  // A frame of the autoplay: its steps for a while, then the frame drawn.
  void autoplayFrame();

  // Destroyed from the last: the run goes before the window and the services it uses.
  engine::Log log_;
  std::unique_ptr<engine::sdl::GameWindow> window_;
  std::unique_ptr<engine::sdl::browser::BrowserVibration> vibration_;
  std::unique_ptr<engine::Photos> photos_;
  std::unique_ptr<engine::sdl::browser::StoredFolder> storedFolder_;
  engine::sdl::browser::StreamedContent streamed_;
  std::unique_ptr<GameRun> run_;
  std::unique_ptr<driver::Autoplayer> autoplayer_;
  bool autoplayOver_ = false;
};

}  // namespace makeover::app
