/*
 * Turns the command line into checked RunOptions and writes the help text, both from the one table
 * kRunFlags. parseRunOptions() finds each argument in the table, settles its value and calls the
 * entry's apply function, which stores into a Parsed. Rules between flags and the folder defaults
 * wait until all arguments are read, so the order of flags does not matter to them. Bad input
 * leaves as a UsageError.
 */
#include "driver/run_options.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <vector>

#include "driver/content_folder.hpp"
#include "driver/window_size.hpp"
#include "flow/scene_plan.hpp"
#include "platform/named.hpp"

namespace makeover::driver {

namespace {

// Shared by the parser, which skips this flag, and the usage line, so the two cannot disagree.
std::string_view modeFlag(RunMode mode) {
  return mode == RunMode::Driver ? "--driver" : "--autoplay";
}

// Both bounds are allowed values. N also decides what parses: with an unsigned type a minus sign
// is refused outright.
template <class N>
N wholeNumber(std::string_view flag, std::string_view text, N min, N max) {
  N value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing text: "12x" parses as 12 but stops before the x. A number too
  // large for N is reported through ec.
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
  // Written as a negated range so that "nan", which from_chars accepts, is refused too: each
  // comparison with it is false.
  if (ec != std::errc() || end != text.data() + text.size() || !(value >= 0.1 && value <= 60)) {
    throw UsageError(std::string(flag) + " needs seconds from 0.1 to 60, not \"" +
                     std::string(text) + "\"");
  }
  return value;
}

void requireFolder(std::string_view what, const std::filesystem::path& folder) {
  // With an error code the check answers false instead of throwing, so a path that cannot be read
  // also ends in a UsageError.
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    throw UsageError(std::string(what) + ": no folder at " + folder.string());
  }
}

// What the flags fill in, before the folders are checked and defaulted.
struct Parsed {
  RunOptions options;
  // Kept apart from the options so that a folder not given can still be told from one that was.
  std::optional<std::filesystem::path> scenes, content;
};

// One flag: its name, what its value is called in the help (empty: it takes none), whether only
// --autoplay has it, its help (lines after the first begin on a new line), and what it sets.
struct RunFlag {
  std::string_view name;
  std::string_view valueName;
  bool autoplayOnly;
  std::string_view help;
  void (*apply)(Parsed& p, std::string_view flag, std::string_view value);
};

// The help text spells the range out, so a change of kModels stops the build until that text and
// this line are changed too.
static_assert(scenes::kModels == 10, "the --model flag's help says 1 to 10");
constexpr std::array<engine::Named<StartScene>, 4> kStartScenes = {
    {{"launch", StartScene::Launch},
     {"spa", StartScene::Spa},
     {"foundation", StartScene::Foundation},
     {"model", StartScene::Model}}};

// Keeps each switch once, in the order first named, so repeating a flag changes nothing.
void switchOn(Parsed& p, PlayerSwitch which) {
  std::vector<PlayerSwitch>& on = p.options.switchedOn;
  if (std::find(on.begin(), on.end(), which) == on.end()) on.push_back(which);
}

// The usage text lists the flags in this order. The array's size must equal the number of entries:
// spare ones would be blank, with a null apply, and an empty argument would match them.
const std::array<RunFlag, 15> kRunFlags = {{
    {"--help", "", false, "",
     [](Parsed& p, std::string_view, std::string_view) { p.options.help = true; }},
    {"-h", "", false, "",
     [](Parsed& p, std::string_view, std::string_view) { p.options.help = true; }},
    {"--seed", "N", false, "seed of the game's random numbers (default 1)",
     [](Parsed& p, std::string_view flag, std::string_view value) {
       p.options.seed = wholeNumber<std::uint64_t>(flag, value, 0, UINT64_MAX);
     }},
    {"--data-dir", "DIR", false,
     "folder of the stored settings (default: a new temporary folder,\nremoved on exit)",
     [](Parsed& p, std::string_view, std::string_view value) {
       p.options.dataDirectory = std::filesystem::path(value);
       // Catches "--data-dir=", where the value is given but empty.
       if (p.options.dataDirectory->empty()) throw UsageError("--data-dir needs a folder");
     }},
    {"--scenes", "DIR", false,
     "folder of the scene files <index>.json (default: the built content)",
     [](Parsed& p, std::string_view, std::string_view value) {
       p.scenes = std::filesystem::path(value);
     }},
    {"--content", "DIR", false,
     "folder the scenes' asset files are relative to (default: the folder\nabove the scenes)",
     [](Parsed& p, std::string_view, std::string_view value) {
       p.content = std::filesystem::path(value);
     }},
    {"--window", "WxH", false,
     "the screen's size in pixels (default 1080x1920; the window demo:\n540x960)",
     [](Parsed& p, std::string_view flag, std::string_view value) {
       p.options.window = windowSize(value);
       // An empty result means the text was not a usable size.
       if (!p.options.window) throw UsageError(windowSizeError(flag, value));
     }},
    {"--model", "N", true, "the model to play, 1 to 10 (default 1)",
     [](Parsed& p, std::string_view flag, std::string_view value) {
       // Checks against kModels itself, not the 10 written in the help.
       p.options.model = wholeNumber<int>(flag, value, 1, scenes::kModels);
     }},
    {"--from", "SCENE", true,
     "where play starts; it always ends at her done button: launch (the\n"
     "loading bar and the main menu's play button; the default), spa\n"
     "(the selection screen, where she is picked), foundation (with her\n"
     "chosen) or model (her own scene)",
     [](Parsed& p, std::string_view, std::string_view value) {
       // Looks the name up in kStartScenes; a new start scene needs an entry there and its name in
       // the message below and in the help.
       const auto from = engine::valueNamed(kStartScenes, value);
       if (!from) {
         throw UsageError("--from needs launch, spa, foundation or model, not \"" +
                          std::string(value) + "\"");
       }
       p.options.from = *from;
     }},
    {"--headless", "", true, "no window: full speed, nothing drawn unless --shots asks",
     [](Parsed& p, std::string_view, std::string_view) { p.options.headless = true; }},
    {"--unpaced", "", true,
     "in the window, each frame drawn as soon as the one before, not at\n"
     "the wall clock's pace (what a whole play costs, in less time)",
     [](Parsed& p, std::string_view, std::string_view) { p.options.unpaced = true; }},
    {"--left-hand", "", false,
     "the tools rest at the lower left, mirrored, for a left hand (stored,\n"
     "as the parents' switch)",
     [](Parsed& p, std::string_view, std::string_view) { switchOn(p, PlayerSwitch::LeftHand); }},
    {"--little-fingers", "", false,
     "the tools' tips take dots from half as far again (stored, as the\n"
     "parents' switch)",
     [](Parsed& p, std::string_view, std::string_view) {
       switchOn(p, PlayerSwitch::LittleFingers);
     }},
    {"--shots", "DIR", true, "a PNG at every finished step and at the end",
     [](Parsed& p, std::string_view, std::string_view value) {
       p.options.shotsDirectory = std::filesystem::path(value);
     }},
    {"--shot-every", "S", true,
     "with --shots, also a PNG every S seconds of play (0.1 to 60),\n"
     "named by the time it shows: at-0012.50.png",
     [](Parsed& p, std::string_view flag, std::string_view value) {
       // Only the number is checked here. Whether --shots was given is asked after the loop, since
       // it may come later on the line.
       p.options.shotEverySeconds = shotInterval(flag, value);
     }},
}};

}  // namespace

