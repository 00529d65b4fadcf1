#pragma once
// The remaining-time layout that Tools.GetTimeString and the TimeWarch label share: hours (with
// a leading "0" below ten hours), minutes and seconds, ":0" before a part under 10, and days
// with "天" from one day on. Below one hour Tools.GetTimeString drops the hours.

#include <cstdint>
#include <string>

namespace Veyrun {

std::string RemainingTimeText(int64_t seconds, bool dropHoursBelowOneHour);

}  // namespace Veyrun
