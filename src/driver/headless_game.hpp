#pragma once
// One headless run of the game: its log (echoed to standard error and kept for reading), the
// scripted services seeded for the run, the stored settings in the run's data folder, the
// runtime on the fixed step and the record of each makeover. It also holds pointer events planned
// for later frames.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "driver/data_directory.hpp"
#include "flow/player_switches.hpp"
#include "looks/makeover_recording.hpp"
#include "platform/class_registry.hpp"
#include "platform/log.hpp"
#include "platform/play_recorder.hpp"
#include "platform/pointer.hpp"
#include "platform/runtime.hpp"
#include "platform/services/folder_photos.hpp"
#include "platform/services/recorded_wall_clock.hpp"
#include "platform/services/recording_advertising.hpp"
#include "platform/services/scripted_services.hpp"
#include "platform/settings.hpp"

namespace makeover::driver {

struct GameSetup {
  std::uint64_t seed = 1;
  std::optional<std::filesystem::path> dataDirectory;  // empty: a new temporary folder
  std::filesystem::path sceneDirectory;
  std::filesystem::path contentDirectory;
  bool echoLog = true;
  std::vector<PlayerSwitch> switchedOn;  // stored "on" at the start
};

class HeadlessGame {
 public:
  static constexpr const char* kSettingsFile = "settings.json";
  static constexpr const char* kPhotosFolder = "photos";

  // Throws std::runtime_error when the data folder cannot be made.
  HeadlessGame(const engine::ClassRegistry& registry, const GameSetup& setup);
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  engine::Runtime& runtime() { return runtime_; }
  engine::ScriptedServices& services() { return services_; }
  engine::Log& log() { return log_; }
  engine::Settings& settings() { return settings_; }
  const std::filesystem::path& dataDirectory() const { return data_.path(); }

  // Hands the event to the runtime at the start of the given frame, so that frame handles it.
  void schedulePointer(std::uint64_t frame, engine::PointerEvent event);
  // A press at a screen point in the next frame and its release in the frame after.
  void tap(engine::Vec2 screen);
  // Photos become real pictures in the data folder's "photos", drawn by `writer`, in place of
  // the recording service that draws nothing.
  void savePhotosWith(engine::FolderPhotos::FrameWriter writer);

 private:
  void pumpFrame();

  engine::Services recordedView();

  engine::Log log_;
  engine::ScriptedServices services_;
  engine::RecordingAdvertising recordedAds_{services_.ads()};
  engine::RecordingWallClock recordedClock_{services_.clock()};
  DataDirectory data_;
  engine::Settings settings_;
  engine::Runtime runtime_;
  // Every makeover is recorded, as in the window.
  engine::PlayRecorder recorder_{runtime_, makeoverRecording()};
  std::unique_ptr<engine::FolderPhotos> photos_;
  std::map<std::uint64_t, std::vector<engine::PointerEvent>> planned_;
};

}  // namespace makeover::driver
