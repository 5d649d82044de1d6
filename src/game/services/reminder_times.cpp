/*
 * Works out both reminder delays by plain arithmetic on the local time it is given, without
 * reading a clock, and formats the second for the log.
 */
#include "services/reminder_times.hpp"

#include <cstdio>

#include "platform/services/wall_clock.hpp"

namespace makeover {

namespace {

std::string durationText(std::chrono::seconds span) {
  using namespace std::chrono;
  // Whole days are split off first, so the hours stay under 24: 90000 seconds is 1 day and 3600
  // seconds, written "1.01:00:00".
  const auto wholeDays = floor<days>(span);
  const hh_mm_ss rest{span - wholeDays};
  char text[40];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(rest.hours().count()),
                static_cast<int>(rest.minutes().count()), static_cast<int>(rest.seconds().count()));
  if (wholeDays.count() == 0) return text;
  return std::to_string(wholeDays.count()) + "." + text;
}

}  // namespace

ReminderTimes reminderTimes(std::chrono::sys_seconds nowLocal, int minutesUntilFirst) {
  using namespace std::chrono;
  ReminderTimes times;
  // The current time cancels out, leaving the minutes as seconds: 5 minutes give 300.
  times.firstDelay = (nowLocal + minutes{minutesUntilFirst}) - nowLocal;
  times.secondTarget = nowLocal + days{1};
  times.secondDelay = times.secondTarget - nowLocal;
  return times;
}

std::string reminderLogLine(const ReminderTimes& times) {
  return "dt" + engine::dateTimeText(times.secondTarget, ' ') + "  ttim" +
         durationText(times.secondDelay);
}

}  // namespace makeover
