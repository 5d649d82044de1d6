/*
 * Tests how the play flags become PlayOptions, from good flags and defaults to the message of each
 * refusal. The tests go through read(), which parses the arguments against playFlags() and then
 * turns the result into options. Either step may throw UsageError, so the bad cases need not know
 * which one refuses.
 */
#include "app/command_line.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/play_options.hpp"

namespace {

using makeover::app::CommandLine;
using makeover::app::UsageError;

makeover::app::PlayOptions read(std::vector<std::string_view> arguments) {
  return makeover::app::playOptions(CommandLine::parse(arguments, makeover::app::playFlags()));
}

// Mixes "--name value" with "--name=value", so both spellings are covered. --headless is left out
// and must stay false.
TEST(CommandLine, ReadsEveryPlayFlag) {
  const auto o =
      read({"--scene", "3", "--window=720x1280", "--fullscreen", "--mute", "--no-ads", "--data-dir",
            "saved", "--screenshot", "shot.png", "--at", "2.5", "--scenes", "s", "--content", "c"});
  EXPECT_EQ(o.startScene, 3);
  EXPECT_EQ(o.windowWidth, 720);
  EXPECT_EQ(o.windowHeight, 1280);
  EXPECT_TRUE(o.fullscreen && o.mute && o.noAds);
  EXPECT_FALSE(o.headless);
  EXPECT_EQ(o.dataDirectory, std::filesystem::path("saved"));
  EXPECT_EQ(o.screenshotFile, std::filesystem::path("shot.png"));
  EXPECT_DOUBLE_EQ(o.screenshotSeconds, 2.5);
  EXPECT_EQ(o.sceneDirectory, "s");
  EXPECT_EQ(o.contentDirectory, "c");
}

// --at takes the word "end" beside a replay, which sets screenshotAtEnd instead of a time.
// --export-timelapse takes two values, the recording and then the output file, and the --mute
// after them must not be taken for either.
TEST(CommandLine, ReadsTheReplayAndTimelapseFlags) {
  const auto replay =
      read({"--replay", "a.json.gz", "--speed", "4", "--screenshot", "end.png", "--at", "end"});
  EXPECT_EQ(replay.replayFile, std::filesystem::path("a.json.gz"));
  EXPECT_EQ(replay.replaySpeed, 4);
  EXPECT_TRUE(replay.screenshotAtEnd);
  const auto timelapse = read({"--export-timelapse", "a.json.gz", "a.webp", "--mute"});
  EXPECT_EQ(timelapse.timelapseOf, std::filesystem::path("a.json.gz"));
  EXPECT_EQ(timelapse.timelapseFile, std::filesystem::path("a.webp"));
}

// With no flags, the data folder and the screenshot file stay unset, and the scene folder is found
// inside the built content folder.
TEST(CommandLine, DefaultsPlayTheBuiltContentFromSceneZero) {
  const auto o = read({});
  EXPECT_EQ(o.startScene, 0);
  EXPECT_EQ(o.windowWidth, 540);
  EXPECT_EQ(o.windowHeight, 960);
  EXPECT_FALSE(o.dataDirectory || o.screenshotFile);
  const std::filesystem::path built = MAKEOVER_BUILT_CONTENT_DIR;
  EXPECT_EQ(o.contentDirectory, built);
  EXPECT_EQ(o.sceneDirectory, built / "scenes");
}

TEST(CommandLine, BadFlagsSayWhatIsWrong) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string said;
  };
  // Each text need only be a part of the message, so a case can name just what matters to it.
  // "--scene --mute" lacks a value because a flag is not taken as one, whereas "-1" is taken and
  // then refused as a number. The speed 65 lies just above the upper limit of 64.
  const Case cases[] = {
      {{"--sceen", "3"}, "unknown flag --sceen"},
      {{"play"}, "unexpected argument \"play\""},
      {{"--scene"}, "--scene needs a value: --scene N"},
      {{"--scene", "--mute"}, "--scene needs a value"},
      {{"--scene="}, "--scene needs a value"},
      {{"--scene", "-1"}, "--scene must be a whole number from 0"},
      {{"--scene", "2x"}, "--scene must be a whole number"},
      {{"--mute", "--mute"}, "--mute is given twice"},
      {{"--mute=yes"}, "--mute takes no value"},
      {{"--window", "540"}, "--window must be WIDTHxHEIGHT"},
      {{"--window", "0x960"}, "--window must be WIDTHxHEIGHT"},
      {{"--window", "540x960x2"}, "--window must be WIDTHxHEIGHT"},
      {{"--screenshot", "a.png"}, "--screenshot FILE and --at SECONDS go together"},
      {{"--at", "1"}, "--screenshot FILE and --at SECONDS go together"},
      {{"--screenshot", "a.png", "--at", "soon"}, "--at must be a number from 0 to 3600"},
      {{"--screenshot", "a.png", "--at", "nan"}, "--at must be a number"},
      {{"--screenshot", "a.png", "--at", "-2"}, "--at must be a number"},
      {{"--speed", "2"}, "--speed goes with --replay FILE"},
      {{"--replay", "a", "--speed", "65"}, "--speed must be a whole number from 1 to 64"},
      {{"--replay", "a", "--screenshot", "a.png", "--at", "3"}, "takes --at end"},
      {{"--export-timelapse", "a.json.gz"}, "--export-timelapse needs a value"},
      {{"--export-timelapse", "a.json.gz", "--mute"}, "--export-timelapse needs a value"},
  };
  for (const Case& c : cases) {
    // Stays in place if nothing is thrown; no expected text occurs in it, so a wrongly accepted
    // flag fails the test.
    std::string what = "no error";
    try {
      read(c.arguments);
    } catch (const UsageError& e) {
      what = e.what();
    }
    // The first argument names the failing case in the output.
    EXPECT_NE(what.find(c.said), std::string::npos)
        << "for " << (c.arguments.empty() ? "" : c.arguments[0]) << ": " << what;
  }
}

}  // namespace
