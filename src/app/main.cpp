// The makeover executable: plays the game in a window, headless, or for one screenshot.

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/backend_lending.hpp"
#include "app/command_line.hpp"
#include "app/desktop_game.hpp"
#include "app/play_options.hpp"
#include "app/replay_command.hpp"
#include "driver/driver_main.hpp"

namespace {

using makeover::app::CommandLine;
using makeover::app::Flag;
using makeover::app::UsageError;

constexpr std::string_view kProgram = "makeover";
constexpr Flag kGeneralFlags[] = {
    {"--help", "", "show this help and stop"},
    {"--version", "", "show the version and stop"},
    {"--driver", "", "drive the game headless over JSON lines (see --driver --help)"},
    {"--autoplay", "", "play a model's scene as a child would (see --autoplay --help)"},
};

// Parsing and the usage text are both given this one list, the general flags first and the play
// flags after them.
std::vector<Flag> allFlags() {
  std::vector<Flag> flags(std::begin(kGeneralFlags), std::end(kGeneralFlags));
  const auto play = makeover::app::playFlags();
  flags.insert(flags.end(), play.begin(), play.end());
  return flags;
}

// The exit status is 2 for options that cannot be used, 1 for a game that could not start or take
// its picture, and 0 otherwise, except that a replay or an export gives its own.
int playInWindow(const CommandLine& commandLine, const std::vector<Flag>& flags) {
  makeover::app::PlayOptions options;
  try {
    options = makeover::app::playOptions(commandLine);
  } catch (const UsageError& e) {
    std::cerr << kProgram << ": " << e.what() << "\n\n" << makeover::app::usage(kProgram, flags);
    return 2;
  }
  // This comes before the export, so with both flags given the replay is what runs. A screenshot
  // of a replay is also taken in there, and the screenshot branch below is reached just for live
  // play.
  if (options.replayFile) return makeover::app::replayCommand(options);
  if (options.timelapseOf) return makeover::app::exportTimelapseCommand(options);
  engine::sdl::WindowError error;
  auto game = makeover::app::DesktopGame::start(options, error);
  if (!game) {
    std::cerr << kProgram << ": " << error.message << '\n';
    if (error.noDisplay) {
      std::cerr << kProgram
                << ": to play without a window, use --headless (or --screenshot "
                   "FILE --at SECONDS for a picture)\n";
    }
    return 1;
  }
  if (options.screenshotFile) {
    std::string why;
    if (!game->screenshot(*options.screenshotFile, options.screenshotSeconds, why)) {
      std::cerr << kProgram << ": " << why << '\n';
      return 1;
    }
    return 0;
  }
  game->play(options.frames);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  // A mode that reads its own options is handed the whole command line here, on its flag,
  // before the window's options are read.
  for (std::string_view a : arguments) {
    // The first of the two flags decides: "--autoplay --driver" runs autoplay.
    if (a != "--driver" && a != "--autoplay") continue;
    // This local lives until the call in the return statement has ended, so the hooks taken from
    // it have their owner for the whole run.
    makeover::app::BackendLending backend;
    return a == "--driver" ? makeover::driver::runDriver(argc, argv, backend.hooks())
                           : makeover::driver::runAutoplay(argc, argv, backend.hooks());
  }
  const std::vector<Flag> flags = allFlags();
  CommandLine commandLine;
  try {
    commandLine = CommandLine::parse(arguments, flags);
  } catch (const UsageError& e) {
    std::cerr << kProgram << ": " << e.what() << "\n\n" << makeover::app::usage(kProgram, flags);
    return 2;
  }
  // Help is answered before the play options are read, so "--help --window abc" still prints the
  // usage: the window size is examined in playOptions.
  if (commandLine.has("--help")) {
    std::cout << makeover::app::usage(kProgram, flags);
    return 0;
  }
  if (commandLine.has("--version")) {
    std::cout << kProgram << ' ' << MAKEOVER_VERSION << '\n';
    return 0;
  }
  return playInWindow(commandLine, flags);
}
