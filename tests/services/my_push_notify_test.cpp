/*
 * Covers the reminders that bring a player back, using a fixed clock and a scripted notification
 * service. Creating the object draws a title and a text from its lists, and the first step cancels
 * what was pending and schedules two notices. Scheduling is limited to the first object to start
 * in a run, a mark kept in static state, which is why the fixture clears it before and after each
 * test.
 */
#include "services/my_push_notify.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "platform/runtime.hpp"
#include "services/service_classes.hpp"
#include "support/engine_fixture.hpp"

namespace {

using makeover::MyPushNotify;

// Text that does not parse fails the test but does not stop it, and the clock's initial time is
// returned.
std::chrono::sys_seconds at(const char* text) {
  engine::FixedWallClock clock;
  EXPECT_TRUE(clock.set(text)) << text;
  return clock.nowLocal();
}

class MyPushNotifyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MyPushNotify::resetRunForTesting();
    makeover::registerServiceClasses(engine.registry);
  }
  void TearDown() override { MyPushNotify::resetRunForTesting(); }

  engine::Runtime& rt() { return *engine.runtime; }
  engine::ScriptedNotifications& notifications() { return engine.services.notifications(); }

  MyPushNotify& loadReminders(std::vector<std::string> titles, std::vector<std::string> texts,
                              int index = 0) {
    MyPushNotify* made = nullptr;
    engine.load(
        [&](engine::Runtime& r) {
          // The lists are filled before the callback returns, and the draw comes after that but
          // before `load` ends, so callers can read the result without a step.
          made = &r.createObject("reminders").add<MyPushNotify>();
          made->AllTitals = titles;
          made->AllDiscriptions = texts;
          made->mycolor = {0.2f, 0.4f, 0.6f, 1};
        },
        index);
    return *made;
  }

  testing_support::Engine engine;
};

TEST_F(MyPushNotifyTest, ReminderTimesAndTheirLogLine) {
  struct Case {
    const char* now;
    int minutes;
    double firstDelay, secondDelay;
    const char* secondDue;
    const char* logLine;
  };
  // The first delay is the minutes times 60. The second is 24 hours plus the time of day: at 15:00
  // that makes 24 + 15 = 39 hours, due at 06:00 two days on, not at 15:00 the next day. The log
  // line holds tomorrow's date at the same time, then that second span as days and hours.
  const Case cases[] = {
      {"2026-12-24T15:00:00", 1, 60, 39 * 3600.0, "2026-12-26T06:00:00",
       "dt2026-12-25 15:00:00  ttim1.15:00:00"},
      {"2026-12-24T00:00:00", 1, 60, 24 * 3600.0, "2026-12-25T00:00:00",
       "dt2026-12-25 00:00:00  ttim1.00:00:00"},
      {"2026-12-31T23:59:59", 30, 1800, 48 * 3600.0 - 1, "2027-01-02T23:59:58",
       "dt2027-01-01 23:59:59  ttim1.23:59:59"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    MyPushNotify::resetRunForTesting();
    testing_support::Engine fresh;
    makeover::registerServiceClasses(fresh.registry);
    fresh.services.clock().set(at(c.now));
    fresh.load([&](engine::Runtime& r) {
      auto& reminders = r.createObject("reminders").add<MyPushNotify>();
      reminders.AllTitals = {"Come back"};
      reminders.AllDiscriptions = {"She is waiting"};
      reminders.MinutsAfterNotify = c.minutes;
    });
    fresh.runtime->step();
    const auto& pending = fresh.services.notifications().pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].delaySeconds, c.firstDelay);
    EXPECT_EQ(pending[1].delaySeconds, c.secondDelay);
    // Checks the table against itself: the delay added to the current time must give the due date
    // written out beside it.
    EXPECT_EQ(at(c.now) + std::chrono::seconds(static_cast<long>(c.secondDelay)), at(c.secondDue));
    EXPECT_EQ(fresh.log.lines(), std::vector<std::string>{c.logLine});
  }
}

TEST_F(MyPushNotifyTest, ReplacesThePendingRemindersWithTwoCarryingTheirTitleTextTintAndBell) {
  // Stands for a notice left over from an earlier run; it has to be gone once the new pair is
  // scheduled.
  notifications().schedule({"last run", "old", 60, {1, 1, 1, 1}, "bell"});
  MyPushNotify& reminders = loadReminders({"Only title"}, {"Only text"});
  EXPECT_EQ(reminders.Tital, "Only title") << "drawn when the object is created";
  rt().step();
  EXPECT_EQ(notifications().cancelAllCalls(), 1);
  const auto& pending = notifications().pending();
  ASSERT_EQ(pending.size(), 2u);
  for (const engine::Notification& n : pending) {
    EXPECT_EQ(n.title, "Only title");
    EXPECT_EQ(n.text, "Only text");
    EXPECT_EQ(n.tint, (std::array<float, 4>{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(n.smallIcon, "bell");
  }
}

TEST_F(MyPushNotifyTest, TheLastEntryOfALongerListIsNeverDrawn) {
  const std::vector<std::string> titles{"A", "B", "C"};
  engine.load([&](engine::Runtime& r) {
    // Each object draws for itself. If C could be drawn with equal chance, 200 draws would miss it
    // with probability (2/3)^200, which is practically nil.
    for (int i = 0; i < 200; ++i) {
      auto& reminders = r.createObject("reminders").add<MyPushNotify>();
      reminders.AllTitals = titles;
      reminders.AllDiscriptions = {"x", "y"};
    }
  });
  std::set<std::string> titlesDrawn, textsDrawn;
  for (engine::GameObject* o : rt().objects()) {
    titlesDrawn.insert(o->get<MyPushNotify>()->Tital);
    textsDrawn.insert(o->get<MyPushNotify>()->Discription);
  }
  EXPECT_EQ(titlesDrawn, (std::set<std::string>{"A", "B"}));
  // A list of two therefore yields its first entry alone, while a list of one still gives that
  // single entry, as the test above relies on.
  EXPECT_EQ(textsDrawn, (std::set<std::string>{"x"}));
}

TEST_F(MyPushNotifyTest, OnlyTheFirstToStartInARunSchedulesLaterOnesOnlyRedraw) {
  loadReminders({"A"}, {"a"});
  rt().step();
  MyPushNotify& later = loadReminders({"B"}, {"b"}, 1);
  EXPECT_EQ(later.Tital, "B");
  // Gives the later object ample time to start, so the unchanged counts show that it scheduled
  // nothing.
  rt().advanceSeconds(1);
  EXPECT_EQ(notifications().cancelAllCalls(), 1);
  EXPECT_EQ(notifications().scheduled().size(), 2u);
  EXPECT_EQ(notifications().scheduled()[0].title, "A");
}

TEST_F(MyPushNotifyTest, AnEmptyListKeepsTheInitialValueAndSaysSo) {
  MyPushNotify& reminders = loadReminders({}, {"a"});
  EXPECT_EQ(reminders.Tital, "G_Name");
  // The two lists are drawn independently, so an empty title list does not hold back the text.
  EXPECT_EQ(reminders.Discription, "a");
  // Stops the test here if nothing was logged, since the next line reads the first entry.
  ASSERT_FALSE(engine.log.lines().empty());
  EXPECT_EQ(engine.log.lines()[0], "error: MyPushNotify on reminders: AllTitals is empty");
}

}  // namespace
