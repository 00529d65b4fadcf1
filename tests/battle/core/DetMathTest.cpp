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
  int64_t ia = std::bit_cast<int64_t>(a), ib = std::bit_cast<int64_t>(b);
  return ia > ib ? ia - ib : ib - ia;
}

TEST(DetMathTest, Atan2StaysWithinOneUlpOfTheCorrectAngle) {
  std::mt19937_64 random(11);
  std::uniform_real_distribution<double> coordinate(-1000.0, 1000.0);
  std::uniform_int_distribution<int> exponent(-300, 300);
  for (int i = 0; i < 200000; ++i) {
    double y = coordinate(random), x = coordinate(random);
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
    EXPECT_EQ(std::signbit(angle), std::signbit(c.angle)) << c.y << ", " << c.x;
  }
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
  for (const Case& c : cases)
    EXPECT_EQ(std::bit_cast<uint64_t>(DetMath::Atan2(c.y, c.x)), c.bits) << std::hex << c.y << ", " << c.x;
}

// Distance in units of the last place between two floats, across zero as well.
int64_t FloatUlps(float a, float b) {
  auto ordered = [](float v) {
    const int32_t i = std::bit_cast<int32_t>(v);
    return i < 0 ? static_cast<int64_t>(INT32_MIN) - i : static_cast<int64_t>(i);
  };
  const int64_t d = ordered(a) - ordered(b);
  return d < 0 ? -d : d;
}

constexpr float kFloatInf = std::numeric_limits<float>::infinity();
constexpr float kFloatMax = std::numeric_limits<float>::max();
constexpr float kFloatTiny = std::numeric_limits<float>::denorm_min();

// Bits every machine must give: the correctly rounded float in each case.
TEST(DetMathTest, Atan2fPinnedBits) {
  struct Case {
    float y, x;
    uint32_t bits;
  } cases[] = {
      // quadrants
      {1, 2, 0x3eed6338},
      {2, -1, 0x40023454},
      {-3, -4, 0xc01fe0bb},
      {-0.5f, 7, 0xbd9209a6},
      // the x axis: signed zeros, +π and −π
      {0.0f, 1, 0x00000000},
      {-0.0f, 1, 0x80000000},
      {0.0f, -1, 0x40490fdb},
      {-0.0f, -1, 0xc0490fdb},
      // zero vectors
      {0.0f, -0.0f, 0x40490fdb},
      {-0.0f, -0.0f, 0xc0490fdb},
      {0.0f, 0.0f, 0x00000000},
      {-0.0f, 0.0f, 0x80000000},
      // the y axis
      {1, 0.0f, 0x3fc90fdb},
      {-1, -0.0f, 0xbfc90fdb},
      // tiny
      {kFloatTiny, 1, 0x00000001},
      {kFloatTiny, -1, 0x40490fdb},
      {1, kFloatTiny, 0x3fc90fdb},
      // huge
      {kFloatMax, 1, 0x3fc90fdb},
      {1, kFloatMax, 0x00200000},
      {-1, -kFloatMax, 0xc0490fdb},
      {kFloatMax, kFloatMax, 0x3f490fdb},
      {1e-30f, 1e30f, 0x00000000},
      {kFloatInf, kFloatInf, 0x3f490fdb},
      {-kFloatInf, -kFloatInf, 0xc016cbe4},
      {3, kFloatInf, 0x00000000},
      {3, -kFloatInf, 0x40490fdb},
      // one ulp off the diagonal
      {1, 0.9999999f, 0x3f490fdc},
  };
  for (const Case& c : cases)
    EXPECT_EQ(std::bit_cast<uint32_t>(DetMath::Atan2f(c.y, c.x)), c.bits) << std::hexfloat << c.y << ", " << c.x;
  EXPECT_TRUE(std::isnan(DetMath::Atan2f(std::nanf(""), 1)));
  EXPECT_TRUE(std::isnan(DetMath::Atan2f(1, std::nanf(""))));
}

TEST(DetMathTest, CosfPinnedBits) {
  struct Case {
    float x;
    uint32_t bits;
  } cases[] = {
      {90 * 3.1415927f / 360, 0x3f3504f3},  // a right-angle sector
      {0.0f, 0x3f800000},
      {-0.0f, 0x3f800000},
      {kFloatTiny, 0x3f800000},
      {1e-30f, 0x3f800000},
      {0.5f, 0x3f60a940},
      {0x1.921fb4p-1f, 0x3f3504f4},  // just below π/4: no reduction
      {1, 0x3f0a5140},
      {1.5707964f, 0xb33bbd2e},  // the float nearest π/2: the cosine is the small gap
      {-1.5707964f, 0xb33bbd2e},
      {2, 0xbed51133},
      {3.1415927f, 0xbf800000},
      {4.712389f, 0x324cde2e},
      {10, 0xbf56cd64},
      {1000, 0x3f0ff813},
      {1e5f, 0xbf7fd61c},
      {8.5e6f, 0x3f7ea964},
      {16777216.0f, 0x3f2056b4},
      {1e10f, 0x3f5f84c5},
      {1e20f, 0x3f411723},
      {1e22f, 0x3f2dd6f7},
      {1e30f, 0xbf1c9222},
      {kFloatMax, 0x3f5a5f96},
      {-kFloatMax, 0x3f5a5f96},
  };
  for (const Case& c : cases) EXPECT_EQ(std::bit_cast<uint32_t>(DetMath::Cosf(c.x)), c.bits) << std::hexfloat << c.x;
  for (float x : {std::nanf(""), kFloatInf, -kFloatInf}) EXPECT_TRUE(std::isnan(DetMath::Cosf(x))) << x;
}

TEST(DetMathTest, Atan2fStaysWithinOneUlpOfALongDoubleReference) {
  std::mt19937 random(23);
  for (int i = 0; i < 300000; ++i) {
    uint32_t ybits = random(), xbits = random();
    // Half the pairs share an exponent give or take a few, where the angle is not near an axis.
    if (i % 2) xbits = (xbits & 0x807fffffu) | (((ybits >> 23 & 0xffu) + random() % 8) << 23 & 0x7f800000u);
    const float y = std::bit_cast<float>(ybits), x = std::bit_cast<float>(xbits);
    if (std::isnan(x) || std::isnan(y)) continue;
    const float expected = static_cast<float>(std::atan2(static_cast<long double>(y), static_cast<long double>(x)));
    ASSERT_LE(FloatUlps(DetMath::Atan2f(y, x), expected), 1) << std::hexfloat << y << ", " << x;
  }
}

TEST(DetMathTest, CosfStaysWithinOneUlpOfALongDoubleReference) {
  auto check = [](float x) {
    const float expected = static_cast<float>(std::cos(static_cast<long double>(x)));
    return FloatUlps(DetMath::Cosf(x), expected);
  };
  // Spread over every exponent.
  for (uint32_t bits = 0; bits < 0x7f800000u; bits += 8191) {
    const float x = std::bit_cast<float>(bits);
    ASSERT_LE(check(x), 1) << std::hexfloat << x;
    ASSERT_LE(check(-x), 1) << std::hexfloat << -x;
  }
  // Around odd multiples of π/2, where the reduction cancels most: the floats on either side.
  for (int k = 1; k < 200000; k += 2) {
    const float near = static_cast<float>(k * 1.5707963267948966);
    for (float x : {std::nextafter(near, 0.0f), near, std::nextafter(near, kFloatInf)})
      ASSERT_LE(check(x), 1) << std::hexfloat << x;
  }
}

}  // namespace
}  // namespace Veyrun
