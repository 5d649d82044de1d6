#pragma once
// One run of the game on this machine: the log, the stored settings in the data folder, the
// game's classes, the platform services (house adverts, reminders kept in a file, rumble,
// photos; no in-app update), the runtime and the window that shows it.

#include <memory>
#include <string>

#include "app/play_options.hpp"
#include "platform/class_registry.hpp"
#include "platform/log.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl/game_window.hpp"
#include "platform/services/file_notifications.hpp"
#include "platform/services/house_advertising.hpp"
#include "platform/services/random.hpp"
#include "platform/services/wall_clock.hpp"
#include "platform/settings.hpp"

namespace makeover::app {

class DesktopGame {
 public:
  static constexpr const char* kSettingsFile = "settings.json";
  static constexpr const char* kPhotosFolder = "photos";

  // nullptr with the reason in `error` (which says when there is no display).
  static std::unique_ptr<DesktopGame> start(const PlayOptions& options,
                                            engine::sdl::WindowError& error);
  DesktopGame(const DesktopGame&) = delete;
  DesktopGame& operator=(const DesktopGame&) = delete;

  // Plays until the player closes the window.
  void play();
  // Plays `seconds` of frames at once, then writes the frame as a PNG file.
  bool screenshot(const std::filesystem::path& file, double seconds, std::string& error);

 private:
  DesktopGame() = default;

  // Destroyed from the last: the adverts take their layer out of the runtime, the runtime goes
  // before the services and the window it uses.
  engine::Log log_;
  std::unique_ptr<engine::sdl::GameWindow> window_;
  std::unique_ptr<engine::Settings> settings_;
  engine::ClassRegistry registry_;
  engine::Random random_;
  engine::SystemWallClock clock_;
  std::unique_ptr<engine::Photos> photos_;
  std::unique_ptr<engine::FileNotifications> notifications_;
  std::unique_ptr<engine::Runtime> runtime_;
  std::unique_ptr<engine::HouseAdvertising> ads_;  // made before the runtime, which it serves
};

}  // namespace makeover::app