// A value flag given twice keeps the later value, as each apply overwrites the field: "--seed 1
// --seed 2" runs with 2.
RunOptions parseRunOptions(RunMode mode, int argc, char** argv) {
  Parsed parsed;
  RunOptions& options = parsed.options;
  const bool autoplay = mode == RunMode::Autoplay;
  // Skips the program's name, and copes with an argc of 0, when there is no name to skip.
  std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view name = args[i];
    std::optional<std::string_view> inlineValue;
    // Splits "--window=540x960" into name and value. Only the first "=" counts, so a value may
    // hold more of them, and the short "-h" is never split.
    if (const auto eq = name.find('='); name.starts_with("--") && eq != std::string_view::npos) {
      inlineValue = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    // The mode's flag may stand anywhere among the options. With a value attached it is not
    // skipped and ends as an unknown option.
    if (name == modeFlag(mode) && !inlineValue) continue;
    const RunFlag* flag = nullptr;
    for (const RunFlag& f : kRunFlags) {
      if (f.name == name) flag = &f;
    }
    if (!flag) throw UsageError("unknown option \"" + std::string(args[i]) + "\"");
    if (flag->autoplayOnly && !autoplay) {
      throw UsageError(std::string(name) + " is an option of --autoplay");
    }
    std::string_view value;
    // An empty valueName marks a flag without a value, so even "--headless=" is refused.
    if (flag->valueName.empty()) {
      if (inlineValue) throw UsageError(std::string(name) + " takes no value");
    } else if (inlineValue) {
      value = *inlineValue;
    } else if (i + 1 < args.size()) {
      // Stepping i here keeps the loop from reading the value as a flag of its own.
      value = args[++i];
    } else {
      throw UsageError(std::string(name) + " needs a value");
    }
    flag->apply(parsed, name, value);
  }
  std::optional<std::filesystem::path>& scenes = parsed.scenes;
  const std::optional<std::filesystem::path>& content = parsed.content;
  // Returns before the folder checks, so help can be asked for when no content is built. The
  // folders are still empty then, and a bad argument elsewhere on the line has already thrown.
  if (options.help) return options;
  if (options.unpaced && options.headless) {
    throw UsageError("--unpaced plays in the window; --headless has none");
  }
  if (options.shotEverySeconds && !options.shotsDirectory) {
    throw UsageError("--shot-every needs --shots DIR to write its pictures in");
  }
  if (scenes) {
    requireFolder("--scenes", *scenes);
  } else {
    // Checked apart from requireFolder() because the player named no folder here, so the message
    // suggests building the content or giving --scenes.
    scenes = defaultContentFolder() / "scenes";
    std::error_code ec;
    if (!std::filesystem::is_directory(*scenes, ec)) {
      throw UsageError("no scene folder at " + scenes->string() +
                       " (is the content built?): give one with --scenes DIR");
    }
  }
  options.sceneDirectory = *scenes;
  // Follows the scene folder in use, so giving --scenes alone moves the content folder as well.
  options.contentDirectory = content ? *content : scenes->parent_path();
  if (content) requireFolder("--content", *content);
  return options;
}

