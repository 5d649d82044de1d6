/*
 * Turns the command line of either mode into a checked RunOptions and writes the matching help
 * text. parseRunOptions first walks the arguments, reading each value as its flag comes up, and
 * then checks what depends on several options or on the disk. Whatever is wrong ends in a
 * UsageError whose text can be shown to the user. The helpers above it read numbers strictly, so a
 * value is either used whole or refused.
 */
#include "driver/run_options.hpp"

#include <charconv>
#include <string_view>
#include <vector>

#include "driver/content_folder.hpp"

namespace makeover::driver {

namespace {

std::string_view modeFlag(RunMode mode) {
  return mode == RunMode::Driver ? "--driver" : "--autoplay";
}

// The bounds are inclusive and appear in the message, so each caller's range explains itself.
template <class N>
N wholeNumber(std::string_view flag, std::string_view text, N min, N max) {
  N value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "12x" yields 12 with end short of
  // the text's end, and is refused. Empty text and numbers too large for N come back as an error
  // in ec. A leading "+" is refused, and so is "-1" for an unsigned N.
  if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) {
    throw UsageError(std::string(flag) + " needs a whole number from " + std::to_string(min) +
                     " to " + std::to_string(max) + ", not \"" + std::string(text) + "\"");
  }
  return value;
}

// Seconds between timed shots: a tenth of a second to a minute.
double shotInterval(std::string_view flag, std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Written as a negated range so that "nan", which from_chars accepts, is refused too: every
  // comparison with it is false.
  if (ec != std::errc() || end != text.data() + text.size() || !(value >= 0.1 && value <= 60)) {
    throw UsageError(std::string(flag) + " needs seconds from 0.1 to 60, not \"" +
                     std::string(text) + "\"");
  }
  return value;
}

void requireFolder(std::string_view what, const std::filesystem::path& folder) {
  std::error_code ec;
  // The error_code overload does not throw, so a folder that cannot be looked at gets the same
  // message as one that does not exist.
  if (!std::filesystem::is_directory(folder, ec)) {
    throw UsageError(std::string(what) + ": no folder at " + folder.string());
  }
}

}  // namespace

