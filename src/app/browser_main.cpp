// The makeover game in a browser page (web/index.html loads it). The page's URL options come as
// arguments, as the desktop's flags: --scene N starts at that scene, --autoplay --model N plays
// model N through from the launch screen.

#include <charconv>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/browser_game.hpp"
#include "flow/scene_plan.hpp"

namespace {

// A whole number from min to max, or nothing.
std::optional<int> wholeNumber(std::string_view text, int min, int max) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) {
    return std::nullopt;
  }
  return value;
}

// The options, or nothing with the reason in `error`.
std::optional<makeover::app::BrowserOptions> readOptions(int argc, char** argv,
                                                         std::string& error) {
  makeover::app::BrowserOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    const std::optional<std::string_view> value =
        i + 1 < argc ? std::optional<std::string_view>(argv[i + 1]) : std::nullopt;
    if (flag == "--scene" && value) {
      const auto scene = wholeNumber(*value, 0, 1'000'000);
      if (!scene) {
        error = "the scene must be a whole number, not \"" + std::string(*value) + "\"";
        return std::nullopt;
      }
      options.startScene = *scene;
      ++i;
    } else if (flag == "--autoplay" && i + 2 < argc && std::string_view(argv[i + 1]) == "--model") {
      options.autoplayModel = wholeNumber(argv[i + 2], 1, makeover::scenes::kModels);
      if (!options.autoplayModel) {
        error = "the model to play must be 1 to " + std::to_string(makeover::scenes::kModels) +
                ", not \"" + std::string(argv[i + 2]) + "\"";
        return std::nullopt;
      }
      i += 2;
    } else {
      error = "unknown option \"" + std::string(flag) + "\"";
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  // The game outlives main(): the page calls its frames until it is closed.
  static std::unique_ptr<makeover::app::BrowserGame> game;
  std::string error;
  const auto options = readOptions(argc, argv, error);
  game = options ? makeover::app::BrowserGame::start(*options, error) : nullptr;
  if (!game) {
    // The page shows what the program writes to its error stream.
    std::cerr << "makeover: " << error << '\n';
    return 1;
  }
  game->play();
  return 0;
}
