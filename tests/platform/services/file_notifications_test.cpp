/*
 * These tests drive a reminder store that keeps scheduled notifications in memory and mirrors them
 * to a JSON file. The fixture supplies a fresh folder, a quiet log and a clock fixed at 15:00:00,
 * so due times can be compared as exact text. A test schedules reminders, then compares what
 * pending() holds, what was logged and what the file says. A second store opened on the same path
 * plays the part of the next run. Taking the log's lines also empties it, so a later check sees
 * just what was logged since.
 */
#include "platform/services/file_notifications.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/read_file.hpp"
#include "support/temporary_folder.hpp"

namespace {

namespace fs = std::filesystem;
using engine::FileNotifications;
using engine::Notification;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using testing_support::readFile;

// Title and delay are the only parts that vary, so a notification loaded from disk can be compared
// with one built afresh from the same two values.
Notification reminder(std::string title, double delaySeconds) {
  return {.title = std::move(title),
          .text = "Come back and play",
          .delaySeconds = delaySeconds,
          .tint = {0.8f, 0.2f, 0.5f, 1},
          .smallIcon = "bell"};
}

class FileNotificationsTest : public testing::Test {
 protected:
  void SetUp() override {
    log_.setEcho(false);
    ASSERT_TRUE(clock_.set("2026-03-14T15:00:00"));
  }

  // Reads the file itself instead of asking the store, in the file's own order. A missing file,
  // broken JSON or an absent key throws here, which fails the calling test.
  std::vector<std::string> dueTimesInFile() {
    std::vector<std::string> due;
    const auto json = nlohmann::json::parse(readFile(file_));
    for (const auto& r : json.at("reminders")) {
      due.push_back(r.at("due").get<std::string>());
    }
    return due;
  }

  // The order of these members matters: dir_ is initialised from folder_, and file_ from dir_.
  testing_support::TemporaryFolder folder_{"makeover_reminders"};
  fs::path dir_ = folder_.path();
  fs::path file_ = dir_ / FileNotifications::kFileName;
  engine::Log log_;
  engine::FixedWallClock clock_;
};

TEST_F(FileNotificationsTest, ScheduledRemindersAreLoggedKeptInTheFileAndReadInTheNextRun) {
  {
    FileNotifications reminders(log_, clock_, file_);
    reminders.schedule(reminder("Soon", 60));
    // 39 hours is 140400 s: from 15:00 on the 14th, 24 hours reach 15:00 on the 15th and the other
    // 15 reach 06:00 on the 16th.
    reminders.schedule(reminder("Tomorrow \xc3\xa9", 39 * 3600));
    EXPECT_THAT(log_.takeLines(),
                ElementsAre(HasSubstr("\"Soon\" due 2026-03-14T15:01:00 (in 60 s)"),
                            HasSubstr("due 2026-03-16T06:00:00 (in 140400 s)")));
    EXPECT_THAT(dueTimesInFile(), ElementsAre("2026-03-14T15:01:00", "2026-03-16T06:00:00"));
  }
  // Lists the whole folder, so that anything a save left beside the reminders file makes the
  // comparison below fail.
  const std::vector<std::string> left = [&] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }();
  EXPECT_THAT(left, ElementsAre(FileNotifications::kFileName)) << "no temporary file left";

