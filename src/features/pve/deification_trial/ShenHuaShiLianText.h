#pragma once
// The wording the deification trial's screens share: the opening countdown of a closed type
// and the attempts left against the daily limit.

#include <cstdint>
#include <string>

namespace Veyrun {

class ShenHuaShiLianText {
 public:
  // Seconds left until a type opens: within a day "HH小时MM分后开启" (minutes rounded up, in
  // single precision), else "DD天HH小时后开启". Past targets give negative numbers.
  static std::string CountdownText(int32_t secondsLeft);
  // The countdown to `targetTime` (epoch seconds) against the server clock.
  static std::string GetTargetTimeString(int32_t targetTime);
  // The server clock in whole seconds, as a 32-bit value.
  static int32_t NowSeconds();
  // remaining "/" limit, remaining = limit − used, not clamped.
  static std::string AttemptsText(int32_t used, int32_t limit);
};

}  // namespace Veyrun
