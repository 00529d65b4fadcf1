#include "models/exploration/TrialDays.h"

#include <chrono>

#include "core/DataPool.h"
#include "core/MyDateTime.h"

namespace Veyrun::TrialDays {

int32_t TargetTime(int32_t openType, int32_t type) {
  int64_t days = static_cast<int64_t>(type) - openType;
  if (days < 0) days += 4;
  if (days == 0) return 0;
  DataPool* pool = DataPool::instance;
  const int64_t seconds = pool ? pool->GetServerTime() / 1000 : 0;
  const MyDateTime date(seconds, 8);
  // Midnight of the shifted date, `days` later, read back as a UTC+8 clock time.
  const auto midnight = std::chrono::floor<std::chrono::days>(date.dateTime) + std::chrono::days(days);
  const int64_t local = midnight.time_since_epoch().count() * 86400;
  return static_cast<int32_t>(local - int64_t{8} * 3600);
}

}  // namespace Veyrun::TrialDays