  clock_.advance(std::chrono::hours(5));  // the next run reads the due times, not the clock
  // The clock now says 20:00, well past the due time of "Soon". Loading still keeps that reminder,
  // with its delay of 60 s and its old due time, and logs nothing.
  FileNotifications nextRun(log_, clock_, file_);
  ASSERT_EQ(nextRun.pending().size(), 2u);
  EXPECT_EQ(nextRun.pending()[0].notification, reminder("Soon", 60));
  EXPECT_EQ(nextRun.pending()[1].notification, reminder("Tomorrow \xc3\xa9", 39 * 3600));
  EXPECT_THAT(dueTimesInFile(), ElementsAre("2026-03-14T15:01:00", "2026-03-16T06:00:00"));
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(FileNotificationsTest, CancelAllEmptiesTheFile) {
  FileNotifications reminders(log_, clock_, file_);
  reminders.schedule(reminder("Soon", 60));
  reminders.cancelAll();
  EXPECT_TRUE(reminders.pending().empty());
  // The file must still exist and hold an empty list: had cancelAll() deleted it, the parse in the
  // helper would throw.
  EXPECT_TRUE(dueTimesInFile().empty());
  reminders.schedule(reminder("Again", 120));
  EXPECT_THAT(dueTimesInFile(), ElementsAre("2026-03-14T15:02:00"));
  EXPECT_EQ(FileNotifications(log_, clock_, file_).pending().size(), 1u);
}

TEST_F(FileNotificationsTest, AnUnreadableOrCorruptFileCountsAsEmptyIsLoggedAndIsReplaced) {
  const std::string good =
      R"({"title": "t", "text": "x", "delaySeconds": 60, "due": "2026-03-14T15:01:00",)"
      R"( "tint": [1, 1, 1, 1], "smallIcon": "bell"})";
  // Pairs of file content and the reason the log must give, going from the outside in: the syntax,
  // the top level, the list, an entry, then single fields. "60" in quotes is a text, not a number,
  // and 30 February has the form of a date without being one.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"not json", "not valid JSON"},
      {"[]", "no list of reminders"},
      {R"({"reminders": 3})", "no list of reminders"},
      {R"({"reminders": [7]})", "not an object"},
      {R"({"reminders": [{"title": "t"}]})", "\"text\" is not a text"},
      {R"({"reminders": [{"title": "t", "text": "x", "delaySeconds": "60", "due": "", )"
       R"("tint": [1, 1, 1, 1], "smallIcon": "bell"}]})",
       "\"delaySeconds\" is not a number"},
      {R"({"reminders": [{"title": "t", "text": "x", "delaySeconds": 60, )"
       R"("due": "2026-02-30T00:00:00", "tint": [1, 1, 1, 1], "smallIcon": "bell"}]})",
       "\"due\" is not a date and time"},
      {R"({"reminders": [{"title": "t", "text": "x", "delaySeconds": 60, )"
       R"("due": "2026-03-14T15:01:00", "tint": [1, 1, 1], "smallIcon": "bell"}]})",
       "\"tint\" is not four numbers"},
  };
  // The cases share one folder, so the numbers of the set-aside files run on: the first case
  // leaves .bad.1 and the eighth .bad.8.
  int setAside = 0;
  for (const auto& [text, why] : cases) {
    SCOPED_TRACE(text);
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the store reads it.
    std::ofstream(file_, std::ios::binary) << text;
    FileNotifications reminders(log_, clock_, file_);
    EXPECT_TRUE(reminders.pending().empty());
    EXPECT_THAT(log_.takeLines(), ElementsAre(AllOf(HasSubstr(file_.string()), HasSubstr(why))));
    // Saving a new reminder writes a good file in place of the bad one, whose exact text must by
    // then be in the numbered copy.
    reminders.schedule(reminder("Soon", 60));
    EXPECT_THAT(dueTimesInFile(), ElementsAre("2026-03-14T15:01:00"));
    EXPECT_EQ(readFile(dir_ / ("reminders.json.bad." + std::to_string(++setAside))), text);
    // Drops what schedule() logged, so that the next case finds just the line from its own load.
    log_.takeLines();
  }

  fs::remove(file_);
  // A folder under the file's name cannot be read as text, and must also count as empty with one
  // logged line.
  fs::create_directory(file_);
  EXPECT_TRUE(FileNotifications(log_, clock_, file_).pending().empty());
  EXPECT_THAT(log_.takeLines(), ElementsAre(HasSubstr("not a regular file")));
}

