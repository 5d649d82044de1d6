// The line protocol over streams, and the data folder's life.

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "driver/driver_session.hpp"
#include "support/temporary_folder.hpp"

namespace driver_tests {
namespace {

// Parses each output line by itself. A blank line or an answer spread over two lines makes the
// parser throw, so the tests that use this also check that one answer takes one line.
std::vector<Json> answers(const std::string& output) {
  std::vector<Json> out;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) out.push_back(Json::parse(line));
  return out;
}

TEST(DriverServe, AnswersEachRequestOnOneLineSkipsBlankLinesAndStopsAtQuit) {
  DriverSession s;
  // Six lines give three answers: the empty line and the one of blanks are skipped, the load cut
  // off at its line end is an error, and the state after quit is never answered. Two lines end in
  // a carriage return, which must not spoil them.
  std::istringstream in(
      "{\"cmd\": \"state\"}\n"
      "\n"
      "  \r\n"
      "{\"cmd\": \"load\",\n"
      "{\"cmd\": \"quit\"}\r\n"
      "{\"cmd\": \"state\"}\n");
  std::ostringstream out;
  makeover::driver::serve(*s.driver, in, out);
  const std::vector<Json> a = answers(out.str());
  // Stops the test on a wrong count, since the lines below index into the answers.
  ASSERT_EQ(a.size(), 3u) << out.str();
  EXPECT_EQ(a[0]["ok"], true);
  EXPECT_EQ(a[1]["ok"], false);  // a request is one line
  EXPECT_EQ(a[2], Json({{"ok", true}}));
  EXPECT_TRUE(s.driver->quitRequested());
}

TEST(DriverServe, ALineBeyondTheLimitIsRefusedWholeAndTheNextOneAnswered) {
  DriverSession s;
  // The padding is 2 << 20 = 2097152 bytes, twice the limit of 1048576. The request is otherwise
  // well-formed JSON, so its length is the one reason to refuse it.
  std::istringstream in(std::string(R"({"cmd": "state", "pad": ")") + std::string(2 << 20, 'x') +
                        "\"}\n{\"cmd\": \"state\"}\n");
  std::ostringstream out;
  makeover::driver::serve(*s.driver, in, out);
  const std::vector<Json> a = answers(out.str());
  // Two answers, not more: the tail of the long line must be discarded and not taken for a request
  // of its own.
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0]["ok"], false);
  EXPECT_NE(a[0]["error"].get<std::string>().find("at most 1048576 bytes"), std::string::npos);
  EXPECT_EQ(a[1]["ok"], true);
}

TEST(DriverServe, ALogLineThatIsNotUtf8StillAnswersOneLineOfJson) {
  DriverSession s;
  // The byte 0xFF cannot occur in UTF-8. The answer has to carry the replacement character U+FFFD
  // in its place, which is EF BF BD in UTF-8.
  s.game->log().write("bad \xff byte");
  std::istringstream in("{\"cmd\": \"log\"}\n");
  std::ostringstream out;
  makeover::driver::serve(*s.driver, in, out);
  const std::vector<Json> a = answers(out.str());
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0]["lines"][0], "bad \xEF\xBF\xBD byte");
}

TEST(DriverDataFolder, ATemporaryFolderHoldsTheSettingsUntilTheRunEnds) {
  // Declared outside the block, so that the path can still be checked once the session has ended.
  std::filesystem::path folder;
  {
    DriverSession s;
    folder = s.game->dataDirectory();
    // Loading scene 1 and running one frame lets its probe store a setting, which puts
    // settings.json into the folder.
    s.ok(R"({"cmd": "load", "scene": 1})");
    s.ok(R"({"cmd": "advance", "frames": 1})");
    EXPECT_TRUE(std::filesystem::exists(folder / "settings.json"));
  }
  EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(DriverDataFolder, AGivenFolderIsMadeWhenMissingAndKept) {
  const testing_support::TemporaryFolder temporary("makeover-driver-test");
  const std::filesystem::path& folder = temporary.path();
  {
    makeover::driver::GameSetup setup = fixtureSetup();
    // The "nested" folder does not exist yet, so the run has to make it.
    setup.dataDirectory = folder / "nested";
    DriverSession s({}, setup);
    s.ok(R"({"cmd": "load", "scene": 1})");
    s.ok(R"({"cmd": "advance", "frames": 1})");
  }
  // Read after the session's block has closed, which shows that a given folder outlives its run.
  std::ifstream file(folder / "nested" / "settings.json");
  EXPECT_EQ(Json::parse(file), Json({{"probe", "ran"}}));
  {
    // The next run reads what the last one stored.
    makeover::driver::GameSetup setup = fixtureSetup();
    setup.dataDirectory = folder / "nested";
    DriverSession s({}, setup);
    // This run loads no scene, so no probe has run in it and the setting can come from the stored
    // file alone.
    EXPECT_EQ(s.ok(R"({"cmd": "state"})")["settings"], Json({{"probe", "ran"}}));
  }
}

}  // namespace
}  // namespace driver_tests
