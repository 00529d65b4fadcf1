/*
 * Checks the arctangent of DetMath in three ways: within one unit of the last place of the
 * standard library on random points, by value and sign at zeros and infinities, and bit for bit on
 * a few fixed inputs.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "battle/core/DetMath.h"

namespace Veyrun {
namespace {

// Distance in units of the last place between two finite doubles of one sign.
int64_t Ulps(double a, double b) {
  // Doubles of one sign order like their bit patterns, so neighbours differ by 1. Equal signs also
  // keep the subtraction from overflowing.
  int64_t ia = std::bit_cast<int64_t>(a), ib = std::bit_cast<int64_t>(b);
  return ia > ib ? ia - ib : ib - ia;
}

TEST(DetMathTest, Atan2StaysWithinOneUlpOfTheCorrectAngle) {
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> coordinate(-1000.0, 1000.0);
  std::uniform_int_distribution<int> exponent(-300, 300);
  for (int i = 0; i < 200000; ++i) {
    double y = coordinate(random), x = coordinate(random);
    // Every fourth point scales y by up to 2^300 either way, which pushes angles close to the
    // axes.
    if (i % 4 == 0) y = std::ldexp(y, exponent(random));
    double expected = std::atan2(y, x);
    ASSERT_LE(Ulps(DetMath::Atan2(y, x), expected), 1) << y << ", " << x;
  }
}

TEST(DetMathTest, SpecialCases) {
  const double pi = 3.141592653589793;
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double y, x, angle;
  } cases[] = {
      {0.0, 1.0, 0.0},    {-0.0, 1.0, -0.0},    {0.0, -1.0, pi},    {-0.0, -1.0, -pi},       {0.0, -0.0, pi},
      {1.0, 0.0, pi / 2}, {-1.0, 0.0, -pi / 2}, {1.0, 1.0, pi / 4}, {inf, inf, pi / 4},      {inf, -inf, 3 * pi / 4},
      {-3.0, inf, -0.0},  {2.0, -inf, pi},      {inf, 5.0, pi / 2}, {1e300, 1e-300, pi / 2}, {1e-300, -1e300, pi},
  };
  for (const Case& c : cases) {
    double angle = DetMath::Atan2(c.y, c.x);
    EXPECT_EQ(angle, c.angle) << c.y << ", " << c.x;
    // -0.0 compares equal to 0.0, so the sign needs its own check.
    EXPECT_EQ(std::signbit(angle), std::signbit(c.angle)) << c.y << ", " << c.x;
  }
  // NaN equals nothing, itself included, so it cannot sit in the table.
  EXPECT_TRUE(std::isnan(DetMath::Atan2(std::nan(""), 1.0)));
  EXPECT_TRUE(std::isnan(DetMath::Atan(std::nan(""))));
  EXPECT_EQ(DetMath::Atan(inf), pi / 2);
}

// Bits this implementation gives on every machine; a change here changes battle outcomes.
TEST(DetMathTest, PinnedBits) {
  struct Case {
    double y, x;
    uint64_t bits;
  } cases[] = {
      {1.0, 2.0, 0x3FDDAC670561BB4Full},
      {0.7, 0.3, 0x3FF2A78B84FBF5FCull},
      {-5.0, -12.0, 0xC005F97315254857ull},
      {1e-3, 0.9999995, 0x3F50624E00C1C8D6ull},
  };
  // Compared as integers: a shift of one last place passes the random test but fails here.
  for (const Case& c : cases)
    EXPECT_EQ(std::bit_cast<uint64_t>(DetMath::Atan2(c.y, c.x)), c.bits) << std::hex << c.y << ", " << c.x;
}

}  // namespace
}  // namespace Veyrun
