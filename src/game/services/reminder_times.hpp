#pragma once
// When the two reminders of a run fall, worked out from the local wall time, and the log line
// that records the second one.

#include <chrono>
#include <string>

namespace makeover {

struct ReminderTimes {
  std::chrono::seconds firstDelay{};
  std::chrono::sys_seconds secondTarget{};  // local wall time, one day after now
  std::chrono::seconds secondDelay{};       // from now to the target: 24 hours
};

ReminderTimes reminderTimes(std::chrono::sys_seconds nowLocal, int minutesUntilFirst);

// "dt" + target as "YYYY-MM-DD HH:MM:SS" + "  ttim" + delay as "D.HH:MM:SS" (the day count and
// its dot left out under a day), e.g. "dt2026-12-25 15:00:00  ttim1.00:00:00".
std::string reminderLogLine(const ReminderTimes& times);

}  // namespace makeover
