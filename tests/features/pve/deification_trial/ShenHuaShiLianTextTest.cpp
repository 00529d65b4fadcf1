#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "features/pve/deification_trial/ShenHuaShiLianResutPanel.h"
#include "features/pve/deification_trial/ShenHuaShiLianText.h"

namespace Veyrun::Testing {
namespace {

struct CountdownCase {
  int32_t secondsLeft;
  const char* text;
};

// Worked by hand: within a day the minutes of the last hour are rounded up; from a day on (in
// either direction) the days form, whose negative numbers already have two characters.
TEST(ShenHuaShiLianTextTest, CountdownWording) {
  const CountdownCase cases[] = {
      {3599, "00小时60分后开启"},       // 59.98 minutes up to 60
      {90000, "01天01小时后开启"},      // a day and an hour
      {86399, "23小时60分后开启"},      // a second short of a day
      {86400, "01天00小时后开启"},      // exactly a day: the days form
      {59, "00小时01分后开启"},         //
      {0, "00小时00分后开启"},          //
      {60, "00小时01分后开启"},         // a whole minute stays one
      {61, "00小时02分后开启"},         //
      {-86400 * 5, "-5天00小时后开启"},  // five days past: no leading "0"
      {-90000, "-1天-1小时后开启"},     // a day and an hour past
  };
  for (const CountdownCase& c : cases)
    EXPECT_EQ(ShenHuaShiLianText::CountdownText(c.secondsLeft), c.text) << c.secondsLeft << " s";
}

TEST(ShenHuaShiLianTextTest, AttemptsAreNotClamped) {
  EXPECT_EQ(ShenHuaShiLianText::AttemptsText(0, 3), "3/3");
  EXPECT_EQ(ShenHuaShiLianText::AttemptsText(3, 3), "0/3");
  EXPECT_EQ(ShenHuaShiLianText::AttemptsText(5, 3), "-2/3");
}

struct CountUpCase {
  int64_t from;
  int64_t to;
  float f;
  int64_t figure;
};

// Single precision between the ends: 123456789 is 123456792 as a float; halfway from 0 to
// 16777217 (2^24 + 1, itself rounded to 2^24) is 8388608.
TEST(ShenHuaShiLianTextTest, CountUpFiguresCarrySinglePrecision) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  const CountUpCase cases[] = {
      {0, 1000, 0.5f, 500},
      {0, 123456789, 1.0f, 123456792},
      {0, 16777217, 0.5f, 8388608},
      {100, 200, 0.0f, 100},
      {100, 200, -3.0f, 100},       // clamped to the start
      {100, 200, 7.0f, 200},        // clamped to the end
      {-50, 50, 0.25f, -25},        // a negative start as sent
      {0, -7, 0.5f, -3},            // truncated toward zero
      {kMin, kMax, 1.0f, kMax},     // no overflow at either end
      {kMin, kMax, 0.0f, kMin},
      {kMax, kMin, 0.5f, 0},
  };
  for (const CountUpCase& c : cases)
    EXPECT_EQ(ShenHuaShiLianResutPanel::CountUpFigure(c.from, c.to, c.f), c.figure)
        << c.from << " → " << c.to << " at " << c.f;
}

}  // namespace
}  // namespace Veyrun::Testing
