#pragma once
// The count of a purchase or use dialog, picked with a slider and plus and minus buttons: the
// slider value times the maximum, rounded to the nearest whole number with halves to the even
// one, then cut down to a multiple of the step; plus moves up one step, at most to the maximum;
// minus moves down one step, and a result below 0 becomes `belowZero` (0 where the count may not
// go negative; the discount packs' dialog says 1, so from 0 it comes back to 1). After a button
// the slider shows count / maximum, or the count itself while the maximum is below 1.

#include <cstdint>

namespace Veyrun {

class CountChooser {
 public:
  int32_t count = 0;
  int32_t maxNum = 1;
  int32_t singleAddNum = 1;  // the step
  int32_t belowZero = 0;

  // The slider moved to `value`: the count follows; the slider itself is not moved.
  void Slide(float value);
  void Add();
  void Minus();
  // Where the slider stands for the count.
  float SliderValue() const;

  // `x` rounded to the nearest whole number, halves to the even neighbour; saturated at the
  // ends of int32_t, NaN gives 0.
  static int32_t RoundHalfEven(float x);
};

}  // namespace Veyrun
