// The count chooser of the item-use and discount-pack dialogs: the slider's rounding (halves to
// the even neighbour) and cut to the step, the buttons within their bounds, and where the slider
// stands after a button.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/economy/CountChooser.h"

namespace Veyrun {
namespace {

// Drives a CountChooser directly, with no dialog around it. A table of cases replays slider moves
// and button presses on a copy of a starting chooser and compares the count after each operation.
// Two further tables check the reverse direction, from count to slider position, and the rounding
// function alone. Cases share no state, so a row can be added or removed without touching the
// others.
enum class Op { Slide, Add, Minus };

struct Case {
  const char* name;
  CountChooser start;
  std::vector<Op> ops;
  float slider = 0;             // the value of every Slide
  std::vector<int32_t> counts;  // after each operation
};

// Item use floors minus at 0; the discount-pack dialog turns a result below 0 into 1.
constexpr int32_t kItemUse = 0;
constexpr int32_t kDiscount = 1;

// Named initializers keep the four integers from being swapped inside; callers still pass them by
// position as count, maximum, step, then the value for a result below zero.
CountChooser Chooser(int32_t count, int32_t maxNum, int32_t step, int32_t belowZero) {
  return {.count = count, .maxNum = maxNum, .singleAddNum = step, .belowZero = belowZero};
}

// A slide takes slider times maximum, rounds it, then cuts down to a multiple of the step: 0.7 of
// 20 is 14, cut to 10 in tens. Rounding comes first, so 0.35 of 10 is 3.5, rounds to 4 and keeps a
// whole batch of 4, where cutting first would give 0.
TEST(CountChooserTest, FollowsTheSliderAndTheButtons) {
  const Case cases[] = {
      {"7 owned at 0.5: 3.5 rounds up to the even 4", Chooser(7, 7, 1, kItemUse), {Op::Slide}, 0.5f, {4}},
      {"7 owned at 0.3: 2.1 gives 2", Chooser(7, 7, 1, kItemUse), {Op::Slide}, 0.3f, {2}},
      {"5 at 0.5: 2.5 rounds down to the even 2", Chooser(5, 5, 1, kItemUse), {Op::Slide}, 0.5f, {2}},
      {"3 at 0.5: 1.5 rounds up to the even 2", Chooser(1, 3, 1, kDiscount), {Op::Slide}, 0.5f, {2}},
      {"the right end gives the maximum", Chooser(0, 9, 1, kItemUse), {Op::Slide}, 1.0f, {9}},
      {"batches of 10 from 20: 14 is cut to 10", Chooser(20, 20, 10, kItemUse), {Op::Slide}, 0.7f, {10}},
      {"batches of 4 up to 6 at 0.75: 4.5 rounds to the even 4", Chooser(0, 6, 4, kItemUse), {Op::Slide}, 0.75f, {4}},
      {"batches of 4 up to 10 at 0.35: 3.5 rounds to 4", Chooser(0, 10, 4, kItemUse), {Op::Slide}, 0.35f, {4}},
      {"a step of 0 gives 0", Chooser(5, 20, 0, kItemUse), {Op::Slide}, 0.5f, {0}},
      {"25 keys in tens: plus stays at 20, minus to 10, then 0 and 0",
       Chooser(20, 20, 10, kItemUse),
       {Op::Add, Op::Minus, Op::Minus, Op::Minus},
       0,
       {20, 10, 0, 0}},
      {"discount: plus stops at the limit", Chooser(1, 3, 1, kDiscount), {Op::Add, Op::Add, Op::Add}, 0, {2, 3, 3}},
      {"discount: minus from 1 gives 0, from 0 back to 1",
       Chooser(1, 3, 1, kDiscount),
       {Op::Minus, Op::Minus},
       0,
       {0, 1}},
      {"plus with no maximum left drops to it", Chooser(1, 0, 1, kDiscount), {Op::Add}, 0, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CountChooser chooser = c.start;
    std::vector<int32_t> counts;
    // The same chooser runs through the whole list, so each count builds on the one before. In
    // tens from 20, plus would reach 30 and is held at 20, then minus gives 10, 0, and 0 again
    // instead of -10.
    for (Op op : c.ops) {
      if (op == Op::Slide) chooser.Slide(c.slider);
      if (op == Op::Add) chooser.Add();
      if (op == Op::Minus) chooser.Minus();
      counts.push_back(chooser.count);
    }
    EXPECT_EQ(counts, c.counts);
  }
}

// With a maximum of 1 or more the position is count over maximum, so 2 of 4 is 0.5. Below that the
// count itself is returned, which avoids dividing by zero: 1 of 0 gives 1, and 2 of -1 gives 2.
TEST(CountChooserTest, TheSliderShowsCountOverMaximumOrTheCountItselfBelowAMaximumOfOne) {
  const struct {
    int32_t count, maxNum;
    float slider;
  } cases[] = {{2, 4, 0.5f}, {3, 3, 1.0f}, {0, 3, 0.0f}, {1, 0, 1.0f}, {0, 0, 0.0f}, {2, -1, 2.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " of " + std::to_string(c.maxNum));
    EXPECT_FLOAT_EQ(Chooser(c.count, c.maxNum, 1, kDiscount).SliderValue(), c.slider);
  }
}

// The last three rows matter because converting a float outside the int32 range, or NaN, straight
// to an integer is undefined in C++. 1e10 must end at the largest int32, -1e10 at the smallest,
// and NaN at 0.
TEST(CountChooserTest, RoundsHalvesToTheEvenNeighbourAndSaturates) {
  const struct {
    float x;
    int32_t rounded;
  } cases[] = {{0.5f, 0},
               {1.5f, 2},
               {2.5f, 2},
               {3.5f, 4},
               {2.49f, 2},
               {2.51f, 3},
               {-0.5f, 0},
               {-1.5f, -2},
               {-2.6f, -3},
               {1e10f, std::numeric_limits<int32_t>::max()},
               {-1e10f, std::numeric_limits<int32_t>::min()},
               {std::nanf(""), 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(CountChooser::RoundHalfEven(c.x), c.rounded);
  }
}

}  // namespace
}  // namespace Veyrun
