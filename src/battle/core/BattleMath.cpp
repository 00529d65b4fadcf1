/*
 * Defines the out-of-line number rules: the rounding functions first round with nearbyint, then
 * pass through the same saturating cast as the plain conversions.
 */
#include "battle/core/BattleMath.h"

#include <cmath>
#include <limits>

namespace Veyrun::BattleMath {
namespace {

template <class Int>
Int Saturating(double value) noexcept {
  if (std::isnan(value)) return 0;
  // Both limits as doubles: the upper one is 2^(bits-1), exactly representable, and excluded.
  constexpr double lower = static_cast<double>(std::numeric_limits<Int>::min());
  constexpr double upper = -lower;
  // The limits are tested before the cast because casting an out-of-range double is undefined in
  // C++.
  if (value <= lower) return std::numeric_limits<Int>::min();
  if (value >= upper) return std::numeric_limits<Int>::max();
  return static_cast<Int>(value);
}

}  // namespace

int32_t ToInt32(double value) noexcept { return Saturating<int32_t>(value); }
int64_t ToInt64(double value) noexcept { return Saturating<int64_t>(value); }

int32_t Round32(double value) noexcept { return ToInt32(std::nearbyint(value)); }
int64_t Round64(double value) noexcept { return ToInt64(std::nearbyint(value)); }
// 1.996 becomes 199.6, rounds to 200 and gives 2; 1.99 becomes 199, and the integer division gives
// 1.
int32_t RoundedPercent(double value) noexcept { return Round32(value * 100) / 100; }

double ProductPlus(double a, double b, double c) noexcept { return a * b + c; }
float ProductPlus(float a, float b, float c) noexcept { return a * b + c; }

}  // namespace Veyrun::BattleMath
