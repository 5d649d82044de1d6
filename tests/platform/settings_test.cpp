/*
 * These tests check a store of text keys and values that loads from a JSON file when constructed
 * and saves on set(). Most of them follow one pattern: prepare the file or its folder, open a
 * store, set a value, then open a second store on the same path to see what really reached the
 * disk. The rest of the checks concern failure: unreadable content is logged and set aside, and a
 * failed save leaves the old file whole while the new value stays in memory. Checks that take the
 * log's lines also empty it, so their order matters.
 */
#include "platform/settings.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/read_file.hpp"
#include "support/temporary_folder.hpp"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Store = std::map<std::string, std::string>;

using testing_support::readFile;

void writeFile(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The order of a directory listing is unspecified, so callers compare a single name or filter and
// count.
std::vector<std::string> entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

// Echo is off, so lines the tests provoke on purpose do not clutter the output. The folder's
// permissions are given back before folder_ is destroyed, as a folder without write permission
// could not be emptied.
class SettingsTest : public testing::Test {
 protected:
  void SetUp() override { log_.setEcho(false); }
  // A test may have made the folder read-only.
  void TearDown() override { fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add); }

  // Expects exactly one new log line, naming `file`.
  void expectOneLineNaming(const fs::path& file) {
    EXPECT_THAT(log_.takeLines(), ElementsAre(HasSubstr(file.string())));
  }

  testing_support::TemporaryFolder folder_{"makeover_settings"};
  fs::path dir_ = folder_.path();
  fs::path file_ = dir_ / "settings.json";
  engine::Log log_;
};

TEST_F(SettingsTest, RoundTripsThroughAFileInFoldersItCreates) {
  const fs::path file = dir_ / "a" / "b" / "settings.json";
  engine::Settings settings(log_, file);
  settings.set("gdrp", "no");
  settings.set("unlock hair 3", "quote \" backslash \\ newline \n tab \t \xc3\xa9");
  settings.set("empty", "");
  // The second value for the same key replaces the first.
  settings.set("gdrp", "ok");

  const Store expected{{"empty", ""},
                       {"gdrp", "ok"},
                       {"unlock hair 3", "quote \" backslash \\ newline \n tab \t \xc3\xa9"}};
  EXPECT_EQ(settings.all(), expected);
  EXPECT_EQ(nlohmann::json::parse(readFile(file)).get<Store>(), expected);
  // The save must leave nothing beside the finished file.
  EXPECT_THAT(entries(file.parent_path()), ElementsAre("settings.json"));

  const engine::Settings reloaded(log_, file);
  EXPECT_EQ(reloaded.all(), expected);
  EXPECT_EQ(reloaded.get("gdrp"), "ok");
  // A key holding an empty text differs from a missing key, which gives nullopt. "gdr" is the
  // start of an existing key, so a lookup by prefix would be caught.
  EXPECT_EQ(reloaded.get("empty"), "");
  EXPECT_EQ(reloaded.get("gdr"), std::nullopt);
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SettingsTest, MissingFileIsSilentlyEmptyAndNotCreatedByReading) {
  const engine::Settings settings(log_, file_);
  EXPECT_TRUE(settings.all().empty());
  EXPECT_TRUE(log_.lines().empty());
  EXPECT_FALSE(fs::exists(file_));
}

