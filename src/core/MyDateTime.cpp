/*
 * Converts a count of seconds into calendar fields with std::chrono. UpdateTime writes the fields
 * and dateTime together, so they agree after construction and after each update. SetDay and
 * SetHour then change a single field: dayOfWeek, which reads the fields, follows a new day, while
 * dateTime keeps the old one.
 */
#include "core/MyDateTime.h"

#include <string>

#include "base/HotFix.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

using namespace std::chrono;

// Both limits are inclusive and apply to the shifted count; 86399 reaches 23:59:59 of the last
// day.
constexpr int64_t kFirst = local_days{year{1} / January / 1}.time_since_epoch().count() * 86400;
constexpr int64_t kLast = local_days{year{9999} / December / 31}.time_since_epoch().count() * 86400 + 86399;

bool IsLeap(int32_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

}  // namespace

MyDateTime MyDateTime::ShownDateOfMs(int64_t epochMs) {
  int64_t seconds = epochMs / 1000;
  // Division truncates toward zero, so a negative remainder needs one more step down: -1500 ms
  // gives -1, then -2, while -2000 ms stays at -2.
  if (epochMs % 1000 < 0) --seconds;
  return MyDateTime(seconds, 8);
}

MyDateTime::MyDateTime(int64_t seconds, int32_t timeZone) : timeZone(timeZone) { UpdateTime(seconds); }

void MyDateTime::UpdateTime(int64_t seconds) {
  VEYRUN_HOTFIX(&MyDateTime::UpdateTime, this, seconds);
  int64_t shifted = 0;
  bool overflow = __builtin_add_overflow(seconds, static_cast<int64_t>(timeZone) * 3600, &shifted);
  if (overflow || shifted < kFirst || shifted > kLast) {
    Engine::Debug::LogError("MyDateTime: " + std::to_string(seconds) + " s at shift " + std::to_string(timeZone) +
                            " h is outside the years 1-9999; clamped");
    // After an overflow the shifted value has wrapped and says nothing, so the sign of the input
    // picks the end.
    bool low = overflow ? seconds < 0 : shifted < kFirst;
    shifted = low ? kFirst : kLast;
  }
  dateTime = local_seconds{std::chrono::seconds{shifted}};
  // floor goes to the earlier day even before 1970, which keeps the time of day non-negative: -1
  // at shift 0 is 1969-12-31 23:59:59.
  local_days day = floor<days>(dateTime);
  year_month_day ymd{day};
  hh_mm_ss hms{dateTime - day};
  _year = static_cast<int32_t>(ymd.year());
  _month = static_cast<int32_t>(static_cast<unsigned>(ymd.month()));
  _day = static_cast<int32_t>(static_cast<unsigned>(ymd.day()));
  _hour = static_cast<int32_t>(hms.hours().count());
  _minute = static_cast<int32_t>(hms.minutes().count());
  _seconds = static_cast<int32_t>(hms.seconds().count());
}

int32_t MyDateTime::dayOfWeek() const {
  VEYRUN_HOTFIX(&MyDateTime::dayOfWeek, this);
  int64_t y = _year;
  int64_t m = _month;
  int64_t d = _day;
  if (m == 1 || m == 2) {
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // at the end of the counted year.
    m += 12;
    y -= 1;
  }
  // Gives 0 for Monday. For 2024-01-01, d=1, m=13 and y=2023 make 1+26+8+2023+505-20+5 = 2548,
  // whose remainder by 7 is 0, so the result is 1.
  int64_t w = (d + 2 * m + 3 * (m + 1) / 5 + y + y / 4 - y / 100 + y / 400) % 7;
  return w < 0 ? 0 : static_cast<int32_t>(w) + 1;
}

int32_t MyDateTime::GetMonthDayByYear(int32_t year, int32_t month) {
  VEYRUN_HOTFIX(&MyDateTime::GetMonthDayByYear, year, month);
  static constexpr int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return kDays[month - 1] + (month == 2 && IsLeap(year) ? 1 : 0);
}

int32_t MyDateTime::GetDayByYear(int32_t year) const {
  VEYRUN_HOTFIX(&MyDateTime::GetDayByYear, this, year);
  return IsLeap(year) ? 366 : 365;
}

int32_t MyDateTime::Year() const {
  VEYRUN_HOTFIX(&MyDateTime::Year, this);
  return _year;
}

int32_t MyDateTime::Month() const {
  VEYRUN_HOTFIX(&MyDateTime::Month, this);
  return _month;
}

int32_t MyDateTime::Day() const {
  VEYRUN_HOTFIX(&MyDateTime::Day, this);
  return _day;
}

void MyDateTime::SetDay(int32_t day) {
  VEYRUN_HOTFIX(&MyDateTime::SetDay, this, day);
  _day = day;
}

int32_t MyDateTime::Hour() const {
  VEYRUN_HOTFIX(&MyDateTime::Hour, this);
  return _hour;
}

void MyDateTime::SetHour(int32_t hour) {
  VEYRUN_HOTFIX(&MyDateTime::SetHour, this, hour);
  _hour = hour;
}

}  // namespace Veyrun
