/*
 * Turns a parsed command line into the settings for play, and holds the table of flags that the
 * parser is given. Numbers are limited to ranges and flags that depend on each other are checked
 * together, with UsageError for a combination that makes no sense. The order matters in one place:
 * the replay file is stored before --speed and --screenshot are looked at, because both depend on
 * whether there is one.
 */
#include "app/play_options.hpp"

#include "driver/content_folder.hpp"
#include "driver/window_size.hpp"

namespace makeover::app {

namespace {
constexpr double kLongestScreenshotWait = 3600;
// The help text for --speed names this limit too, so the two have to change together.
constexpr long kFastestReplay = 64;

// A number at the end of an entry is how many values the flag takes: --export-timelapse has 2,
// read below as files[0] and files[1].
constexpr Flag kPlayFlags[] = {
    {"--scene", "N", "start at scene N: 0 launch (default), 1 spa, 2 foundation, 3+n model n+1"},
    {"--window", "WxH", "window size (default 540x960); the window can be resized"},
    {"--fullscreen", "", "start full screen (F11 toggles)"},
    {"--mute", "", "no sound"},
    {"--no-ads", "", "no adverts (rewards are granted at once)"},
    {"--left-hand", "",
     "tools at the lower left, for a left hand (stored, as the parents' switch)"},
    {"--little-fingers", "", "tools' tips take dots from further away (stored, as that switch)"},
    {"--data-dir", "DIR", "where stored settings and photos go"},
    {"--headless", "", "play without a window"},
    {"--screenshot", "FILE", "play headless for --at seconds, write a PNG and stop"},
    {"--at", "SECONDS", "when --screenshot takes the picture (with --replay: end)"},
    {"--replay", "FILE", "play a saved makeover again (FILE: the .json.gz beside her picture)"},
    {"--speed", "N", "with --replay: N times as fast (1 to 64, default 1)"},
    {"--export-timelapse", "FILE OUT.webp",
     "write a time-lapse of a saved makeover (FILE: the .json.gz) as an animated WebP", 2},
    {"--scenes", "DIR", "the scene files (default: the content's scenes)"},
    {"--content", "DIR",
     "the pictures, sounds and font (default: content beside the game, or the build's)"},
    {"--frames", "N", "stop once N frames have been shown, as fast as they come (benchmarks)"},
};
}  // namespace

std::span<const Flag> playFlags() {
  return kPlayFlags;
}

PlayOptions playOptions(const CommandLine& cl) {
  PlayOptions o;
  // The upper limit of a million fits an int, so the cast loses nothing. Without the flag the
  // scene is 0.
  o.startScene = static_cast<int>(cl.wholeNumber("--scene", 0, 1'000'000).value_or(0));
  if (auto size = cl.value("--window")) {
    const auto window = driver::windowSize(*size);
    if (!window) throw UsageError(driver::windowSizeError("--window", *size));
    o.windowWidth = window->width;
    o.windowHeight = window->height;
  }
  o.fullscreen = cl.has("--fullscreen");
  o.mute = cl.has("--mute");
  o.noAds = cl.has("--no-ads");
  // A switch is listed just when its flag is given; leaving the flag out asks for no change to
  // what is stored.
  if (cl.has("--left-hand")) o.switchedOn.push_back(PlayerSwitch::LeftHand);
  if (cl.has("--little-fingers")) o.switchedOn.push_back(PlayerSwitch::LittleFingers);
  o.headless = cl.has("--headless");
  if (auto dir = cl.value("--data-dir")) o.dataDirectory = *dir;
  const std::filesystem::path built = driver::defaultContentFolder();
  o.contentDirectory = cl.value("--content").value_or(built.string());
  o.sceneDirectory = cl.value("--scenes").value_or((built / "scenes").string());
  if (cl.has("--frames")) {
    o.frames = static_cast<int>(*cl.wholeNumber("--frames", 1, 1'000'000));
  }
  // Refusing one without the other here is what lets the screenshot branch below read the value of
  // --at without testing for it.
  if (cl.has("--screenshot") != cl.has("--at")) {
    throw UsageError("--screenshot FILE and --at SECONDS go together");
  }
  if (auto file = cl.value("--replay")) o.replayFile = *file;
  if (const auto files = cl.values("--export-timelapse"); !files.empty()) {
    o.timelapseOf = files[0];
    o.timelapseFile = files[1];
  }
  if (cl.has("--speed")) {
    if (!o.replayFile) throw UsageError("--speed goes with --replay FILE");
    o.replaySpeed = static_cast<int>(*cl.wholeNumber("--speed", 1, kFastestReplay));
  }
  if (auto file = cl.value("--screenshot")) {
    o.screenshotFile = *file;
    if (o.replayFile) {
      // A replay's picture is its last frame, so "--at 5" is refused here, while live play needs a
      // number of seconds from 0 to 3600.
      if (cl.value("--at") != "end") {
        throw UsageError("with --replay, --screenshot FILE takes --at end: the last frame");
      }
      o.screenshotAtEnd = true;
    } else {
      o.screenshotSeconds = *cl.number("--at", 0, kLongestScreenshotWait);
    }
  }
  return o;
}

}  // namespace makeover::app