TEST_F(SettingsTest, CorruptFileIsLoggedEmptyAndSetAsideAtTheNextSet) {
  // Besides plain syntax errors there is an object followed by a NUL byte and a second object,
  // which a reader of C strings would take as complete. Its first piece is made a std::string so
  // that + appends the NUL. The array and the bare text are valid JSON but no object. The last two
  // are well formed as well: one is nested 100000 deep, the other holds a value of 2 MiB.
  const std::vector<std::string> corrupt{
      "",
      "not json",
      R"({"gdrp": "ok")",
      R"({"gdrp": "ok"} trailing)",
      std::string(R"({"gdrp": "ok"})") + '\0' + R"({"adsOff": "on"})",
      R"(["gdrp", "ok"])",
      R"("ok")",
      R"({"deep": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
      R"({"gdrp": ")" + std::string(2 << 20, 'x') + R"("})",
  };
  for (const std::string& text : corrupt) {
    SCOPED_TRACE(text.substr(0, 40));
    writeFile(file_, text);
    engine::Settings settings(log_, file_);
    EXPECT_TRUE(settings.all().empty());
    expectOneLineNaming(file_);
    // Opening the store must leave the bad file as it is; the move comes with the first set().
    EXPECT_EQ(readFile(file_), text);

    settings.set("key", "value");
    EXPECT_THAT(log_.takeLines(), ElementsAre(HasSubstr("kept the unreadable " + file_.string() +
                                                        " as " + file_.string() + ".bad.1")));
    EXPECT_EQ(readFile(dir_ / "settings.json.bad.1"), text);
    EXPECT_EQ(engine::Settings(log_, file_).all(), (Store{{"key", "value"}}));
    // The file is now the store's own good one, so a further save has nothing to set aside.
    settings.set("key", "again");
    EXPECT_TRUE(log_.takeLines().empty()) << "set aside once";
    // Frees the number, so that the next case's file becomes .bad.1 again.
    fs::remove(dir_ / "settings.json.bad.1");
  }
}

// A parent's adverts-off choice must not go with a neighbour's bad value.
TEST_F(SettingsTest, AValueThatIsNoTextIsDroppedAndEveryOtherKeyKept) {
  const std::string text = R"({"adsOff": "on", "volume": 3, "gdrp": null, "x": {"a": "b"}})";
  writeFile(file_, text);
  engine::Settings settings(log_, file_);
  EXPECT_EQ(settings.all(), (Store{{"adsOff", "on"}}));
  // The dropped keys are named in sorted order, not in the order of the file, where "volume" comes
  // first.
  EXPECT_THAT(log_.takeLines(), ElementsAre(AllOf(HasSubstr(file_.string()),
                                                  HasSubstr("\"gdrp\", \"volume\", \"x\""))));
  settings.set("gdrp", "ok");
  EXPECT_EQ(engine::Settings(log_, file_).all(), (Store{{"adsOff", "on"}, {"gdrp", "ok"}}));
  // The full original is kept even though part of it loaded, since the new file no longer holds
  // the dropped values.
  EXPECT_EQ(readFile(dir_ / "settings.json.bad.1"), text);
}

// Each unreadable file is kept under a name of its own, the five latest of them; the single
// set-aside of earlier versions counts as the oldest.
TEST_F(SettingsTest, EverySetAsideKeepsItsOwnNameAndOnlyTheOldestBeyondFiveGo) {
  writeFile(dir_ / "settings.json.bad", "from an earlier version");
  std::vector<std::string> unreadable;
  for (int run = 1; run <= 7; ++run) {
    unreadable.push_back("{broken " + std::to_string(run));
    writeFile(file_, unreadable.back());
    // A new store for each run: it loads the broken file, and its set() moves that file aside and
    // writes a good one.
    engine::Settings(log_, file_).set("run", std::to_string(run));
    std::vector<std::string> kept;
    for (const std::string& name : entries(dir_)) {
      if (name.starts_with("settings.json.bad")) kept.push_back(name);
    }
    // Run 1 leaves the unnumbered file and .bad.1, two in all; run 4 reaches five, and from run 5
    // on one goes for each one added.
    EXPECT_EQ(kept.size(), std::min(run + 1, 5)) << "run " << run;
  }
  // Run 5 removes the unnumbered file, run 6 .bad.1 and run 7 .bad.2, which leaves 3 to 7. The
  // list counts from 0, hence n - 1.
  EXPECT_FALSE(fs::exists(dir_ / "settings.json.bad"));
  for (int n = 3; n <= 7; ++n) {
    EXPECT_EQ(readFile(dir_ / ("settings.json.bad." + std::to_string(n))), unreadable[n - 1]);
  }
  EXPECT_EQ(engine::Settings(log_, file_).all(), (Store{{"run", "7"}}));
}

