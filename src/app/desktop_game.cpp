/*
 * Starts the game in a desktop window and either plays it or writes one screenshot. The start
 * settles the data folder, then loads the run while the window opens, and joins the two only when
 * both have succeeded. A failure on the way returns nullptr, which destroys whatever was built so
 * far. The time-lapses made here are handed to the run together with the call it makes at each
 * frame's start.
 */
#include "app/desktop_game.hpp"

#include <chrono>
#include <cstdio>
#include <optional>
#include <system_error>

#include "app/window_timelapses.hpp"
#include "platform/sdl/preference_folder.hpp"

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
  // A screenshot needs no visible window, so asking for one implies headless, and the next line
  // turns its sound off.
  window.headless = options.headless || options.screenshotFile.has_value();
  window.sound = !options.mute && !options.screenshotFile;
  std::unique_ptr<DesktopGame> game(new DesktopGame());
  game->window_ = engine::sdl::GameWindow::prepare(window, game->log_);

  std::filesystem::path dataFolder;
  // A folder given by the player wins. When the preference folder cannot be had, error.message was
  // passed to that call for the reason, so nothing is added here.
  if (options.dataDirectory) {
    dataFolder = *options.dataDirectory;
  } else if (auto folder = engine::sdl::preferenceFolder(kAppName, error.message)) {
    dataFolder = *folder;
  } else {
    return nullptr;
  }
  std::error_code ec;
  // A folder that already exists is no error here, so only the error code counts, not the returned
  // bool.
  std::filesystem::create_directories(dataFolder, ec);
  if (ec || !std::filesystem::is_directory(dataFolder)) {
    error.message = "cannot use " + dataFolder.string() + " as the data folder" +
                    (ec ? ": " + ec.message() : std::string(": it is not a folder"));
    return nullptr;
  }

  game->photos_ = game->window_->photos(dataFolder / GameRun::kPhotosFolder);
  PlatformParts platform{.log = game->log_,
                         .window = *game->window_,
                         .haptics = &game->window_->haptics(),
                         .photos = game->photos_.get(),
                         .dataFolder = dataFolder,
                         .seed = seedFor(options)};
  // The scene is read on a thread of its own while SDL and the GPU start, and what its first
  // frame shows is decoded as soon as it is read.
  std::string sceneError;
  // The callback writes run_ and sceneError, which are read without a lock right after this call,
  // so it must have finished by then. It has its own error text because `error` belongs to the
  // opening of the window at the same time.
  const bool opened = game->window_->openWhile(
      [&] {
        game->run_ = GameRun::start(options, platform, sceneError);
        if (game->run_) game->window_->decodeAhead(game->run_->runtime());
      },
      error);
  // Checked before `opened`: if both failed, the scene's reason replaces the window's whole error.
  if (!game->run_) {
    error = {.message = sceneError};
    return nullptr;
  }
  if (!opened) return nullptr;
  game->window_->attach(game->run_->runtime());
  return game;
}

void DesktopGame::play(std::optional<int> frames) {
  if (!frames) return window_->runUntilClosed();
  std::optional<std::chrono::system_clock::time_point> firstShown;
  // Counts frames presented, not turns of the loop, so a turn that presents nothing does not use
  // up the number asked for. With 0 frames the loop never runs and no time is printed.
  while (window_->presentedFrames() < static_cast<std::uint64_t>(*frames) && window_->frame()) {
    if (!firstShown && window_->presentedFrames() > 0)
      firstShown = std::chrono::system_clock::now();
  }
  if (firstShown) {
    const auto since =
        std::chrono::duration_cast<std::chrono::nanoseconds>(firstShown->time_since_epoch());
    std::fprintf(stderr, "first frame shown at %lld\n", static_cast<long long>(since.count()));
  }
}

bool DesktopGame::screenshot(const std::filesystem::path& file, double seconds,
                             std::string& error) {
  run_->runtime().advanceSeconds(seconds);
  return window_->writeScreenshot(file, error);
}

std::unique_ptr<engine::Timelapses> platformTimelapses(engine::sdl::GameWindow& window,
                                                       engine::Log& log, const PlayOptions& options,
                                                       std::function<void()>& frameStarts) {
  auto timelapses = std::make_unique<WindowTimelapses>(window, log, options.sceneDirectory,
                                                       options.contentDirectory);
  // A plain pointer to the object being returned: moving its unique_ptr leaves the address
  // unchanged, but the function must not be called once the time-lapses are destroyed.
  frameStarts = [t = timelapses.get()] { t->frameStarts(); };
  return timelapses;
}

}  // namespace makeover::app
