// Number reads of outside text: the plain forms, read on their own fast path, must give exactly
// what the general read (std::from_chars) gives; every other form keeps the general rules.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "base/NumberParse.h"

namespace Veyrun {
namespace {

// Moves the state on and returns a scrambled copy of it, so a fixed seed gives the same texts on
// every run. The unsigned products are meant to wrap, which is well defined.
uint64_t Mix(uint64_t& s) {
  uint64_t z = (s += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Leading zeros are possible and wanted: a text such as 007 has to read like the reference too.
std::string Digits(uint64_t& s, int n) {
  std::string d;
  for (int i = 0; i < n; ++i) d += static_cast<char>('0' + Mix(s) % 10);
  return d;
}

template <class T>
bool SameBits(T a, T b) {
  // Compares bytes because == treats 0.0 and -0.0 as equal, and a lost sign would slip through.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

TEST(NumberParse, PlainDecimalsReadToTheSameBitsAsTheGeneralRead) {
  uint64_t seed = 7;
  for (int i = 0; i < 20000; ++i) {
    // Whole and decimal digits on both sides of the exact-division limits.
    std::string text = (Mix(seed) % 2 ? "-" : "") + Digits(seed, 1 + static_cast<int>(Mix(seed) % 12));
    // A draw of 0 leaves the point out altogether, so whole numbers are mixed in with up to 13
    // decimals.
    if (int decimals = static_cast<int>(Mix(seed) % 14)) text += "." + Digits(seed, decimals);
    SCOPED_TRACE(text);
    double d = 0, dRef = 0;
    float f = 0, fRef = 0;
    ASSERT_TRUE(NumberParse::Double(text, d));
    ASSERT_TRUE(NumberParse::Float(text, f));
    // The reference reads straight into each type. Taking the float from the double would round
    // twice and could differ in the last bit.
    std::from_chars(text.data(), text.data() + text.size(), dRef);
    std::from_chars(text.data(), text.data() + text.size(), fRef);
    EXPECT_TRUE(SameBits(d, dRef)) << d << " vs " << dRef;
    EXPECT_TRUE(SameBits(f, fRef)) << f << " vs " << fRef;
  }
}

TEST(NumberParse, PlainWholeNumbersReadAsTheGeneralReadUpToTheirRange) {
  uint64_t seed = 11;
  for (int i = 0; i < 20000; ++i) {
    // Up to 20 digits, which goes past the 10 digits of the largest int32_t and the 19 of the
    // largest int64_t.
    std::string text = (Mix(seed) % 2 ? "-" : "") + Digits(seed, 1 + static_cast<int>(Mix(seed) % 20));
    SCOPED_TRACE(text);
    int32_t i32 = 0, i32Ref = 0;
    int64_t i64 = 0, i64Ref = 0;
    // The text is an optional minus and digits, so the reference can fail here only because of the
    // range. Its verdict is then what the parser has to return.
    const bool fits32 = std::from_chars(text.data(), text.data() + text.size(), i32Ref).ec == std::errc();
    const bool fits64 = std::from_chars(text.data(), text.data() + text.size(), i64Ref).ec == std::errc();
    ASSERT_EQ(NumberParse::Int32(text, i32), fits32);
    ASSERT_EQ(NumberParse::Int64(text, i64), fits64);
    if (fits32) {
      EXPECT_EQ(i32, i32Ref);
    }
    if (fits64) {
      EXPECT_EQ(i64, i64Ref);
    }
  }
}

// One leading space, a plus sign or a trailing carriage return is accepted, but a sign after a
// sign, a hex prefix or a decimal comma is not.
TEST(NumberParse, OtherFormsKeepTheGeneralRules) {
  struct Case {
    const char* text;
    bool ok;
    double value;
    const char* reason;  // part of the reason when not ok
  } cases[] = {
      {" 12", true, 12, ""},
      {"+12", true, 12, ""},
      {"12\r", true, 12, ""},
      {"1e3", true, 1000, ""},
      {"1.5e-3", true, 0.0015, ""},
      {"5.", true, 5, ""},
      {".5", true, 0.5, ""},
      {"", false, 0, "empty"},
      {"-", false, 0, "not a number"},
      {"+-1", false, 0, "not a number"},
      {"0x10", false, 0, "not a number"},
      {"1,5", false, 0, "not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    double d = -1;
    std::string reason;
    EXPECT_EQ(NumberParse::Double(c.text, d, &reason), c.ok);
    if (c.ok) {
      EXPECT_EQ(d, c.value);
    }
    // Searching for an empty text succeeds at position 0, so the rows that read well pass this
    // line without a reason.
    EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;
  }
  // The sign of zero and the 32-bit edges.
  float zero = 1;
  ASSERT_TRUE(NumberParse::Float("-0.0", zero));
  // The sign bit is asked for directly, since -0.0 == 0.0 would hold either way.
  EXPECT_TRUE(std::signbit(zero));
  int32_t edge = 0;
  // The smallest value has no positive counterpart in 32 bits, so a reader that builds the digits
  // as a positive int32_t and negates them at the end would fail on it.
  EXPECT_TRUE(NumberParse::Int32("-2147483648", edge));
  EXPECT_EQ(edge, INT32_MIN);
  std::string reason;
  EXPECT_FALSE(NumberParse::Int32("2147483648", edge, &reason));
  EXPECT_EQ(edge, INT32_MIN);  // untouched by a failed read
  EXPECT_NE(reason.find("out of the 32-bit range"), std::string::npos);
  // Digits followed by a letter must not be read as 12, and the reason has to differ from the one
  // for a number that is too large.
  EXPECT_FALSE(NumberParse::Int32("12a", edge, &reason));
  EXPECT_NE(reason.find("not a whole number"), std::string::npos);
}

}  // namespace
}  // namespace Veyrun
