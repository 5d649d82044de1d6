/*
 * Assembles a game that runs without a window, on scripted services and a data folder of its own.
 * The runtime gets a view of those services in which ads and the clock are replaced by recording
 * ones. Planned pointer events wait in a map keyed by frame number, and the runtime's frame pump
 * delivers them as their frames come up.
 */
#include "driver/headless_game.hpp"

#include <utility>

#include "flow/player_switches.hpp"
#include "platform/temporary_files.hpp"

namespace makeover::driver {

namespace {
// Returns the log so that the echo can be set inside the initializer list, before the settings are
// given it.
engine::Log& echoing(engine::Log& log, bool echo) {
  log.setEcho(echo);
  return log;
}
}  // namespace

HeadlessGame::HeadlessGame(const engine::ClassRegistry& registry, const GameSetup& setup)
    : services_(setup.seed),
      data_(setup.dataDirectory),
      settings_(echoing(log_, setup.echoLog), data_.path() / kSettingsFile),
      runtime_(registry, recordedView(), settings_, log_) {
  recordedAds_.recordInto(&recorder_);
  recordedClock_.recordInto(&recorder_);
  runtime_.setSceneDirectory(setup.sceneDirectory);
  runtime_.setContentDirectory(setup.contentDirectory);
  runtime_.setFramePump([this] { pumpFrame(); });
  // What a run killed in the middle of a write left in a data folder given again.
  for (const auto& folder : {data_.path(), data_.path() / kPhotosFolder}) {
    engine::removeStaleTemporaries(folder, log_);
  }
  // Must come before startAsStored, so that the stored switches already include these when the
  // game starts.
  for (const PlayerSwitch which : setup.switchedOn) storeSwitch(settings_, which, true);
  startAsStored(runtime_);
}

engine::Services HeadlessGame::recordedView() {
  engine::Services view = services_.view();
  view.ads = &recordedAds_;
  view.clock = &recordedClock_;
  return view;
}

void HeadlessGame::schedulePointer(std::uint64_t frame, engine::PointerEvent event) {
  planned_[frame].push_back(event);
}

void HeadlessGame::tap(engine::Vec2 screen) {
  // At frame 10 the press is planned for 11 and the release for 12.
  schedulePointer(runtime_.frame() + 1, {engine::PointerPhase::Down, screen});
  schedulePointer(runtime_.frame() + 2, {engine::PointerPhase::Up, screen});
}

void HeadlessGame::savePhotosWith(engine::FolderPhotos::FrameWriter writer) {
  photos_ = std::make_unique<engine::FolderPhotos>(data_.path() / kPhotosFolder, std::move(writer));
  // The runtime gets a plain pointer; photos_ keeps ownership.
  runtime_.services().photos = photos_.get();
}

void HeadlessGame::pumpFrame() {
  // Services are pumped before this frame's pointer events are pushed.
  services_.pump();
  // The frame counter has already moved on to the frame being run.
  while (!planned_.empty() && planned_.begin()->first <= runtime_.frame()) {
    for (const engine::PointerEvent& e : planned_.begin()->second) runtime_.pushPointer(e);
    planned_.erase(planned_.begin());
  }
}

}  // namespace makeover::driver
