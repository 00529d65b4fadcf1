#pragma once
// The device's calendar clock: epoch milliseconds and the local zone's offset from UTC.
// The system clock by default; tests and hosts can fix it.

#include <cstdint>

namespace Veyrun::Engine {

class WallClock {
 public:
  static int64_t NowUnixMs();
  static int32_t UtcOffsetSeconds();

  // Fixes the clock; it then advances only through Advance.
  static void SetFixed(int64_t unixMs, int32_t utcOffsetSeconds);
  static void Advance(int64_t ms);
  static void UseSystem();
};

}  // namespace Veyrun::Engine
