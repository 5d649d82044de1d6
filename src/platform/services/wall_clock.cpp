/*
 * Converts between calendar text, date fields and the shifted sys_seconds that stand for local
 * time. Both clocks can build that value through dateOf() and at(): the system clock from the
 * fields localtime_r gives, the fixed one from digits it has checked. dateTimeText() goes the
 * other way, and its 'T' form is what FixedWallClock::set() reads.
 */
#include "platform/services/wall_clock.hpp"

#include <cstdio>
#include <ctime>
#include <optional>

namespace engine {

std::string dateTimeText(std::chrono::sys_seconds at, char separator) {
  using namespace std::chrono;
  // floor rounds towards the past, so the remainder is never negative: one second before 1970
  // gives 1969-12-31 and 23:59:59.
  const sys_days day = floor<days>(at);
  const year_month_day date{day};
  const hh_mm_ss time{at - day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u%c%02d:%02d:%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), separator,
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

namespace {

// The number written by `digits` decimal digits at `at`, or nothing if one is not a digit.
std::optional<int> digitsAt(std::string_view text, std::size_t at, std::size_t digits) {
  // The caller must make sure that `text` reaches to `at + digits`; set() checks the length first.
  // "07" gives 0, then 0 * 10 + 7 = 7.
  int value = 0;
  for (std::size_t i = at; i < at + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

std::chrono::year_month_day dateOf(int year, int month, int day) {
  return {std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
          std::chrono::day{static_cast<unsigned>(day)}};
}

std::chrono::sys_seconds at(std::chrono::year_month_day date, int hour, int minute, int second) {
  using namespace std::chrono;
  // Plain addition, so a field past its range carries over: a leap second's 60 becomes second 0 of
  // the next minute.
  return sys_days{date} + hours{hour} + minutes{minute} + seconds{second};
}

}  // namespace

std::chrono::sys_seconds SystemWallClock::nowLocal() const {
  using namespace std::chrono;
  const auto utc = floor<seconds>(system_clock::now());
  const std::time_t t = system_clock::to_time_t(utc);
  std::tm local{};
  // Without a local time the UTC time is given unshifted.
  if (localtime_r(&t, &local) == nullptr) return utc;
  return at(dateOf(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday), local.tm_hour,
            local.tm_min, local.tm_sec);
}

bool FixedWallClock::set(std::string_view text) {
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':') {
    return false;
  }
  const auto year = digitsAt(text, 0, 4);
  const auto month = digitsAt(text, 5, 2);
  const auto day = digitsAt(text, 8, 2);
  const auto hour = digitsAt(text, 11, 2);
  const auto minute = digitsAt(text, 14, 2);
  const auto second = digitsAt(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return false;
  const std::chrono::year_month_day date = dateOf(*year, *month, *day);
  // ok() knows month lengths and leap years: 2023-02-29 is refused, 2024-02-29 is taken. Hour 24
  // must be refused here, as at() would carry it into the next day.
  if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) return false;
  now_ = at(date, *hour, *minute, *second);
  return true;
}

}  // namespace engine
