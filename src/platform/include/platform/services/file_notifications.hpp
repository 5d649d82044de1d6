#pragma once
// Reminders on a desktop, which has no system scheduler that outlives the game: the pending
// reminders are kept in a JSON file in the data folder, each with the local time it falls due.
// The file is read once, at construction, and replaced whole on every change by an atomic
// replace, so a crash mid-write leaves the previous file whole. A missing file holds no
// reminder; an unreadable or corrupt one is logged and counts as none, and a reminder that
// fails the checks of schedule() is logged and dropped while the others are kept. Before the
// first write replaces a file that was not read whole, that file is kept as `<file>.bad.<n>`.
// Each scheduled reminder is logged. Nothing here throws.
//
// File format: {"reminders": [{"title", "text", "delaySeconds", "due": "YYYY-MM-DDTHH:MM:SS"
// (local time), "tint": [r, g, b, a], "smallIcon"}, ...]}, in the order scheduled.

#include <chrono>
#include <filesystem>
#include <vector>

#include "platform/log.hpp"
#include "platform/services/notifications.hpp"
#include "platform/services/wall_clock.hpp"

namespace engine {

class FileNotifications final : public Notifications {
 public:
  static constexpr const char* kFileName = "reminders.json";
  // Delays beyond this are refused: no reminder is meant for so far ahead.
  static constexpr double kLongestDelaySeconds = 366.0 * 24 * 60 * 60;

  struct Reminder {
    Notification notification;
    std::chrono::sys_seconds due;  // local wall time
    friend bool operator==(const Reminder&, const Reminder&) = default;
  };

  // `clock` must outlive this object.
  FileNotifications(Log& log, const WallClock& clock, std::filesystem::path file);

  void cancelAll() override;
  // Refuses, with a log line, a delay that is not a number, is negative or lies beyond
  // kLongestDelaySeconds, and a tint that is not a number.
  void schedule(const Notification& notification) override;

  const std::vector<Reminder>& pending() const { return pending_; }

 private:
  void load();
  void save();

  Log& log_;
  const WallClock& clock_;
  std::filesystem::path file_;
  std::vector<Reminder> pending_;
  bool setAsideBeforeSave_ = false;  // the file on disk holds more than was read
};

}  // namespace engine
