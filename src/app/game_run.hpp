#pragma once
// The part of one run of the game that every platform wires the same way: the stored settings
// and reminders in the data folder, the house adverts, the game's classes, the runtime the
// window shows, started on its first scene, and the record of each makeover. The platform brings
// the window, the log, its haptics and photos (either may be absent) and the data folder.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/play_options.hpp"
#include "app/window_replays.hpp"
#include "platform/class_registry.hpp"
#include "platform/log.hpp"
#include "platform/play_recorder.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl/game_window.hpp"
#include "platform/sdl/system_languages.hpp"
#include "platform/services/file_notifications.hpp"
#include "platform/services/haptics.hpp"
#include "platform/services/photos.hpp"
#include "platform/services/random.hpp"
#include "platform/services/recorded_wall_clock.hpp"
#include "platform/services/recording_advertising.hpp"
#include "platform/services/timelapses.hpp"
#include "platform/services/wall_clock.hpp"
#include "platform/settings.hpp"
#include "services/house_advertising.hpp"

namespace makeover::app {

struct PlatformParts {
  engine::Log& log;
  engine::sdl::GameWindow& window;
  engine::Haptics* haptics = nullptr;  // none: the platform has no haptics
  engine::Photos* photos = nullptr;    // none: pictures cannot be saved
  std::filesystem::path dataFolder;    // exists
  std::uint64_t seed = 1;
};

class GameRun {
 public:
  static constexpr const char* kSettingsFile = "settings.json";
  static constexpr const char* kPhotosFolder = "photos";

  // nullptr with the reason in `error` when the start scene cannot be loaded. The platform's
  // parts must outlive the run. The platform then attaches the window to the run's runtime
  // (GameWindow::attach): the run may start on a thread of its own while the window opens.
  static std::unique_ptr<GameRun> start(const PlayOptions& options, const PlatformParts& platform,
                                        std::string& error);
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  engine::Runtime& runtime() { return *runtime_; }

 private:
  GameRun(engine::Log& log, std::filesystem::path settingsFile)
      : settings_(log, std::move(settingsFile)) {}

  // Destroyed from the last: the adverts take their layer out of the runtime, the runtime goes
  // before the services it uses.
  engine::Settings settings_;
  engine::ClassRegistry registry_;
  engine::Random random_;
  engine::SystemWallClock clock_;
  engine::sdl::SystemLanguages languages_;
  engine::RecordingWallClock recordedClock_{clock_};
  std::unique_ptr<engine::FileNotifications> notifications_;
  std::unique_ptr<engine::Runtime> runtime_;
  std::unique_ptr<makeover::HouseAdvertising> ads_;  // made before the runtime, which it serves
  std::unique_ptr<engine::RecordingAdvertising> recordedAds_;  // the game's way to the adverts
  std::unique_ptr<engine::PlayRecorder> recorder_;
  std::unique_ptr<WindowReplays> replays_;          // her makeovers played again in the window
  std::unique_ptr<engine::Timelapses> timelapses_;  // none where they cannot be made
  std::function<void()> timelapseFrames_;           // its part of each frame's start
};

// The platform's time-lapses of her makeovers, if it can make them; `frameStarts` is set to what
// the game's frame pump calls for them. Nothing where they cannot be made (the browser build
// has no WebP encoder).
std::unique_ptr<engine::Timelapses> platformTimelapses(engine::sdl::GameWindow& window,
                                                       engine::Log& log, const PlayOptions& options,
                                                       std::function<void()>& frameStarts);

}  // namespace makeover::app