// Goes through the same table as the parser, so a new entry with a help text shows up here without
// further work.
std::string usage(RunMode mode) {
  std::string text = "usage: makeover " + std::string(modeFlag(mode)) + " [options]\n";
  text +=
      mode == RunMode::Driver
          ? "  Serves one JSON request per line on standard input, one answer per line on "
            "standard\n  output; the game's log goes to standard error.\n"
          : "  Plays a model's scene through pointer events, as a child would, up to the done\n"
            "  button (or the spa or the foundation scene, up to the next scene); one line per\n"
            "  finished step, then a summary.\n";
  constexpr std::size_t kColumn = 18;
  auto describe = [&](const RunFlag& f) {
    // Leaves out --help and -h, which have no help text, and the autoplay flags when the driver's
    // usage is asked for.
    if (f.help.empty() || (f.autoplayOnly && mode != RunMode::Autoplay)) return;
    std::string spelled = std::string(f.name);
    if (!f.valueName.empty()) spelled += " " + std::string(f.valueName);
    // Pads to the help column: "--seed N" has 8 characters and gets 10 spaces. The min keeps at
    // least one space after a long name and stops the unsigned subtraction from wrapping round.
    text += "  " + spelled + std::string(kColumn - std::min(kColumn - 1, spelled.size()), ' ');
    // Further help lines start 20 spaces in, the two leading spaces plus the column, and so line
    // up under the first.
    for (char c : f.help)
      text += c == '\n' ? "\n" + std::string(kColumn + 2, ' ') : std::string(1, c);
    text += "\n";
  };
  for (const RunFlag& f : kRunFlags) describe(f);
  return text;
}

}  // namespace makeover::driver
