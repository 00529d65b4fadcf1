/*
 * Reads the server clock through DataPool, counts calendar dates as days with CivilDay, and turns
 * such a day plus a UTC+8 clock time into epoch milliseconds with AtUtc8, by arithmetic that uses
 * no device zone.
 */
#include "models/competitive/CompetitiveCalendar.h"

#include <chrono>
#include <string>

#include "core/DataPool.h"
#include "core/MyDateTime.h"
#include "platform/engine/Debug.h"

namespace Veyrun::Models {

using namespace std::chrono;

std::shared_ptr<MyDateTime> ServerDate(std::string_view who) {
  if (!DataPool::instance) {
    Engine::Debug::LogError(std::string(who) + ": no state root; no server date");
    return nullptr;
  }
  return DataPool::instance->GetNowDate();
}

int64_t ServerTimeMs(std::string_view who) {
  if (!DataPool::instance) {
    Engine::Debug::LogError(std::string(who) + ": no state root; server time taken as 0");
    return 0;
  }
  return DataPool::instance->GetServerTime();
}

// The month must be 1 to 12, while the day may overflow: 2024-02-30 gives 19754 + 30 - 1 = 19783,
// the number of 2024-03-01.
int64_t CivilDay(int32_t y, int32_t m, int32_t d) {
  // Day 1 of the month plus the rest, so a day past the month's end rolls on.
  const local_days first{year{y} / month{static_cast<unsigned>(m)} / 1};
  return first.time_since_epoch().count() + d - 1;
}

int64_t CivilDay(const MyDateTime& date) { return CivilDay(date._year, date._month, date._day); }

// UTC+8 midnight comes 8 hours before UTC midnight, hence the subtraction: day 1 at 00:00 gives
// (86400 - 28800) * 1000 = 57600000.
int64_t AtUtc8(int64_t civilDay, int32_t hour, int32_t minute) {
  return (civilDay * 86400 + static_cast<int64_t>(hour) * 3600 + static_cast<int64_t>(minute) * 60 - 8 * 3600) * 1000;
}

}  // namespace Veyrun::Models
