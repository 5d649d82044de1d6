/*
 * Checks ReminderScheduler with a fixed clock, a seeded random source and a scripted notification
 * service. A title and a text are drawn from the lists while the scene loads; the first frame then
 * cancels what is pending and schedules two reminders, with a new draw before the second. This
 * happens once per run, so tests that step several engines reset the run before each. Tests that
 * look at the draw alone need no frame.
 */
#include "services/reminder_scheduler.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "game/services/once_per_run_fixture.hpp"
#include "platform/runtime.hpp"

namespace {

using makeover::ReminderScheduler;

// Parses with the same clock class that the scheduler is given, so expected and actual times share
// one reading of the text. Unreadable text fails the test but still returns whatever time the
// clock holds.
std::chrono::sys_seconds at(const char* text) {
  engine::FixedWallClock clock;
  EXPECT_TRUE(clock.set(text)) << text;
  return clock.nowLocal();
}

class ReminderSchedulerTest : public testing_support::OncePerRunTest<ReminderScheduler> {
 protected:
  engine::ScriptedNotifications& notifications() { return engine.services.notifications(); }

  ReminderScheduler& loadReminders(std::vector<std::string> titles, std::vector<std::string> texts,
                                   int index = 0) {
    ReminderScheduler* made = nullptr;
    engine.load(
        [&](engine::Runtime& r) {
          // The lists are filled after add() returns, so the draw must come later than that, yet
          // before load() ends: tests read the drawn title without stepping a frame.
          made = &r.createObject("reminders").add<ReminderScheduler>();
          made->titles = titles;
          made->texts = texts;
          made->iconTint = {0.2f, 0.4f, 0.6f, 1};
        },
        index);
    return *made;
  }
};

TEST_F(ReminderSchedulerTest, TheRemindersFallMinutesAheadAndADayAheadAndTheSecondIsLogged) {
  struct Case {
    const char* now;
    int minutes;
    const char* firstDue;
    const char* secondDue;
    const char* logLine;
  };
  // The last case crosses midnight and the year: 23:59:59 plus 30 minutes is 00:29:59 on 1
  // January. The second reminder falls exactly 24 hours after now, whatever minutes is.
  const Case cases[] = {
      {"2026-12-24T15:00:00", 1, "2026-12-24T15:01:00", "2026-12-25T15:00:00",
       "dt2026-12-25 15:00:00  ttim1.00:00:00"},
      {"2026-12-24T00:00:00", 1, "2026-12-24T00:01:00", "2026-12-25T00:00:00",
       "dt2026-12-25 00:00:00  ttim1.00:00:00"},
      {"2026-12-31T23:59:59", 30, "2027-01-01T00:29:59", "2027-01-01T23:59:59",
       "dt2027-01-01 23:59:59  ttim1.00:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now);
    // Each case steps an engine of its own, but the once-per-run state is shared between them, so
    // it has to be cleared here too.
    ReminderScheduler::resetRunForTesting();
    testing_support::Engine fresh;
    makeover::registerGameClasses(fresh.registry);
    fresh.services.clock().set(at(c.now));
    fresh.load([&](engine::Runtime& r) {
      auto& reminders = r.createObject("reminders").add<ReminderScheduler>();
      reminders.titles = {"Come back"};
      reminders.texts = {"She is waiting"};
      reminders.minutesUntilFirst = c.minutes;
    });
    fresh.runtime->step();
    const auto& pending = fresh.services.notifications().pending();
    ASSERT_EQ(pending.size(), 2u);
    // Turns a delay back into a time of day, dropping any fraction of a second: 60 s after
    // 15:00:00 gives 15:01:00.
    const auto dueAfter = [&](double delay) {
      return at(c.now) + std::chrono::seconds(static_cast<long>(delay));
    };
    EXPECT_EQ(dueAfter(pending[0].delaySeconds), at(c.firstDue));
    EXPECT_EQ(dueAfter(pending[1].delaySeconds), at(c.secondDue));
    // Compares the whole log, so the first reminder must leave no line of its own.
    EXPECT_EQ(fresh.log.lines(), std::vector<std::string>{c.logLine});
  }
}

TEST_F(ReminderSchedulerTest, ReplacesThePendingRemindersWithTwoCarryingTheirTitleTextTintAndBell) {
  // Stands for a reminder left over from an earlier run. Two pending at the end instead of three
  // shows that it was cancelled before the new ones were added.
  notifications().schedule({"last run", "old", 60, {1, 1, 1, 1}, "bell"});
  ReminderScheduler& reminders = loadReminders({"Only title"}, {"Only text"});
  EXPECT_EQ(reminders.title, "Only title") << "drawn when the object is created";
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

TEST_F(ReminderSchedulerTest, WithTheRemindersSwitchOffTheLastRunsAreCancelledAndNoneScheduled) {
  notifications().schedule({"last run", "old", 60, {1, 1, 1, 1}, "bell"});
  engine.settings.set("reminders", "off");
  loadReminders({"Only title"}, {"Only text"});
  rt().step();
  // The old reminder is gone although the switch is off, so cancelling must not depend on the
  // switch.
  EXPECT_TRUE(notifications().pending().empty());

  // Turned on again in the parents' corner: this run's two come at once.
  engine.settings.set("reminders", "on");
  // Called directly and checked without a frame in between. The start with the switch off must not
  // have used up this run's scheduling.
  rt().findBehaviour<ReminderScheduler>()->scheduleThisRunsReminders();
  EXPECT_EQ(notifications().pending().size(), 2u);
}

TEST_F(ReminderSchedulerTest, TheSecondReminderHasATitleAndTextDrawnAfresh) {
  const std::vector<std::string> titles{"A", "B", "C", "D", "E", "F", "G", "H"};
  const std::vector<std::string> texts{"a", "b", "c", "d", "e", "f", "g", "h"};
  int runsWhereTheyDiffer = 0;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    ReminderScheduler::resetRunForTesting();
    testing_support::Engine fresh;
    makeover::registerGameClasses(fresh.registry);
    fresh.services.random() = engine::Random(seed);
    ReminderScheduler* reminders = nullptr;
    fresh.load([&](engine::Runtime& r) {
      reminders = &r.createObject("reminders").add<ReminderScheduler>();
      reminders->titles = titles;
      reminders->texts = texts;
    });
    fresh.runtime->step();
    const auto& pending = fresh.services.notifications().pending();
    ASSERT_EQ(pending.size(), 2u);
    // The component's own fields keep the latest draw, so they match the second reminder and may
    // differ from the first.
    EXPECT_EQ(pending[1].title, reminders->title) << "the second carries the last draw";
    EXPECT_EQ(pending[1].text, reminders->text);
    if (pending[0].title != pending[1].title && pending[0].text != pending[1].text) {
      ++runsWhereTheyDiffer;
    }
  }
  // With even draws, title and text both differ in 7/8 x 7/8 of the runs, about 77 in 100 or 15 of
  // 20. More than 10 leaves room for chance, while a second reminder that reused the first draw
  // would score 0.
  EXPECT_GT(runsWhereTheyDiffer, 10) << "of 20 runs, with eight entries to draw from";
}

TEST_F(ReminderSchedulerTest, EveryEntryOfAListCanBeDrawn) {
  std::set<std::string> titlesDrawn, textsDrawn;
  // No reset is needed, since no frame is stepped and the draw on creation does not depend on the
  // run's state. Sixty fixed seeds for three entries make a miss very unlikely and the result
  // repeatable.
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    testing_support::Engine fresh;
    makeover::registerGameClasses(fresh.registry);
    fresh.services.random() = engine::Random(seed);
    ReminderScheduler* reminders = nullptr;
    fresh.load([&](engine::Runtime& r) {
      reminders = &r.createObject("reminders").add<ReminderScheduler>();
      reminders->titles = {"A", "B", "C"};
      reminders->texts = {"x", "y", "z"};
    });
    titlesDrawn.insert(reminders->title);
    textsDrawn.insert(reminders->text);
  }
  EXPECT_EQ(titlesDrawn, (std::set<std::string>{"A", "B", "C"}));
  EXPECT_EQ(textsDrawn, (std::set<std::string>{"x", "y", "z"}));
}

TEST_F(ReminderSchedulerTest, OnlyTheFirstToStartInARunSchedulesLaterOnesOnlyRedraw) {
  loadReminders({"A"}, {"a"});
  rt().step();
  // Still draws its own title, but must neither cancel nor schedule: the counts stay at one cancel
  // and two reminders, the first of them with the earlier object's title.
  ReminderScheduler& later = loadReminders({"B"}, {"b"}, 1);
  EXPECT_EQ(later.title, "B");
  rt().advanceSeconds(1);
  EXPECT_EQ(notifications().cancelAllCalls(), 1);
  EXPECT_EQ(notifications().scheduled().size(), 2u);
  EXPECT_EQ(notifications().scheduled()[0].title, "A");
}

TEST_F(ReminderSchedulerTest, AnEmptyListKeepsTheInitialValueAndSaysSo) {
  ReminderScheduler& reminders = loadReminders({}, {"a"});
  // The two lists are handled apart: the empty one leaves its field at the initial value, while
  // the text is still drawn from the other.
  EXPECT_EQ(reminders.title, "G_Name");
  EXPECT_EQ(reminders.text, "a");
  ASSERT_FALSE(engine.log.lines().empty());
  EXPECT_EQ(engine.log.lines()[0], "error: MyPushNotify on reminders: AllTitals is empty");
}

}  // namespace
