// Sums of outside integers at the edges of their types; the sanitizer build runs these, so an
// overflow left in the helpers themselves fails here too.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "base/IntMath.h"

namespace Veyrun {
namespace {

constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();

// Each row gives one pair with both its sum and its difference, so a pair that stops in one
// direction also checks the plain result in the other. For MAX - 5 and 10 the sum has room for 5
// and stops at MAX, while the difference is exactly MAX - 15.
TEST(IntMathTest, SaturatingFormsStopAtTheLimits) {
  struct Case {
    int64_t a, b, sum, difference;
  };
  const Case cases[] = {
      {1'700'000'000'000, 1'296'000'000, 1'701'296'000'000, 1'698'704'000'000},
      {kMax64 - 5, 10, kMax64, kMax64 - 15},
      {kMax64, kMax64, kMax64, 0},
      {kMin64, -1, kMin64, kMin64 + 1},
      {kMin64, 86'400'000, kMin64 + 86'400'000, kMin64},
      {0, kMin64, kMin64, kMax64},
      {-1, kMin64, kMin64, kMax64},  // -1 - MIN is exactly MAX
      {-2, kMin64, kMin64, kMax64 - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
    EXPECT_EQ(IntMath::SaturatingAdd(c.a, c.b), c.sum);
    EXPECT_EQ(IntMath::SaturatingSub(c.a, c.b), c.difference);
  }
  // The limit is that of the 32-bit type: carried out in 64 bits without a stop, MAX + 1 would
  // come back as 2147483648.
  EXPECT_EQ(IntMath::SaturatingAdd(kMax32, 1), kMax32);
  EXPECT_EQ(IntMath::SaturatingSub(kMin32, 1), kMin32);
}

TEST(IntMathTest, WrappingFormsGoRoundAsTheGamesIntegersDo) {
  EXPECT_EQ(IntMath::WrappingAdd(kMax32, 1), kMin32);
  EXPECT_EQ(IntMath::WrappingAdd(41, 1), 42);
  EXPECT_EQ(IntMath::WrappingSub(kMin32, 1), kMax32);
  // The first step past MAX lands on MIN, so 518'399'999 of the 518'400'000 steps are left to
  // count up from there.
  EXPECT_EQ(IntMath::WrappingAdd(kMax64, int64_t{518'400'000}), kMin64 + 518'399'999);
  EXPECT_EQ(IntMath::WrappingSub(kMin64, int64_t{1}), kMax64);
  // Signed overflow is not allowed in a constant expression, so these two lines compile only while
  // the helpers avoid it on the way to their result.
  static_assert(IntMath::WrappingAdd(kMax32, 1) == kMin32);
  static_assert(IntMath::SaturatingAdd(kMax64, int64_t{1}) == kMax64);
}

}  // namespace
}  // namespace Veyrun
