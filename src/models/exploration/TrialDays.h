#pragma once
// When a trial type opens next: the four types rotate, one a day, from the type open today.

#include <cstdint>

namespace Veyrun::TrialDays {

// Unix seconds of 00:00 (UTC+8) of the day `type` opens, counted from the server date; 0 when it
// is open today. `openType` is today's type.
int32_t TargetTime(int32_t openType, int32_t type);

}  // namespace Veyrun::TrialDays
