#pragma once
// Calendar points of the timed competitive modes: the server's current date at UTC+8 and the
// epoch time of a UTC+8 clock time on a given date, whatever the device's own zone.

#include <cstdint>
#include <memory>
#include <string_view>

namespace Veyrun {

class MyDateTime;

namespace Models {

// The server date now at UTC+8; null, logged under `who`, without a state root.
std::shared_ptr<MyDateTime> ServerDate(std::string_view who);
// The server clock in epoch milliseconds; 0, logged under `who`, without a state root.
int64_t ServerTimeMs(std::string_view who);
// Days since 1970-01-01 of a calendar date (the day may run past the month's end).
int64_t CivilDay(int32_t year, int32_t month, int32_t day);
// Days since 1970-01-01 of the date `date` shows.
int64_t CivilDay(const MyDateTime& date);
// Epoch milliseconds of hh:mm on that day read as a UTC+8 clock time.
int64_t AtUtc8(int64_t civilDay, int32_t hour, int32_t minute);

}  // namespace Models
}  // namespace Veyrun