// A link planted where the temporary file used to be written must not be followed.
TEST_F(SettingsTest, TheWriteNeverFollowsALinkOutOfTheFolder) {
  const fs::path outside = dir_ / "outside.txt";
  writeFile(outside, "precious");
  fs::create_symlink(outside, dir_ / "settings.json.tmp");
  engine::Settings settings(log_, file_);
  settings.set("gdrp", "ok");
  EXPECT_EQ(readFile(outside), "precious");
  EXPECT_EQ(engine::Settings(log_, file_).all(), (Store{{"gdrp", "ok"}}));
  // The link is still there as well: the save neither wrote through it nor put its own file in its
  // place.
  EXPECT_TRUE(fs::is_symlink(dir_ / "settings.json.tmp"));
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SettingsTest, FolderInPlaceOfTheFileIsLoggedOnReadAndOnWrite) {
  fs::create_directory(file_);
  engine::Settings settings(log_, file_);
  EXPECT_TRUE(settings.all().empty());
  expectOneLineNaming(file_);

  settings.set("gdrp", "ok");
  expectOneLineNaming(file_);
  // The value is served from memory although the save failed, and the folder in the way is left
  // untouched.
  EXPECT_EQ(settings.get("gdrp"), "ok");
  EXPECT_TRUE(fs::is_directory(file_));
  EXPECT_THAT(entries(dir_), ElementsAre("settings.json"));
}

// A write that fails halfway, here by hitting the process's file size limit, which holds for
// every user, root included.
TEST_F(SettingsTest, FailedWriteLeavesTheOldFileWholeAndKeepsTheValue) {
  engine::Settings settings(log_, file_);
  settings.set("gdrp", "ok");
  const std::string before = readFile(file_);

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // Lowers just the soft limit: a process may raise that again up to the hard limit without
  // privileges. 64 bytes are too few for the 4096-byte value below.
  small.rlim_cur = 64;
  // Going over the limit raises SIGXFSZ, which by default ends the process. Once ignored, the
  // write fails with an error that the store can report.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  settings.set("unlock", std::string(4096, 'x'));
  // The limit holds for the whole process, so it is restored before anything else writes a file.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  expectOneLineNaming(file_);
  EXPECT_EQ(settings.get("unlock"), std::string(4096, 'x'));
  EXPECT_EQ(readFile(file_), before);
  EXPECT_THAT(entries(dir_), ElementsAre("settings.json"));

  // "gdrp" already has this value, yet the set must still save, because "unlock" has not reached
  // the disk.
  settings.set("gdrp", "ok");
  EXPECT_EQ(engine::Settings(log_, file_).all(), settings.all());
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SettingsTest, ReadOnlyFolderLeavesTheOldFileWhole) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  engine::Settings settings(log_, file_);
  settings.set("gdrp", "ok");
  const std::string before = readFile(file_);

  // Without write permission on the folder no file can be created or renamed in it, though
  // settings.json keeps its own permissions.
  fs::permissions(dir_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  settings.set("gdrp", "changed");
  expectOneLineNaming(file_);
  EXPECT_EQ(settings.get("gdrp"), "changed");
  EXPECT_EQ(readFile(file_), before);
  EXPECT_THAT(entries(dir_), ElementsAre("settings.json"));
}

TEST_F(SettingsTest, WriteBlockedByAFileInPlaceOfTheFolderIsRetriedByTheNextSet) {
  const fs::path blocker = dir_ / "blocker";
  writeFile(blocker, "");
  const fs::path file = blocker / "settings.json";
  engine::Settings settings(log_, file);
  // With a regular file as its parent the settings file simply counts as missing, so opening logs
  // nothing; the first save does.
  EXPECT_TRUE(log_.lines().empty());

  settings.set("gdrp", "ok");
  expectOneLineNaming(file);
  EXPECT_EQ(settings.get("gdrp"), "ok");

  fs::remove(blocker);
  settings.set("unlock", "ok");
  // A save writes the whole store, so "gdrp" from the failed attempt arrives together with
  // "unlock".
  EXPECT_EQ(engine::Settings(log_, file).all(), (Store{{"gdrp", "ok"}, {"unlock", "ok"}}));
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SettingsTest, TextThatIsNotUtf8IsSavedWithReplacementCharacters) {
  engine::Settings settings(log_, file_);
  // The byte 0xff never occurs in UTF-8. It is saved as U+FFFD, the bytes ef bf bd, so the file
  // stays valid JSON and loads again.
  settings.set("key", "a\xff");
  EXPECT_TRUE(log_.lines().empty());
  EXPECT_EQ(engine::Settings(log_, file_).get("key"), "a\xef\xbf\xbd");
}

}  // namespace
