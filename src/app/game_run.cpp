/*
 * Builds one run of the game in dependency order: services first, then the runtime that is given
 * pointers to them, then the parts that need the runtime, and the start scene last. The game
 * reaches the adverts and the clock through recording wrappers, which pass what they see to the
 * play recorder. All of it is owned by the run, so a scene that fails to load takes everything
 * down with it.
 */
#include "app/game_run.hpp"

#include "flow/player_switches.hpp"
#include "game_classes.hpp"
#include "looks/makeover_recording.hpp"
#include "platform/sdl/sdl_file_reader.hpp"
#include "platform/temporary_files.hpp"

namespace makeover::app {

std::unique_ptr<GameRun> GameRun::start(const PlayOptions& options, const PlatformParts& platform,
                                        std::string& error) {
  engine::Log& log = platform.log;
  // What a run killed in the middle of a write left: nothing else writes there yet.
  for (const auto& folder : {platform.dataFolder, platform.dataFolder / kPhotosFolder}) {
    engine::removeStaleTemporaries(folder, log);
  }
  std::unique_ptr<GameRun> run(new GameRun(log, platform.dataFolder / kSettingsFile));
  run->random_ = engine::Random(platform.seed);
  // Reminders use the plain clock, not the recording one the game is given.
  run->notifications_ = std::make_unique<engine::FileNotifications>(
      log, run->clock_, platform.dataFolder / engine::FileNotifications::kFileName);
  run->ads_ = std::make_unique<makeover::HouseAdvertising>(log, options.noAds);
  run->recordedAds_ = std::make_unique<engine::RecordingAdvertising>(*run->ads_);
  run->replays_ = std::make_unique<WindowReplays>(platform.window, log, options.sceneDirectory);
  run->timelapses_ = platformTimelapses(platform.window, log, options, run->timelapseFrames_);
  registerGameClasses(run->registry_);
  engine::Services services;
  services.ads = run->recordedAds_.get();
  services.notifications = run->notifications_.get();
  services.haptics = platform.haptics;
  services.random = &run->random_;
  services.clock = &run->recordedClock_;
  services.photos = platform.photos;
  services.replays = run->replays_.get();
  services.languages = &run->languages_;
  services.timelapses = run->timelapses_.get();
  run->runtime_ = std::make_unique<engine::Runtime>(run->registry_, services, run->settings_, log);
  run->runtime_->setFileReader(engine::sdl::readThroughSdl);
  run->runtime_->setSceneDirectory(options.sceneDirectory);
  run->runtime_->setContentDirectory(options.contentDirectory);
  run->ads_->attach(*run->runtime_);
  run->replays_->attach(*run->runtime_);
  // The pump holds a plain pointer because the run owns the runtime that keeps the pump.
  run->runtime_->setFramePump([run = run.get()] {
    run->ads_->frameStarts();
    run->replays_->frameStarts();
    // Stays empty where the platform sets no frame call, and calling an empty std::function
    // throws.
    if (run->timelapseFrames_) run->timelapseFrames_();
  });
  // Every makeover is recorded, so that she can watch it again.
  run->recorder_ =
      std::make_unique<engine::PlayRecorder>(*run->runtime_, makeover::makeoverRecording());
  // The wrappers had to exist before the runtime and the recorder needs the runtime, so they are
  // joined only now, before the first scene loads.
  run->recordedAds_->recordInto(run->recorder_.get());
  run->recordedClock_.recordInto(run->recorder_.get());
  platform.window.setAppStateListener(
      [ads = run->ads_.get()](engine::AppState state) { ads->notifyAppState(state); });

  // Switches asked for at the start are written into the settings first, so they take the same way
  // into the runtime as the ones stored earlier.
  for (const PlayerSwitch which : options.switchedOn) storeSwitch(run->settings_, which, true);
  startAsStored(*run->runtime_);
  if (!run->runtime_->loadSceneNow(options.startScene, &error)) return nullptr;
  return run;
}

}  // namespace makeover::app
