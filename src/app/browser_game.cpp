#include "app/browser_game.hpp"

#include "app/window_timelapses.hpp"
#include "platform/atomic_file.hpp"

#include <chrono>
#include <filesystem>
#include <iostream>

#include "platform/sdl/browser/canvas_size.hpp"
#include "platform/sdl/browser/display_frames.hpp"
#include "platform/sdl/browser/downloaded_photos.hpp"
#include "platform/sdl/browser/offered_file.hpp"
#include "platform/sdl/browser/streamed_content.hpp"

namespace makeover::app {

std::unique_ptr<BrowserGame> BrowserGame::start(const BrowserOptions& browserOptions,
                                                std::string& error) {
  std::unique_ptr<BrowserGame> game(new BrowserGame());
  // The page's console tells errors from the rest of the log.
  game->log_.echoOthersTo(std::cout);
  engine::sdl::WindowOptions window;
  // The page's style sets the canvas's size, which the window takes: the scene is read and its
  // pictures decoded at that size before the window opens, while the browser starts its GPU.
  const engine::sdl::PixelSize canvas = engine::sdl::browser::canvasPixelSize();
  window.width = canvas.width;
  window.height = canvas.height;
  window.soundAfterFirstFrame = true;  // the page's sound starts at the first touch
  game->window_ = engine::sdl::GameWindow::prepare(window, game->log_);
  const std::filesystem::path dataFolder(kDataFolder);
  game->vibration_ = engine::sdl::browser::BrowserVibration::ifAvailable();
  game->photos_ = std::make_unique<engine::sdl::browser::DownloadedPhotos>(
      game->window_->photos(dataFolder / GameRun::kPhotosFolder));
  game->storedFolder_ = std::make_unique<engine::sdl::browser::StoredFolder>(dataFolder);

  PlayOptions options;
  options.startScene = browserOptions.startScene;
  options.contentDirectory = kContentFolder;
  options.sceneDirectory = std::filesystem::path(kContentFolder) / "scenes";
  PlatformParts platform{
      .log = game->log_,
      .window = *game->window_,
      .haptics = game->vibration_.get(),
      .photos = game->photos_.get(),
      .dataFolder = dataFolder,
      .seed = browserOptions.autoplayModel
                  ? kAutoplaySeed
                  : static_cast<std::uint64_t>(
                        std::chrono::system_clock::now().time_since_epoch().count())};
  game->run_ = GameRun::start(options, platform, error);
  if (!game->run_) return nullptr;
  game->window_->attach(game->run_->runtime());
  engine::sdl::WindowError windowError;
  if (!game->window_->open(windowError)) {
    error = windowError.message;
    return nullptr;
  }
  game->run_->runtime().setSceneArrival(&engine::sdl::browser::StreamedContent::sceneArrived);
  if (browserOptions.autoplayModel) {
    driver::AutoplayConfig config;
    config.pick = *browserOptions.autoplayModel - 1;
    game->autoplayer_ = std::make_unique<driver::Autoplayer>(
        game->run_->runtime(), driver::BackendHooks{}, config, std::cout);
    if (auto refused = game->autoplayer_->start()) {
      error = "autoplay: " + refused->message;
      return nullptr;
    }
  }
  return game;
}

void BrowserGame::frame() {
  if (autoplayer_ && !autoplayOver_) {
    autoplayFrame();
  } else {
    window_->frame();
  }
  streamed_.showWaiting(run_->runtime().sceneAwaited());
  storedFolder_->writeBackChanges();
}

void BrowserGame::autoplayFrame() {
  // Steps for most of a display frame at 60 Hz, then the frame: the play runs many times
  // faster than real time and still shows. The player reads the runtime, never the picture, so
  // how many steps a frame holds changes nothing in the play. Once it is over the game plays on
  // at its own pace.
  constexpr auto kStepping = std::chrono::milliseconds(12);
  window_->handleEvents();
  const auto until = std::chrono::steady_clock::now() + kStepping;
  while (!autoplayOver_ && std::chrono::steady_clock::now() < until) {
    if (auto over = autoplayer_->advance()) {
      autoplayOver_ = true;
      (over->done ? std::cout : std::cerr) << "autoplay: " << over->message << std::endl;
    }
    // A scene waits for its content, and the play with it: until a later frame.
    if (run_->runtime().sceneAwaited()) break;
  }
  window_->present();
}

void BrowserGame::play() {
  // The callback holds a bare `this`, so the game must stay alive for as long as frames are asked
  // for.
  engine::sdl::browser::callEachDisplayFrame([this] { frame(); });
}

std::unique_ptr<engine::Timelapses> platformTimelapses(engine::sdl::GameWindow&, engine::Log&,
                                                       const PlayOptions&, std::function<void()>&) {
  return nullptr;  // no WebP encoder in the browser's libraries
}

}  // namespace makeover::app
