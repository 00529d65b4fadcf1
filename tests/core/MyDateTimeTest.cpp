/*
 * Checks how seconds since 1970 plus a shift in hours become calendar fields, and how those fields
 * behave when they are written, refreshed or out of range. The fields and the stored time are
 * separate state: construction and UpdateTime set both, whereas the day and hour setters touch
 * only the fields. The last test covers the one date object that the data pool hands to its
 * callers and updates in place.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>

#include "core/DataPool.h"
#include "core/MyDateTime.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/Player.h"
#include "support/EntryFixture.h"

namespace Veyrun {
namespace {

// Lets a test compare all six fields at once; the defaulted operator compares them member by
// member.
struct Fields {
  int32_t year, month, day, hour, minute, second;
  friend bool operator==(const Fields&, const Fields&) = default;
};

Fields Of(const MyDateTime& d) { return {d._year, d._month, d._day, d._hour, d._minute, d._seconds}; }

// Weekdays run from 1 for Monday to 7 for Sunday. With a shift of 8 hours the day changes at 57600
// seconds, since 57600 + 28800 = 86400; one second earlier is still 23:59:59. Negative seconds
// must count back into 1969.
TEST(MyDateTimeTest, SecondsAndShiftGiveTheCalendarFields) {
  struct Case {
    int64_t seconds;
    int32_t zone;
    Fields fields;
    int32_t weekday;
  } cases[] = {
      {0, 8, {1970, 1, 1, 8, 0, 0}, 4},
      {86399, 0, {1970, 1, 1, 23, 59, 59}, 4},
      {86400, 0, {1970, 1, 2, 0, 0, 0}, 5},
      {57599, 8, {1970, 1, 1, 23, 59, 59}, 4},
      {57600, 8, {1970, 1, 2, 0, 0, 0}, 5},
      {-1, 0, {1969, 12, 31, 23, 59, 59}, 3},
      {951782400, 0, {2000, 2, 29, 0, 0, 0}, 2},
      {1704038400, 8, {2024, 1, 1, 0, 0, 0}, 1},
      {1703952000, 8, {2023, 12, 31, 0, 0, 0}, 7},
  };
  for (const Case& c : cases) {
    MyDateTime d(c.seconds, c.zone);
    EXPECT_EQ(Of(d), c.fields) << c.seconds << " at " << c.zone;
    EXPECT_EQ(d.dayOfWeek(), c.weekday) << c.seconds;
    // The stored time already includes the shift: 0 seconds at +8 is kept as 28800.
    EXPECT_EQ(d.dateTime.time_since_epoch().count(), c.seconds + c.zone * 3600);
  }
}

TEST(MyDateTimeTest, UpdateTimeKeepsTheShift) {
  MyDateTime d(0, 8);
  // 1970 has 365 days, so this lands on New Year 1971, still at 08:00 because the shift of 8 is
  // applied again.
  d.UpdateTime(86400 * 365);
  EXPECT_EQ(Of(d), (Fields{1971, 1, 1, 8, 0, 0}));
  EXPECT_EQ(d.timeZone, 8);
}

TEST(MyDateTimeTest, DayAndHourWritesChangeOnlyThatField) {
  MyDateTime d(0, 0);
  d.SetDay(3);
  d.SetHour(5);
  EXPECT_EQ(Of(d), (Fields{1970, 1, 3, 5, 0, 0}));
  EXPECT_EQ(d.dateTime.time_since_epoch().count(), 0);
  // The weekday follows the fields, not the stored time.
  EXPECT_EQ(d.dayOfWeek(), 6);
  // A day far below any month gives a negative remainder, answered with 0.
  d.SetDay(-3000);
  EXPECT_EQ(d.dayOfWeek(), 0);
}

// Covers the century rule: 1900 is no leap year, 2000 is one. A month outside 1-12 has 0 days.
TEST(MyDateTimeTest, DaysOfMonthAndYear) {
  struct Case {
    int32_t year, month, days;
  } cases[] = {{1900, 2, 28}, {2000, 2, 29}, {2024, 2, 29}, {2023, 2, 28},
               {2024, 13, 0}, {2024, 0, 0},  {2024, 4, 30}, {2024, 12, 31}};
  for (const Case& c : cases)
    EXPECT_EQ(MyDateTime::GetMonthDayByYear(c.year, c.month), c.days) << c.year << "-" << c.month;
  MyDateTime d(0, 0);
  EXPECT_EQ(d.GetDayByYear(1900), 365);
  EXPECT_EQ(d.GetDayByYear(2000), 366);
  EXPECT_EQ(d.GetDayByYear(2023), 365);
}

TEST(MyDateTimeTest, SecondsOutsideTheYearsOneToNineThousandNineHundredNinetyNineAreClampedAndLogged) {
  Engine::LogRecorder log;
  // Adding the shift to the largest int64 would overflow, so the range has to be checked before
  // the sum is formed. The limits apply to the shifted time: the low end reads 00:00:00, not
  // 08:00:00.
  MyDateTime high(std::numeric_limits<int64_t>::max(), 8);
  EXPECT_EQ(Of(high), (Fields{9999, 12, 31, 23, 59, 59}));
  MyDateTime low(std::numeric_limits<int64_t>::min(), 8);
  EXPECT_EQ(Of(low), (Fields{1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(low.dayOfWeek(), 1);
  EXPECT_EQ(log.Count("outside the years 1-9999; clamped"), 2u);
  // The last second itself is fine.
  log.Clear();
  // 253402300799 is the last second of 9999 in UTC. Taking off the 8 hours first makes the shifted
  // time end exactly there.
  MyDateTime last(253402300799 - 8 * 3600, 8);
  EXPECT_EQ(Of(last), (Fields{9999, 12, 31, 23, 59, 59}));
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 0u);
}

class NowDateTest : public Testing::EntryTest {};

TEST_F(NowDateTest, EveryCallerGetsTheSameObjectRefreshedByEachCall) {
  Boot();
  DataPool* pool = main->dataPool.get();
  // Server time is in milliseconds; the 999 are dropped, not rounded up to second 21.
  pool->SetServerTime(1'700'000'000'999);
  std::shared_ptr<MyDateTime> first = pool->GetNowDate();
  // 2023-11-14 22:13:20 UTC is 06:13:20 the next day at UTC+8.
  EXPECT_EQ(Of(*first), (Fields{2023, 11, 15, 6, 13, 20}));
  EXPECT_EQ(first->timeZone, 8);
  pool->SetServerTime(1'700'000'000'000 + 3'600'000);
  std::shared_ptr<MyDateTime> second = pool->GetNowDate();
  EXPECT_EQ(first, second);
  // The pointer from the first call shows the new hour, so a caller that wants to keep a moment
  // must copy the fields.
  EXPECT_EQ(first->_hour, 7);
  EXPECT_EQ(pool->nowDateTime, first);
}

}  // namespace
}  // namespace Veyrun
