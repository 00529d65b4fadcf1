/*
 * Tells what kind of day a date is by scanning a fixed table of day runs. The first matching row
 * wins, so rows must not overlap.
 */
#include "account/enter/FangChenMiCalendar.h"

#include "base/HotFix.h"

namespace Veyrun {
namespace {

using Kind = FangChenMiCalendar::DayKind;

constexpr FangChenMiCalendar::Row kRows[] = {
    // 2024
    {2024, 1, 1, 1, Kind::Holiday},          {2024, 2, 4, 4, Kind::MakeUpWorkday},
    {2024, 2, 10, 17, Kind::Holiday},        {2024, 2, 18, 18, Kind::MakeUpWorkday},
    {2024, 4, 4, 6, Kind::Holiday},          {2024, 4, 7, 7, Kind::MakeUpWorkday},
    {2024, 4, 28, 28, Kind::MakeUpWorkday},  {2024, 5, 1, 5, Kind::Holiday},
    {2024, 5, 11, 11, Kind::MakeUpWorkday},  {2024, 6, 10, 10, Kind::Holiday},
    {2024, 9, 14, 14, Kind::MakeUpWorkday},  {2024, 9, 15, 17, Kind::Holiday},
    {2024, 9, 29, 29, Kind::MakeUpWorkday},  {2024, 10, 1, 7, Kind::Holiday},
    {2024, 10, 12, 12, Kind::MakeUpWorkday},
};

}  // namespace

FangChenMiCalendar::DayKind FangChenMiCalendar::KindOf(int32_t year, int32_t month, int32_t day) {
  VEYRUN_HOTFIX(&FangChenMiCalendar::KindOf, year, month, day);
  // Both ends of a run count: 17 February 2024 falls in the row 10 to 17 and is a Holiday, the
  // 18th is a MakeUpWorkday, and the 19th matches nothing and is Ordinary.
  for (const Row& row : kRows)
    if (row.year == year && row.month == month && day >= row.firstDay && day <= row.lastDay) return row.kind;
  return DayKind::Ordinary;
}

}  // namespace Veyrun
