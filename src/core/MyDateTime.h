#pragma once
// A count of seconds since 1970-01-01 00:00:00 as calendar fields, shifted by a fixed number of
// hours: 8 for every date the client shows (UTC+8 whatever the phone's zone), 0 to break a
// duration into days and hours. Plain proleptic Gregorian arithmetic; no daylight saving.
//
// Only years 1 to 9999 are represented: a count outside them is clamped to the nearest end,
// with a log line.

#include <chrono>
#include <cstdint>

namespace Veyrun {

class MyDateTime {
 public:
  MyDateTime(int64_t seconds, int32_t timeZone);
  // An epoch-milliseconds time as the client shows dates (UTC+8); milliseconds before 1970 round
  // down to their second.
  static MyDateTime ShownDateOfMs(int64_t epochMs);

  // Recomputes every field for a new count, keeping the shift.
  void UpdateTime(int64_t seconds);
  // 1 Monday … 7 Sunday, from the current year, month and day fields.
  int32_t dayOfWeek() const;
  // 0 for a month outside 1–12.
  static int32_t GetMonthDayByYear(int32_t year, int32_t month);
  int32_t GetDayByYear(int32_t year) const;

  int32_t Year() const;
  int32_t Month() const;
  // Writing changes only that field; nothing else is recomputed.
  int32_t Day() const;
  void SetDay(int32_t day);
  int32_t Hour() const;
  void SetHour(int32_t hour);

  int32_t _year = 1970;
  int32_t _month = 1;
  int32_t _day = 1;
  int32_t _hour = 0;
  int32_t _minute = 0;
  int32_t _seconds = 0;
  // The shift in hours.
  const int32_t timeZone;
  // The shifted time, for date arithmetic.
  std::chrono::local_seconds dateTime{};
};

}  // namespace Veyrun
