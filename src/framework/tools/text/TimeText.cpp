/*
 * Turns a count of seconds into clock text by integer division, choosing the leading part by size.
 */
#include "framework/tools/text/TimeText.h"

namespace Veyrun {
namespace {

std::string Part(int64_t value) { return (value >= 10 ? ":" : ":0") + std::to_string(value); }

}  // namespace

std::string RemainingTimeText(int64_t seconds, bool dropHoursBelowOneHour) {
  int64_t minutes = seconds / 60 % 60;
  int64_t secs = seconds % 60;
  std::string tail = Part(minutes) + Part(secs);
  // The minutes lead here without padding, so 65 gives "1:05".
  if (dropHoursBelowOneHour && seconds < 3600) return std::to_string(minutes) + Part(secs);
  if (seconds < 36000) return "0" + std::to_string(seconds / 3600) + tail;
  if (seconds < 86400) return std::to_string(seconds / 3600) + tail;
  // The hours are not padded here: 90061 gives "1天1:01:01".
  return std::to_string(seconds / 86400) + "天" + std::to_string(seconds / 3600 % 24) + tail;
}

}  // namespace Veyrun
