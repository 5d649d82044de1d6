#pragma once
// The command-line options of `--driver` and `--autoplay`, checked, with their defaults.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "flow/player_switches.hpp"
#include "platform/camera.hpp"

namespace makeover::driver {

enum class RunMode { Driver, Autoplay };

// Where autoplay starts: the chosen model's own scene, the selection screen and the spa, or
// the foundation scene.
enum class StartScene { Launch, Spa, Foundation, Model };

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct RunOptions {
  std::uint64_t seed = 1;
  std::optional<std::filesystem::path> dataDirectory;  // empty: a new temporary folder
  std::filesystem::path sceneDirectory;
  std::filesystem::path contentDirectory;  // default: the folder above the scenes
  std::optional<engine::Screen> window;    // the screen's size
  int model = 1;                           // autoplay: 1 to scenes::kModels
  StartScene from = StartScene::Launch;    // autoplay
  bool headless = false;                   // autoplay
  bool unpaced = false;  // autoplay in the window: each frame as soon as the last is drawn
  std::optional<std::filesystem::path> shotsDirectory;  // autoplay
  std::optional<double> shotEverySeconds;               // autoplay, with shotsDirectory
  std::vector<PlayerSwitch> switchedOn;  // stored "on" before the first scene, as a parent would
  bool help = false;
};

// Reads argv (argv[0] and the mode's own flag are skipped); throws UsageError with a message
// that names the option.
RunOptions parseRunOptions(RunMode mode, int argc, char** argv);
std::string usage(RunMode mode);

}  // namespace makeover::driver
