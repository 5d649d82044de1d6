#pragma once
// When the two reminders of a run fall, worked out from the local wall time, and the log line
// that records the second one.

#include <chrono>
#include <string>

namespace makeover {

struct ReminderTimes {
  std::chrono::seconds firstDelay{};
  std::chrono::sys_seconds secondTarget{};  // local wall time, one day after now
  // Measured from the start of today, so it runs past the target by the time of day
  // already elapsed: 24 hours plus that time.
  std::chrono::seconds secondDelay{};
};

ReminderTimes reminderTimes(std::chrono::sys_seconds nowLocal, int minutesUntilFirst);

// "dt" + target as "YYYY-MM-DD HH:MM:SS" + "  ttim" + delay as "D.HH:MM:SS" (the day count and
// its dot left out under a day), e.g. "dt2026-12-24 15:00:00  ttim1.15:00:00".
std::string reminderLogLine(const ReminderTimes& times);

}  // namespace makeover
