#include "driver/driver_main.hpp"

#include <exception>
#include <iostream>
#include <string>

#include "driver/autoplayer.hpp"
#include "driver/driver.hpp"
#include "driver/headless_game.hpp"
#include "driver/run_options.hpp"
#include "driver/stop_signals.hpp"
#include "flow/game_state.hpp"
#include "flow/scene_plan.hpp"
#include "game_classes.hpp"
#include "platform/class_registry.hpp"

namespace makeover::driver {

namespace {

const char* modeFlag(RunMode mode) {
  return mode == RunMode::Driver ? "--driver" : "--autoplay";
}

// Parses the options, or says what is wrong; the exit code when the run ends here.
std::optional<int> parse(RunMode mode, int argc, char** argv, RunOptions& options) {
  try {
    options = parseRunOptions(mode, argc, argv);
  } catch (const UsageError& e) {
    std::cerr << "makeover " << modeFlag(mode) << ": " << e.what() << "\n(makeover "
              << modeFlag(mode) << " --help lists the options)\n";
    return 2;
  }
  if (!options.help) return std::nullopt;
  std::cout << usage(mode);
  return 0;
}

// Where the backend can draw frames, a saved picture is a real file, so the toast can show it.
void lendPhotos(HeadlessGame& game, const BackendHooks& backend) {
  if (!backend.screenshot) return;
  game.savePhotosWith(
      [&game, shot = backend.screenshot](const std::filesystem::path& file, std::string& error) {
        return shot(game.runtime(), file.string(), error);
      });
}

// The screen the game is laid out for: the window's size where one is asked for, else a 9:16
// phone's, or the window demo's 540 x 960 window.
engine::Screen screenFor(const RunOptions& options, bool inWindow) {
  if (options.window) return *options.window;
  return inWindow ? engine::Screen{540, 960} : engine::Screen{1080, 1920};
}

GameSetup setupFor(const RunOptions& options) {
  GameSetup setup;
  setup.seed = options.seed;
  setup.dataDirectory = options.dataDirectory;
  setup.sceneDirectory = options.sceneDirectory;
  setup.contentDirectory = options.contentDirectory;
  setup.switchedOn = options.switchedOn;
  return setup;
}

// One play of the model the options name, to her ending; the exit code.
int autoplay(const engine::ClassRegistry& registry, const RunOptions& options,
             const BackendHooks& backend) {
  HeadlessGame game(registry, setupFor(options));
  game.runtime().setScreen(screenFor(options, !options.headless));
  lendPhotos(game, backend);
  // Headless, the photo at her ending is the first frame drawn: what draws it starts meanwhile.
  if (options.headless && backend.prepareShots) backend.prepareShots(game.runtime());
  const int model = options.model - 1;
  AutoplayConfig config;
  // Play always ends at her done button. From the launch screen or the selection screen the
  // player picks her there; later starts play as if she had been chosen.
  int scene = scenes::kLaunch;
  switch (options.from) {
    case StartScene::Launch:
      config.pick = model;
      break;
    case StartScene::Spa:
      config.pick = model;
      scene = scenes::kSelection;
      break;
    case StartScene::Foundation:
      GameState::instance().chosenModel = model;
      scene = scenes::kFoundation;
      break;
    case StartScene::Model:
      GameState::instance().chosenModel = model;
      scene = scenes::modelScene(model);
      break;
  }
  std::string error;
  if (!game.runtime().loadSceneNow(scene, &error)) {
    std::cerr << "makeover --autoplay: model " << options.model << ": " << error << '\n';
    return 1;
  }
  config.seed = options.seed;
  config.photoScene = scenes::modelScene(model);
  config.realTime = !options.headless;
  config.unpaced = options.unpaced;
  config.shotsDirectory = options.shotsDirectory;
  config.shotEverySeconds = options.shotEverySeconds;
  config.stopRequested = &StopSignals::received;
  const AutoplayResult result = Autoplayer(game, backend, config, std::cout).play();
  if (result.done) {
    std::cout << result.message << std::endl;
    return 0;
  }
  std::cerr << "makeover --autoplay: " << result.message << '\n';
  return 1;
}

}  // namespace

int runDriver(int argc, char** argv, const BackendHooks& backend) {
  RunOptions options;
  if (const auto exit = parse(RunMode::Driver, argc, argv, options)) return *exit;
  engine::ClassRegistry registry;
  registerGameClasses(registry);
  StopSignals signals;
  int exitCode = 0;
  try {
    HeadlessGame game(registry, setupFor(options));
    game.runtime().setScreen(screenFor(options, false));
    lendPhotos(game, backend);
    Driver driver(game, DriverHooks{backend.screenshot, [] {
                                      return std::optional<int>(GameState::instance().chosenModel);
                                    }});
    serve(driver, std::cin, std::cout, &StopSignals::received);
  } catch (const std::exception& e) {
    std::cerr << "makeover --driver: " << e.what() << '\n';
    exitCode = 1;
  }
  // The game, and with it a temporary data folder, is gone by now.
  signals.endByTheSignal();
  return exitCode;
}

int runAutoplay(int argc, char** argv, const BackendHooks& backend) {
  RunOptions options;
  if (const auto exit = parse(RunMode::Autoplay, argc, argv, options)) return *exit;
  engine::ClassRegistry registry;
  registerGameClasses(registry);
  StopSignals signals;
  const int exitCode = [&] {
    try {
      return autoplay(registry, options, backend);
    } catch (const std::exception& e) {
      std::cerr << "makeover --autoplay: " << e.what() << '\n';
      return 1;
    }
  }();
  // The game, and with it a temporary data folder, is gone by now.
  signals.endByTheSignal();
  return exitCode;
}

}  // namespace makeover::driver