// A repeated option is allowed and the last one wins. Options may come in any order, since the
// checks that combine them wait until the loop is done.
RunOptions parseRunOptions(RunMode mode, int argc, char** argv) {
  RunOptions options;
  std::optional<std::filesystem::path> scenes, content;
  const bool autoplay = mode == RunMode::Autoplay;
  // Skips the program name, and gives an empty list when argc is 0 rather than stepping past the
  // end.
  std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view flag = args[i];
    std::optional<std::string_view> inlineValue;
    // Splits at the first "=", so "--scenes=a=b" has the value "a=b". An argument without the
    // leading "--" is left whole.
    if (const auto eq = flag.find('='); flag.starts_with("--") && eq != std::string_view::npos) {
      inlineValue = flag.substr(eq + 1);
      flag = flag.substr(0, eq);
    }
    // Takes the text after "=" or else the next argument, moving i past it. Call it at most once
    // per option, and only for one that needs a value, or the following option is swallowed. The
    // next argument is taken as it stands, even if it begins with "--".
    auto value = [&]() -> std::string_view {
      if (inlineValue) return *inlineValue;
      if (i + 1 >= args.size()) throw UsageError(std::string(flag) + " needs a value");
      return args[++i];
    };
    auto autoplayOnly = [&] {
      if (!autoplay) throw UsageError(std::string(flag) + " is an option of --autoplay");
    };
    // With a value attached, as in "--driver=1", the mode's flag falls through to the unknown
    // options; so does the flag of the other mode.
    if (flag == modeFlag(mode) && !inlineValue) continue;
    if (flag == "--help" || flag == "-h") {
      options.help = true;
    } else if (flag == "--seed") {
      options.seed = wholeNumber<std::uint64_t>(flag, value(), 0, UINT64_MAX);
    } else if (flag == "--data-dir") {
      options.dataDirectory = std::filesystem::path(value());
      // An empty value can arrive through "--data-dir=" or an empty argument. Left in, it would
      // count as a chosen folder, because the optional is set.
      if (options.dataDirectory->empty()) throw UsageError("--data-dir needs a folder");
    } else if (flag == "--scenes") {
      scenes = std::filesystem::path(value());
    } else if (flag == "--content") {
      content = std::filesystem::path(value());
    } else if (flag == "--model") {
      // Asked before value(), so in driver mode the user learns that the option does not belong
      // there, not that its value is missing.
      autoplayOnly();
      options.model = wholeNumber<int>(flag, value(), 1, kModels);
    } else if (flag == "--from") {
      autoplayOnly();
      const std::string_view scene = value();
      if (scene == "launch") {
        options.from = StartScene::Launch;
      } else if (scene == "model") {
        options.from = StartScene::Model;
      } else if (scene == "spa") {
        options.from = StartScene::Spa;
      } else if (scene == "foundation") {
        options.from = StartScene::Foundation;
      } else {
        throw UsageError("--from needs launch, spa, foundation or model, not \"" +
                         std::string(scene) + "\"");
      }
    } else if (flag == "--headless") {
      autoplayOnly();
      if (inlineValue) throw UsageError("--headless takes no value");
      options.headless = true;
    } else if (flag == "--shots") {
      autoplayOnly();
      options.shotsDirectory = std::filesystem::path(value());
    } else if (flag == "--shot-every") {
      autoplayOnly();
      options.shotEverySeconds = shotInterval(flag, value());
    } else {
      // Quotes the argument as it was typed, with any "=value"; flag may have been cut short by
      // now.
      throw UsageError("unknown option \"" + std::string(args[i]) + "\"");
    }
  }
  // Help skips the folder checks, so it works before the content is built. The directories are
  // still empty then, so callers must look at help first. A bad option elsewhere on the line has
  // already thrown.
  if (options.help) return options;
  if (options.shotEverySeconds && !options.shotsDirectory) {
    throw UsageError("--shot-every needs --shots DIR to write its pictures in");
  }
  if (scenes) {
    requireFolder("--scenes", *scenes);
  } else {
    scenes = defaultContentFolder() / "scenes";
    std::error_code ec;
    if (!std::filesystem::is_directory(*scenes, ec)) {
      throw UsageError("no scene folder at " + scenes->string() +
                       " (is the content built?): give one with --scenes DIR");
    }
  }
  options.sceneDirectory = *scenes;
  // Without --content, scenes in "/x/content/scenes" have their assets looked up relative to
  // "/x/content".
  options.contentDirectory = content ? *content : scenes->parent_path();
  if (content) requireFolder("--content", *content);
  return options;
}

// The ranges and defaults in this text are typed by hand: keep them in step with kModels,
// shotInterval and the initial values in RunOptions.
std::string usage(RunMode mode) {
  std::string text = "usage: makeover " + std::string(modeFlag(mode)) + " [options]\n";
  if (mode == RunMode::Driver) {
    text +=
        "  Serves one JSON request per line on standard input, one answer per line on standard\n"
        "  output; the game's log goes to standard error.\n";
  } else {
    text +=
        "  Plays a model's scene through pointer events, as a child would, up to the done\n"
        "  button (or the spa or the foundation scene, up to the next scene); one line per\n"
        "  finished step, then a summary.\n";
  }
  text +=
      "  --seed N        seed of the game's random numbers (default 1)\n"
      "  --data-dir DIR  folder of the stored settings (default: a new temporary folder,\n"
      "                  removed on exit)\n"
      "  --scenes DIR    folder of the scene files <index>.json (default: the built content)\n"
      "  --content DIR   folder the scenes' asset files are relative to (default: the folder\n"
      "                  above the scenes)\n";
  if (mode == RunMode::Autoplay) {
    text +=
        "  --model N       the model to play, 1 to 10 (default 1)\n"
        "  --from SCENE    where play starts; it always ends at her done button: launch (the\n"
        "                  loading bar and the main menu's play button; the default), spa\n"
        "                  (the selection screen, where she is picked), foundation (with her\n"
        "                  chosen) or model (her own scene)\n"
        "  --headless      no window: full speed, nothing drawn unless --shots asks\n"
        "  --shots DIR     a PNG at every finished step and at the end\n"
        "  --shot-every S  with --shots, also a PNG every S seconds of play (0.1 to 60),\n"
        "                  named by the time it shows: at-0012.50.png\n";
  }
  return text;
}

}  // namespace makeover::driver