// A reminder out of range on load is dropped as schedule() would refuse it, and only that one.
TEST_F(FileNotificationsTest, LoadingKeepsEveryValidReminderAndSetsTheFileAsideBeforeReplacingIt) {
  // Delay and tint are pasted in as raw JSON, so numbers such as 1e39 reach the parser just as
  // they are written here.
  const auto entry = [](const std::string& title, const std::string& delay,
                        const std::string& tint) {
    return R"({"title": ")" + title + R"(", "text": "x", "delaySeconds": )" + delay +
           R"(, "due": "2026-03-14T15:01:00", "tint": )" + tint + R"(, "smallIcon": "bell"})";
  };
  // 1e39 is a valid double but beyond the largest float, about 3.4e38; -5 lies in the past; 1e12 s
  // is far over the longest delay allowed.
  const std::string text = R"({"reminders": [)" + entry("kept", "60", "[1, 1, 1, 1]") + ", " +
                           entry("huge tint", "60", "[1e39, 1, 1, 1]") + ", " +
                           entry("negative", "-5", "[1, 1, 1, 1]") + ", " +
                           entry("too far", "1e12", "[1, 1, 1, 1]") + "]}";
  std::ofstream(file_, std::ios::binary) << text;
  FileNotifications reminders(log_, clock_, file_);
  ASSERT_EQ(reminders.pending().size(), 1u);
  EXPECT_EQ(reminders.pending()[0].notification.title, "kept");
  // Reminders are numbered from 1 in the log: the kept one is number 1, so the three dropped ones
  // are 2, 3 and 4.
  EXPECT_THAT(log_.takeLines(), ElementsAre(HasSubstr("reminder 2 in " + file_.string()),
                                            HasSubstr("reminder 3"), HasSubstr("reminder 4")));

  reminders.schedule(reminder("Soon", 60));
  // The same time appears twice: once from the loaded reminder, once from "Soon", 60 s after the
  // fixed 15:00:00.
  EXPECT_THAT(dueTimesInFile(), ElementsAre("2026-03-14T15:01:00", "2026-03-14T15:01:00"));
  EXPECT_EQ(readFile(dir_ / "reminders.json.bad.1"), text);
  // What is saved loads back whole: no value turned into null on the way.
  FileNotifications nextRun(log_, clock_, file_);
  log_.takeLines();
  EXPECT_EQ(nextRun.pending(), reminders.pending());
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(FileNotificationsTest, AReminderWithAnImpossibleDelayOrTintIsRefusedAndLogged) {
  FileNotifications reminders(log_, clock_, file_);
  Notification badTint = reminder("tint", 60);
  // NaN compares false with any bound, so a range check has to be written so that a failed
  // comparison refuses the value.
  badTint.tint[1] = std::numeric_limits<float>::quiet_NaN();
  for (const Notification& bad :
       {reminder("nan", std::nan("")), reminder("negative", -1),
        reminder("infinite", std::numeric_limits<double>::infinity()),
        reminder("too far", FileNotifications::kLongestDelaySeconds + 1), badTint}) {
    reminders.schedule(bad);
    EXPECT_THAT(log_.takeLines(), ElementsAre(HasSubstr("\"" + bad.title + "\" refused")));
  }
  EXPECT_TRUE(reminders.pending().empty());
  // The file was never there to begin with, so this shows that a refused reminder does not cause a
  // save.
  EXPECT_FALSE(fs::exists(file_));

  // Both ends of the range are allowed: zero is due at the clock's own time, and the longest delay
  // is 366 days, from 14 March 2026 to 15 March 2027.
  reminders.schedule(reminder("at once", 0));
  reminders.schedule(reminder("furthest", FileNotifications::kLongestDelaySeconds));
  EXPECT_THAT(dueTimesInFile(), ElementsAre("2026-03-14T15:00:00", "2027-03-15T15:00:00"));
}

TEST_F(FileNotificationsTest, AFailedWriteIsLoggedAndKeepsTheReminderForThisRun) {
  // A regular file in the folder's place makes the save fail for root too, which removing
  // permissions would not do.
  std::ofstream(dir_ / "blocker") << "a file where the folder should be";
  const fs::path file = dir_ / "blocker" / FileNotifications::kFileName;
  FileNotifications reminders(log_, clock_, file);
  reminders.schedule(reminder("Soon", 60));
  EXPECT_EQ(reminders.pending().size(), 1u);
  EXPECT_THAT(log_.takeLines(),
              ElementsAre(HasSubstr("\"Soon\" due"), HasSubstr("cannot save " + file.string())));
}

}  // namespace
