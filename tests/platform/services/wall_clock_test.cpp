/*
 * Pits two wall clocks against known times: one set from text and moved by hand, the other reading
 * the machine's time in the local zone. Results of the fixed clock are compared with values built
 * by `at` from calendar numbers, so its parser is not checked against itself. The system clock
 * cannot be pinned, so its reading is bracketed between two UTC readings while `ScopedTimeZone`
 * holds a chosen zone in force.
 */
#include "platform/services/wall_clock.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

using namespace std::chrono;

sys_seconds at(int y, unsigned m, unsigned d, int hh, int mm, int ss) {
  return sys_days{year{y} / month{m} / day{d}} + hours{hh} + minutes{mm} + seconds{ss};
}

TEST(FixedWallClockTest, ParsesWellFormedDatesAndTimes) {
  struct Case {
    const char* text;
    sys_seconds expected;
  };
  for (const Case& c : {Case{"2024-03-15T15:00:00", at(2024, 3, 15, 15, 0, 0)},
                        Case{"1970-01-01T00:00:00", sys_seconds{}},
                        Case{"2024-02-29T23:59:59", at(2024, 2, 29, 23, 59, 59)},
                        Case{"2000-02-29T12:34:56", at(2000, 2, 29, 12, 34, 56)},
                        Case{"9999-12-31T23:59:59", at(9999, 12, 31, 23, 59, 59)}}) {
    SCOPED_TRACE(c.text);
    engine::FixedWallClock clock;
    EXPECT_TRUE(clock.set(c.text));
    EXPECT_EQ(clock.nowLocal(), c.expected);
  }
}

TEST(FixedWallClockTest, RejectsMalformedTextAndKeepsItsTime) {
  // Several of these have the full nineteen characters, such as the last with its leading space,
  // so a length check alone would not do. 1900 divides by 100 but not by 400, so it has no 29
  // February, unlike 2000 above.
  for (const char* text :
       {"", "2024-03-15", "2024-03-15 15:00:00", "2024-03-15T15:00", "2024-03-15T15:00:00Z",
        "2024-03-15T15:00:0x", "+024-03-15T15:00:00", "2024/03/15T15:00:00", "2024-13-01T00:00:00",
        "2024-00-10T00:00:00", "2024-04-31T00:00:00", "2023-02-29T00:00:00", "1900-02-29T00:00:00",
        "2024-01-00T00:00:00", "2024-01-01T24:00:00", "2024-01-01T00:60:00", "2024-01-01T00:00:60",
        " 2024-01-01T00:00:0"}) {
    SCOPED_TRACE(text);
    engine::FixedWallClock clock(at(2020, 6, 1, 8, 0, 0));
    EXPECT_FALSE(clock.set(text));
    EXPECT_EQ(clock.nowLocal(), at(2020, 6, 1, 8, 0, 0));
  }
}

TEST(FixedWallClockTest, AdvancesAcrossMidnightAndMonthEnds) {
  engine::FixedWallClock clock;
  ASSERT_TRUE(clock.set("2024-02-28T15:00:00"));
  // 15 + 33 = 48 hours after the midnight that began 28 February, which in a leap year is the
  // start of 1 March.
  clock.advance(hours{33});
  EXPECT_EQ(clock.nowLocal(), at(2024, 3, 1, 0, 0, 0));
  clock.advance(-seconds{1});
  EXPECT_EQ(clock.nowLocal(), at(2024, 2, 29, 23, 59, 59));
}

// Sets a fixed-offset zone that needs no zone database, and restores the old one after.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    // Copied before `setenv`, which may invalidate the pointer that `getenv` returned.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    // An unset TZ means the system's default zone and an empty one does not, so the two are
    // restored differently.
    if (old_) {
      setenv("TZ", old_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

TEST(SystemWallClockTest, ShiftsUtcByTheLocalOffset) {
  struct Case {
    const char* zone;  // POSIX offsets count west of UTC as positive
    seconds offset;
  };
  for (const Case& c : {Case{"UTC0", seconds{0}}, Case{"EAST-3", hours{3}},
                        Case{"WEST5:30", -(hours{5} + minutes{30})}}) {
    SCOPED_TRACE(c.zone);
    const ScopedTimeZone zone(c.zone);
    const engine::SystemWallClock clock;
    // A second may tick over during the call, hence a range rather than one value. With EAST-3,
    // 12:00 UTC must read as 15:00.
    const auto before = floor<seconds>(system_clock::now());
    const sys_seconds local = clock.nowLocal();
    const auto after = floor<seconds>(system_clock::now());
    EXPECT_GE(local, before + c.offset);
    EXPECT_LE(local, after + c.offset);
  }
}

}  // namespace
