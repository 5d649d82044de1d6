#pragma once
// What playing in a window takes from the command line: the start scene, the window, sound,
// adverts, the data folder, headless play and screenshots. The scenes and content default to
// the built content folder.

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "app/command_line.hpp"
#include "flow/player_switches.hpp"

namespace makeover::app {

struct PlayOptions {
  int startScene = 0;
  int windowWidth = 540;
  int windowHeight = 960;
  bool fullscreen = false;
  bool mute = false;
  bool noAds = false;
  bool headless = false;
  std::optional<std::filesystem::path> dataDirectory;  // none: the platform's folder for the app
  std::filesystem::path sceneDirectory;
  std::filesystem::path contentDirectory;
  std::optional<std::filesystem::path> screenshotFile;  // run headless, write it and stop
  double screenshotSeconds = 0;                         // how long to play before the shot
  std::optional<int> frames;  // stop once this many frames have been shown (benchmarks)
  std::optional<std::filesystem::path> replayFile;  // play this saved makeover again
  int replaySpeed = 1;                              // frames played per frame shown
  bool screenshotAtEnd = false;  // --at end: the screenshot is the replay's last frame
  std::optional<std::filesystem::path> timelapseOf;  // make a time-lapse of this saved makeover
  std::filesystem::path timelapseFile;               // into this file
  std::vector<PlayerSwitch> switchedOn;  // stored "on" before the first scene, as a parent would
};

// The flags these options come from.
std::span<const Flag> playFlags();

// Throws UsageError.
PlayOptions playOptions(const CommandLine& commandLine);

}  // namespace makeover::app
