/*
 * Checks the texts that NumberFormat makes from floating-point values, mostly through tables of
 * value and expected text. General gives the shortest digits that read back to the same value,
 * Single stops at seven significant digits, and Fixed gives a set number of decimals. A run over
 * random bit patterns backs up the round trip that the General tables can only sample.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "base/NumberFormat.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

TEST(NumberFormatTest, GeneralIsTheShortestRoundTripInTheGeneralLayout) {
  // Size alone does not decide the layout. 1e15 has one significant digit and switches to the
  // exponent, while 12345678901234568 needs all of its 17 digits and is written out. On the small
  // side the switch falls between 0.0001 and 0.00001. Negative zero loses its sign.
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0.1 + 0.2, "0.30000000000000004"},
      {12.5, "12.5"},
      {-2.25, "-2.25"},
      {3, "3"},
      {0.0, "0"},
      {-0.0, "0"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E+15"},
      {12345678901234568.0, "12345678901234568"},
      {1.5e300, "1.5E+300"},
      {-1.25e-7, "-1.25E-07"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberFormat::General(c.value), c.text) << c.text;
}

TEST(NumberFormatTest, SinglePrecisionHasItsOwnShortestDigitsAndExponentThreshold) {
  // The float overload must not widen first: as a double, 0.1f would print as 0.10000000149011612.
  // The switch to the exponent comes earlier as well, with 1e7 already using it.
  struct Case {
    float value;
    const char* text;
  } cases[] = {
      {0.1f, "0.1"},
      {12.5f, "12.5"},
      {1.15f, "1.15"},
      {1234567.0f, "1234567"},
      {16777216.0f, "16777216"},
      {1e7f, "1E+07"},
      {3.4028235e38f, "3.4028235E+38"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberFormat::General(c.value), c.text) << c.text;
}

TEST(NumberFormatTest, SingleRoundsToSevenSignificantDigits) {
  // Seven digits hide the rounding error of the product 1.1f * 1.1f, which therefore reads 1.21.
  // The price is that 12345678 becomes 1.234568E+07 and no longer reads back exactly.
  struct Case {
    float value;
    const char* text;
  } cases[] = {
      {12345678.0f, "1.234568E+07"},  // eight integer digits switch to the exponent
      {1e7f, "1E+07"},
      {1234567.0f, "1234567"},
      {0.1f, "0.1"},
      {1.1f * 1.1f, "1.21"},
      {-2.5f, "-2.5"},
      {-0.0f, "0"},
      {0.00001f, "1E-05"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberFormat::Single(c.value), c.text) << c.text;
}

TEST(NumberFormatTest, GeneralTextReadsBackToTheSameValue) {
  // A fixed seed, so a failing value comes up again on the next run.
  std::mt19937_64 random(7);
  std::uniform_int_distribution<uint64_t> bits;
  for (int i = 0; i < 20000; ++i) {
    double value = std::bit_cast<double>(bits(random));
    // Random bits can form a NaN or an infinity. A NaN is not equal even to itself, so the
    // comparison below would fail for it.
    if (!std::isfinite(value)) continue;
    std::string text = NumberFormat::General(value);
    double back = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), back);
    ASSERT_TRUE(ec == std::errc() && end == text.data() + text.size()) << text;
    ASSERT_EQ(back, value) << text;

    float single = std::bit_cast<float>(static_cast<uint32_t>(bits(random)));
    if (!std::isfinite(single)) continue;
    text = NumberFormat::General(single);
    float backSingle = 0;
    std::from_chars(text.data(), text.data() + text.size(), backSingle);
    ASSERT_EQ(backSingle, single) << text;
  }
}

TEST(NumberFormatTest, FixedRoundsTheReadableDigitsHalfAwayFromZero) {
  // Rounding can carry into a new digit, as 999.996 becomes 1000.00, and a negative value that
  // rounds to zero drops its minus sign. With six decimals 1.25e-5 is 0.0000125, a half in the
  // last place, and goes up to 0.000013.
  struct Case {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {0.125, 2, "0.13"},       {2.5, 0, "3"},       {-1.5, 0, "-2"},     {999.996, 2, "1000.00"},
      {0.006, 2, "0.01"},       {0.0006, 2, "0.00"}, {-0.001, 2, "0.00"}, {1.0, 2, "1.00"},
      {12.3456, 3, "12.346"},   {0.5, 0, "1"},       {0.4999, 0, "0"},    {1e20, 2, "100000000000000000000.00"},
      {1.25e-5, 6, "0.000013"}, {0.0, 3, "0.000"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberFormat::Fixed(c.value, c.decimals), c.text) << c.text;
  // A float is rounded on its own digits, not on its slightly smaller binary value.
  EXPECT_EQ(NumberFormat::Fixed(1.005f, 2), "1.01");
  EXPECT_EQ(NumberFormat::Fixed(15.0f, 2), "15.00");
  EXPECT_EQ(NumberFormat::Fixed(std::numeric_limits<float>::infinity(), 2), "Infinity");
}

TEST(NumberFormatTest, DecimalsOutsideTheRangeAreLoggedAndClamped) {
  Engine::LogRecorder log;
  // -1 is treated as 0 decimals, and 1.5 then rounds away from zero to 2.
  EXPECT_EQ(NumberFormat::Fixed(1.5, -1), "2");
  EXPECT_TRUE(log.Contains("-1 decimals is outside 0-99"));
  // 150 is cut to 99, so the text is the two characters of "1." followed by 99 decimals.
  EXPECT_EQ(NumberFormat::Fixed(1.5, 150).size(), std::string("1.").size() + 99);
}

}  // namespace
}  // namespace Veyrun
