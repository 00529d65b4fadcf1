#pragma once
// The statutory holidays and the make-up working days (weekend days worked in their place) of the
// minors' play calendar, as rows: one row per run of days within a month. A new year is its rows
// added to the table; a date no row names is an ordinary day.

#include <cstdint>

namespace Veyrun {

class FangChenMiCalendar {
 public:
  enum class DayKind : uint8_t { Ordinary, Holiday, MakeUpWorkday };

  struct Row {
    int16_t year;
    uint8_t month;
    uint8_t firstDay;
    uint8_t lastDay;  // the run's last day, in the same month
    DayKind kind;
  };

  static DayKind KindOf(int32_t year, int32_t month, int32_t day);
};

}  // namespace Veyrun
