/*
 * Pins the arithmetic the battle relies on at the edges where plain C++ is undefined or may differ
 * between machines: conversions out of range, fused multiply-adds, division by zero and overflow.
 * Each function is called on its own with fixed numbers, with no battle behind it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "battle/core/BattleMath.h"

namespace Veyrun {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();

TEST(BattleMathTest, ConversionsTruncateTowardZeroAndSaturate) {
  // Both widths are checked on the same input. The fraction goes before the range matters:
  // 2147483647.9 becomes 2147483647 and still fits, while 2147483648.0 saturates in 32 bits and is
  // exact in 64.
  struct Case {
    double value;
    int32_t as32;
    int64_t as64;
  } cases[] = {
      {2.9, 2, 2},
      {-2.9, -2, -2},
      {0.5, 0, 0},
      {-0.5, 0, 0},
      {-0.0, 0, 0},
      {kNaN, 0, 0},
      {-kNaN, 0, 0},
      {kInf, kMax32, kMax64},
      {-kInf, kMin32, kMin64},
      {2147483647.9, kMax32, 2147483647},
      {2147483648.0, kMax32, 2147483648LL},
      {-2147483648.9, kMin32, -2147483648LL},
      {-2147483649.0, kMin32, -2147483649LL},
      {5e9, kMax32, 5000000000LL},
      {-5e9, kMin32, -5000000000LL},
      {9007199254740993.0, kMax32, 9007199254740992LL},        // the double nearest is 2^53
      {9223372036854774784.0, kMax32, 9223372036854774784LL},  // the largest double below 2^63
      {9223372036854775808.0, kMax32, kMax64},                 // 2^63
      {-9223372036854775808.0, kMin32, kMin64},                // -2^63 itself is in range
      {1e300, kMax32, kMax64},
      {-1e300, kMin32, kMin64},
  };
  for (const Case& c : cases) {
    // Through volatile, so nothing is folded at compile time.
    volatile double value = c.value;
    EXPECT_EQ(BattleMath::ToInt32(value), c.as32) << c.value;
    EXPECT_EQ(BattleMath::ToInt64(value), c.as64) << c.value;
  }
}

TEST(BattleMathTest, ProductAndSumRoundSeparately) {
  // a × b = 1 + 2^-26 + 2^-54: rounding the product drops 2^-54, and the sum is then exactly 0.
  // A fused multiply-add rounds once and keeps 2^-54.
  volatile double a = 1 + std::ldexp(1.0, -27);
  volatile double b = a;
  // Exactly minus the rounded product, so with two roundings nothing is left. The volatile
  // variables keep the compiler from working out the result in advance.
  volatile double c = -(1 + std::ldexp(1.0, -26));
  const double result = BattleMath::ProductPlus(a, b, c);
  EXPECT_EQ(result, 0.0) << "got " << result << "; a fused multiply-add gives " << std::ldexp(1.0, -54);
  // The same in single precision: a × b = 1 + 2^-11 + 2^-24.
  volatile float fa = 1 + std::ldexp(1.0f, -12);
  volatile float fb = fa;
  volatile float fc = -(1 + std::ldexp(1.0f, -11));
  const float single = BattleMath::ProductPlus(fa, fb, fc);
  EXPECT_EQ(single, 0.0f) << "got " << single << "; a fused multiply-add gives " << std::ldexp(1.0f, -24);
}

TEST(BattleMathTest, DivisionsTruncateAndZeroDivisorsGiveZero) {
  EXPECT_EQ(BattleMath::Div(int64_t{-7}, int64_t{2}), -3);
  EXPECT_EQ(BattleMath::Div(int64_t{7}, int64_t{0}), 0);
  // The true quotient, 2^63, does not fit, and the plain C++ division is undefined; the function
  // must give the dividend back.
  EXPECT_EQ(BattleMath::Div(kMin64, int64_t{-1}), kMin64);
  EXPECT_EQ(BattleMath::Div(kMin32, -1), kMin32);
  EXPECT_EQ(BattleMath::Div(9, 0), 0);
  // A percent chain step: a wrapping product, then the division.
  EXPECT_EQ(BattleMath::Percent(666, 150), 999);
  EXPECT_EQ(BattleMath::Percent(-101, 50), -50);
  // The product is 100 × 2^63 - 100, which wraps to -100, so both sides come to -1.
  EXPECT_EQ(BattleMath::Percent(kMax64, 100), BattleMath::WrapMul(kMax64, int64_t{100}) / 100);
}

TEST(BattleMathTest, RoundingIsHalfToEvenThenTheConversion) {
  struct Case {
    double value;
    int32_t round;
    int32_t percent;
  };
  // The percent column multiplies by 100, rounds, then divides as an integer: 150.996 gives 15100
  // and 151, 150.994 gives 15099 and 150. So 3.5 rounds to 4 but gives 350 / 100 = 3. For 1e300
  // the rounding saturates before the division.
  const Case cases[] = {
      {2.5, 2, 2},   {3.5, 4, 3},         {-2.5, -2, -2},
      {1.005, 1, 1}, {150.996, 151, 151}, {150.994, 151, 150},
      {0.125, 0, 0}, {kNaN, 0, 0},        {1e300, kMax32, kMax32 / 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(BattleMath::Round32(c.value), c.round);
    EXPECT_EQ(BattleMath::RoundedPercent(c.value), c.percent);
  }
  // Ties go to the even neighbour: up to 234568 here, down to 234566 in the next line.
  EXPECT_EQ(BattleMath::Round64(234567.5), 234568);
  EXPECT_EQ(BattleMath::Round64(234566.5), 234566);
}

}  // namespace
}  // namespace Veyrun
