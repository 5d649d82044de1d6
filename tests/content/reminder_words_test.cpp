// The reminders the launch scene ships invite the player back and never make her feel guilty
// for being away.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "content/content_run.hpp"
#include "services/reminder_scheduler.hpp"

namespace {

// Lowers byte by byte, which is enough for the English phrases compared here. The lambda takes
// unsigned char because std::tolower is undefined for a negative char.
std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

TEST(ReminderWords, TitlesAndTextsInviteAndNeverGuilt) {
  testing_support::ContentRun run;
  run.load(0);
  const auto* reminders = run.rt().findBehaviour<makeover::ReminderScheduler>();
  ASSERT_NE(reminders, nullptr);
  for (const char* title : {"Your makeover studio is open!", "A new look is waiting"}) {
    EXPECT_NE(std::find(reminders->titles.begin(), reminders->titles.end(), title),
              reminders->titles.end())
        << title;
  }
  // Titles and texts go into one list so that the same phrase check runs over both.
  std::vector<std::string> words = reminders->titles;
  words.insert(words.end(), reminders->texts.begin(), reminders->texts.end());
  // Without this floor, empty lists would let the loop below pass without checking a line.
  ASSERT_GE(words.size(), 4u);
  for (const std::string& line : words) {
    // These are substring matches on the lowered line, so "miss" also rejects "Missing you".
    for (const char* guilt : {"miss", "lonely", "sad", "forgot", "where are you", "come back",
                              "waiting for you", "don't", "left"}) {
      EXPECT_EQ(lower(line).find(guilt), std::string::npos) << "\"" << line << "\"";
    }
  }
}

}  // namespace
