/*
 * Sets the game up on a page's canvas and then runs it one display frame at a time. start() opens
 * the window first, because the photos and the run are built on it, and attaches the run last,
 * once its scene is loaded. A failure of the window or the run leaves its reason in `error` and
 * drops what was built so far.
 */
#include "app/browser_game.hpp"

#include <chrono>
#include <filesystem>

#include "platform/sdl/browser/display_frames.hpp"
#include "platform/sdl/browser/downloaded_photos.hpp"

namespace makeover::app {

std::unique_ptr<BrowserGame> BrowserGame::start(std::string& error) {
  std::unique_ptr<BrowserGame> game(new BrowserGame());
  engine::sdl::WindowOptions window;  // the page's style sets the canvas's size
  engine::sdl::WindowError windowError;
  game->window_ = engine::sdl::GameWindow::open(window, game->log_, windowError);
  if (!game->window_) {
    error = windowError.message;
    return nullptr;
  }
  const std::filesystem::path dataFolder(kDataFolder);
  // May be null, which the run takes as a platform without haptics.
  game->vibration_ = engine::sdl::browser::BrowserVibration::ifAvailable();
  game->photos_ = std::make_unique<engine::sdl::browser::DownloadedPhotos>(
      game->window_->photos(dataFolder / GameRun::kPhotosFolder));
  game->storedFolder_ = std::make_unique<engine::sdl::browser::StoredFolder>(dataFolder);

  PlayOptions options;
  options.contentDirectory = kContentFolder;
  options.sceneDirectory = std::filesystem::path(kContentFolder) / "scenes";
  PlatformParts platform{.log = game->log_,
                         .window = *game->window_,
                         .haptics = game->vibration_.get(),
                         .photos = game->photos_.get(),
                         .dataFolder = dataFolder,
                         .seed = static_cast<std::uint64_t>(
                             std::chrono::system_clock::now().time_since_epoch().count())};
  game->run_ = GameRun::start(options, platform, error);
  if (!game->run_) return nullptr;
  game->window_->attach(game->run_->runtime());
  return game;
}

void BrowserGame::frame() {
  // The window's frame comes first, so files it changes can be written back in the same callback.
  window_->frame();
  storedFolder_->writeBackChanges();
}

void BrowserGame::play() {
  // The callback holds a bare `this`, so the game must stay alive for as long as frames are asked
  // for.
  engine::sdl::browser::callEachDisplayFrame([this] { frame(); });
}

}  // namespace makeover::app
