#pragma once
// The local date and time of day. Local time is given as a sys_seconds value shifted by the
// local offset from UTC, so calendar arithmetic on it (midnight, days ahead) reads as local
// wall time without time-zone rules.

#include <chrono>
#include <string>
#include <string_view>

namespace engine {

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual std::chrono::sys_seconds nowLocal() const = 0;
};

// "YYYY-MM-DD" + separator + "HH:MM:SS" for a local time (the wall clock's own form with 'T').
std::string dateTimeText(std::chrono::sys_seconds at, char separator = 'T');

// The device's clock and time zone.
class SystemWallClock final : public WallClock {
 public:
  std::chrono::sys_seconds nowLocal() const override;
};

// A clock that shows what it is told, for tests and headless runs.
class FixedWallClock final : public WallClock {
 public:
  explicit FixedWallClock(std::chrono::sys_seconds now = {}) : now_(now) {}

  std::chrono::sys_seconds nowLocal() const override { return now_; }
  void set(std::chrono::sys_seconds now) { now_ = now; }
  // Text of the form "YYYY-MM-DDTHH:MM:SS"; false, leaving the time as it was, when the text is
  // malformed or names no real date and time.
  bool set(std::string_view text);
  void advance(std::chrono::seconds by) { now_ += by; }

 private:
  std::chrono::sys_seconds now_;
};

}  // namespace engine
