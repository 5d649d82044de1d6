// The command-line options of --driver and --autoplay.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/driver_session.hpp"
#include "driver/run_options.hpp"

namespace driver_tests {
namespace {

using makeover::driver::RunMode;
using makeover::driver::RunOptions;

// Builds a command line as main would receive it. The program's name goes in front, so that the
// options begin at index 1. The array ends without a null pointer, so the parser has to go by the
// count.
RunOptions parse(RunMode mode, std::vector<std::string> args) {
  args.insert(args.begin(), "makeover");
  std::vector<char*> argv;
  argv.reserve(args.size());
  // The pointers lead into the strings of args, so they are taken after the insert, which may move
  // the strings, and args must stay unchanged until the parser returns.
  for (std::string& a : args) argv.push_back(a.data());
  return makeover::driver::parseRunOptions(mode, static_cast<int>(argv.size()), argv.data());
}

TEST(RunOptions, ReadsEveryOptionInBothSpellings) {
  const std::string scenes = fixtureScenes().string();
  // Mixes "--seed=7" with "--model 3" so that both spellings are read in one line. --headless
  // stands between options with values and must not swallow the "--shots=out" after it.
  const RunOptions o =
      parse(RunMode::Autoplay, {"--autoplay", "--seed=7", "--scenes", scenes, "--model", "3",
                                "--headless", "--shots=out", "--data-dir", "d", "--from",
                                "foundation", "--shot-every", "0.5", "--window", "1170x2532"});
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.sceneDirectory, fixtureScenes());
  // No --content is given here, so the folder is derived from --scenes.
  EXPECT_EQ(o.contentDirectory, fixtureScenes().parent_path());  // the folder above the scenes
  EXPECT_EQ(o.model, 3);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.shotsDirectory, std::filesystem::path("out"));
  EXPECT_EQ(o.dataDirectory, std::filesystem::path("d"));
  EXPECT_EQ(o.from, makeover::driver::StartScene::Foundation);
  EXPECT_EQ(o.shotEverySeconds, 0.5);
  EXPECT_EQ(o.window, (engine::Screen{1170, 2532}));
  // Without --from the run starts at the launch scene.
  EXPECT_EQ(parse(RunMode::Autoplay, {"--scenes", scenes}).from,
            makeover::driver::StartScene::Launch);
  EXPECT_FALSE(o.unpaced);
  EXPECT_TRUE(parse(RunMode::Autoplay, {"--scenes", scenes, "--unpaced"}).unpaced);

  // The defaults: seed 1, and no value at all for the data folder and the window, which a caller
  // can tell apart from a given one.
  const RunOptions d = parse(RunMode::Driver, {"--driver", "--scenes", scenes});
  EXPECT_EQ(d.seed, 1u);
  EXPECT_FALSE(d.dataDirectory);
  EXPECT_FALSE(d.window);
  EXPECT_EQ(parse(RunMode::Driver, {"--scenes", scenes, "--window=1080x2400"}).window,
            (engine::Screen{1080, 2400}));
  // Help is accepted without --scenes, which the other accepted lines here all give.
  EXPECT_TRUE(parse(RunMode::Driver, {"--help"}).help);
}

TEST(RunOptions, RefusesBadOptionsNamingThem) {
  const std::string scenes = fixtureScenes().string();
  // Each row is one command line that must be refused. Near misses get rows of their own: "--seed"
  // at the end has no value, "--seed -3" takes "-3" as a bad value and not as an option, and
  // "--data-dir=" has a value that is empty. "0x100" is a width of 0 and a height of 100, so it
  // breaks the lower limit of 1.
  const struct {
    // The mode matters to the outcome: --model is refused for the driver but read by the autoplay,
    // and --driver is unknown to the autoplay.
    RunMode mode;
    std::vector<std::string> args;
    // A piece of the message, not the whole of it, so a row can pin just the part that names the
    // option or the value.
    std::string error;
  } cases[] = {
      {RunMode::Driver, {"--scenes", scenes, "--fast"}, "unknown option \"--fast\""},
      {RunMode::Driver, {"--scenes", scenes, "--seed"}, "--seed needs a value"},
      {RunMode::Driver, {"--scenes", scenes, "--seed", "-3"}, "--seed needs a whole number"},
      {RunMode::Driver, {"--scenes", scenes, "--seed", "12x"}, "not \"12x\""},
      {RunMode::Driver, {"--scenes", scenes, "--model", "2"}, "--model is an option of --autoplay"},
      {RunMode::Driver,
       {"--scenes", scenes, "--headless"},
       "--headless is an option of --autoplay"},
      {RunMode::Driver, {"--scenes", scenes, "--data-dir="}, "--data-dir needs a folder"},
      {RunMode::Driver, {"--scenes", "/no/such/folder"}, "--scenes: no folder at /no/such/folder"},
      {RunMode::Driver, {"--scenes", scenes, "--content", "/nope"}, "--content: no folder"},
      {RunMode::Autoplay, {"--scenes", scenes, "--model", "11"}, "from 1 to 10"},
      {RunMode::Autoplay, {"--scenes", scenes, "--model", "0"}, "from 1 to 10"},
      {RunMode::Autoplay, {"--scenes", scenes, "--headless=yes"}, "--headless takes no value"},
      {RunMode::Autoplay, {"--scenes", scenes, "--driver"}, "unknown option \"--driver\""},
      {RunMode::Autoplay, {"--scenes", scenes, "--unpaced", "--headless"}, "--headless has none"},
      {RunMode::Driver, {"--scenes", scenes, "--unpaced"}, "--unpaced is an option of --autoplay"},
      {RunMode::Autoplay, {"--scenes", scenes, "--from", "lobby"}, "not \"lobby\""},
      {RunMode::Driver, {"--scenes", scenes, "--from", "foundation"}, "an option of --autoplay"},
      {RunMode::Autoplay,
       {"--scenes", scenes, "--shots", "o", "--shot-every", "0"},
       "--shot-every needs seconds from 0.1 to 60, not \"0\""},
      {RunMode::Autoplay, {"--scenes", scenes, "--shot-every", "1"}, "needs --shots DIR"},
      {RunMode::Driver,
       {"--scenes", scenes, "--window", "1170"},
       "--window must be WIDTHxHEIGHT in pixels, each 1 to 8192, not \"1170\""},
      {RunMode::Autoplay, {"--scenes", scenes, "--window", "0x100"}, "not \"0x100\""},
      {RunMode::Autoplay, {"--scenes", scenes, "--window", "9000x100"}, "each 1 to 8192"},
  };
  for (const auto& c : cases) {
    try {
      // The result is dropped, since parse has to throw. Reaching the next line means the options
      // were accepted; that is recorded as a failure without leaving the loop, so the later rows
      // still run. An exception of another type is not caught here and fails the test.
      parse(c.mode, c.args);
      ADD_FAILURE() << "accepted: " << testing::PrintToString(c.args);
    } catch (const makeover::driver::UsageError& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos)
          << e.what() << "\n  expected: " << c.error;
    }
  }
}

}  // namespace
}  // namespace driver_tests
