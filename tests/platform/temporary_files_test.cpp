// Temporary files left by a write that a kill broke off are removed at the next start; nothing
// else is, least of all a write still under way.

#include "platform/temporary_files.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/ended_process.hpp"
#include "support/temporary_folder.hpp"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

TEST(TemporaryFiles, OnlyThoseOfAnEndedWriteAreRemoved) {
  const testing_support::TemporaryFolder temporary("makeover-leftovers");
  const fs::path& folder = temporary.path();
  const std::string ended = std::to_string(testing_support::endedProcess());
  const std::string ours = engine::temporaryNameFor(folder / "settings.json").filename();
  // This process's id with another salt: an earlier process that had the same id.
  std::string earlierSelf = "photo.png" + ours.substr(std::string("settings.json").size());
  char& saltDigit = earlierSelf[earlierSelf.size() - 5];
  saltDigit = saltDigit == '0' ? '1' : '0';
  const struct {
    std::string name;
    bool removed;
  } cases[] = {
      {"settings.json." + ended + ".0.0badf00d.tmp", true},
      {earlierSelf, true},
      {ours, false},                              // a write under way
      {"settings.json.1.0.0badf00d.tmp", false},  // a process that runs (init)
      {"notes.tmp", false},
      {"settings.json." + ended + ".0.nothex!.tmp", false},
      {"settings.json", false},
  };
  for (const auto& c : cases) std::ofstream(folder / c.name) << "{\"half";
  const std::string link = "reminders.json." + ended + ".1.0badf00d.tmp";
  fs::create_symlink(folder / "settings.json", folder / link);

  engine::Log log;
  log.setEcho(false);
  engine::removeStaleTemporaries(folder, log);
  for (const auto& c : cases) EXPECT_EQ(fs::exists(folder / c.name), !c.removed) << c.name;
  EXPECT_TRUE(fs::is_symlink(folder / link));
  EXPECT_THAT(log.lines(),
              UnorderedElementsAre(HasSubstr(cases[0].name), HasSubstr(cases[1].name)));
}

}  // namespace
