#include "app/desktop_game.hpp"

#include <chrono>
#include <system_error>

#include "flow/game_classes.hpp"
#include "platform/sdl/preference_folder.hpp"
#include "platform/sdl/sdl_file_reader.hpp"

namespace makeover::app {

namespace {
constexpr const char* kAppName = "makeover";

// A screenshot is the same picture on every run; play differs from run to run.
std::uint64_t seedFor(const PlayOptions& options) {
  if (options.screenshotFile) return 1;
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}
}  // namespace

std::unique_ptr<DesktopGame> DesktopGame::start(const PlayOptions& options,
                                                engine::sdl::WindowError& error) {
  engine::sdl::WindowOptions window;
  window.width = options.windowWidth;
  window.height = options.windowHeight;
  window.fullscreen = options.fullscreen;
  window.headless = options.headless || options.screenshotFile.has_value();
  window.sound = !options.mute && !options.screenshotFile;
  std::unique_ptr<DesktopGame> game(new DesktopGame());
  game->window_ = engine::sdl::GameWindow::open(window, game->log_, error);
  if (!game->window_) return nullptr;

  std::filesystem::path dataFolder;
  if (options.dataDirectory) {
    dataFolder = *options.dataDirectory;
  } else if (auto folder = engine::sdl::preferenceFolder(kAppName, error.message)) {
    dataFolder = *folder;
  } else {
    return nullptr;
  }
  std::error_code ec;
  std::filesystem::create_directories(dataFolder, ec);
  if (ec || !std::filesystem::is_directory(dataFolder)) {
    error.message = "cannot use " + dataFolder.string() + " as the data folder" +
                    (ec ? ": " + ec.message() : std::string(": it is not a folder"));
    return nullptr;
  }

  game->settings_ = std::make_unique<engine::Settings>(game->log_, dataFolder / kSettingsFile);
  game->random_ = engine::Random(seedFor(options));
  game->photos_ = game->window_->photos(dataFolder / kPhotosFolder);
  game->notifications_ = std::make_unique<engine::FileNotifications>(
      game->log_, game->clock_, dataFolder / engine::FileNotifications::kFileName);
  game->ads_ = std::make_unique<engine::HouseAdvertising>(game->log_, options.noAds);
  registerGameClasses(game->registry_);
  engine::Services services;
  services.ads = game->ads_.get();
  services.notifications = game->notifications_.get();
  services.haptics = &game->window_->haptics();
  services.random = &game->random_;
  services.clock = &game->clock_;
  services.photos = game->photos_.get();
  game->runtime_ =
      std::make_unique<engine::Runtime>(game->registry_, services, *game->settings_, game->log_);
  game->runtime_->setFileReader(engine::sdl::readThroughSdl);
  game->runtime_->setSceneDirectory(options.sceneDirectory);
  game->runtime_->setContentDirectory(options.contentDirectory);
  game->ads_->attach(*game->runtime_);
  game->window_->setAppStateListener(
      [ads = game->ads_.get()](engine::AppState state) { ads->notifyAppState(state); });
  game->window_->attach(*game->runtime_);

  std::string why;
  if (!game->runtime_->loadSceneNow(options.startScene, &why)) {
    error.message = why;
    return nullptr;
  }
  return game;
}

void DesktopGame::play() {
  window_->runUntilClosed();
}

bool DesktopGame::screenshot(const std::filesystem::path& file, double seconds,
                             std::string& error) {
  runtime_->advanceSeconds(seconds);
  return window_->writeScreenshot(file, error);
}

}  // namespace makeover::app
