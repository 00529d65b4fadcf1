/*
 * Keeps a count in step with a slider and two buttons; Slide, Add and Minus write it, and
 * SliderValue turns it back into a slider position.
 */
#include "features/economy/CountChooser.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/HotFix.h"

namespace Veyrun {

int32_t CountChooser::RoundHalfEven(float x) {
  VEYRUN_HOTFIX(&CountChooser::RoundHalfEven, x);
  // NaN has to leave here, since clamp would let it through to the integer cast.
  if (std::isnan(x)) return 0;
  const double v = x;
  double r = std::floor(v);
  const double rest = v - r;
  // 2.5 stays 2, 3.5 becomes 4, and -2.5 has floor -3, which is odd, so it becomes -2.
  if (rest > 0.5 || (rest == 0.5 && std::fmod(r, 2.0) != 0)) r += 1;
  constexpr double lo = std::numeric_limits<int32_t>::min();
  constexpr double hi = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::clamp(r, lo, hi));
}

void CountChooser::Slide(float value) {
  VEYRUN_HOTFIX(&CountChooser::Slide, this, value);
  const int32_t r = RoundHalfEven(value * static_cast<float>(maxNum));
  // With maximum 10 and step 3, a full slide gives 9; only Add reaches 10.
  count = singleAddNum == 0 ? 0 : r / singleAddNum * singleAddNum;
}

void CountChooser::Add() {
  VEYRUN_HOTFIX(&CountChooser::Add, this);
  // The sum is 64-bit so that it cannot overflow before the cap.
  const int64_t up = static_cast<int64_t>(count) + singleAddNum;
  count = static_cast<int32_t>(std::min<int64_t>(maxNum, up));
}

void CountChooser::Minus() {
  VEYRUN_HOTFIX(&CountChooser::Minus, this);
  const int64_t down = static_cast<int64_t>(count) - singleAddNum;
  count = down < 0 ? belowZero : static_cast<int32_t>(std::min<int64_t>(down, std::numeric_limits<int32_t>::max()));
}

float CountChooser::SliderValue() const {
  VEYRUN_HOTFIX(&CountChooser::SliderValue, this);
  if (maxNum < 1) return static_cast<float>(count);
  return static_cast<float>(count) / static_cast<float>(maxNum);
}

}  // namespace Veyrun
