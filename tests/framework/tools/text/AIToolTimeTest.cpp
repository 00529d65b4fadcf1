/*
 * Checks the time and number texts of AITool and Tools against fixed clocks. Countdown functions
 * take an absolute target in milliseconds and measure what is left against the data pool's server
 * time, which the fixture sets after booting. Date functions turn a timestamp into text at UTC+8,
 * and the local timestamp test replaces the device's wall clock instead. The padding and layout
 * tests are pure conversions and need no fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/DataPool.h"
#include "framework/tools/Tools.h"
#include "framework/tools/text/AITool.h"
#include "platform/engine/time/WallClock.h"
#include "support/EntryFixture.h"

namespace Veyrun {
namespace {

class AIToolTimeTest : public Testing::EntryTest {
 protected:
  static constexpr int64_t kNow = 1'700'000'000'000;
  // Boot must come before the clock is set, because the data pool is reached through main.
  void SetUp() override {
    EntryTest::SetUp();
    Boot();
    main->dataPool->SetServerTime(kNow);
  }
};

// Layout 1 counts a started day as a whole one: 86400 s left is 1 full day plus 1, so "2 天", while
// 86399 s falls back to hours, minutes and seconds. Layout 6 counts days the same way but stays in
// days under 24 hours, so 0 s gives "1 天". Layouts 4 and 5 have no day part and let hours grow: 5
// days and 1 s is "120:00:01". In layouts 2 and 6 an expired target drops the space before 天.
TEST_F(AIToolTimeTest, CountdownTextsForEachOperation) {
  using Op = std::string (*)(int64_t);
  struct Case {
    const char* name;
    Op op;
    int64_t leftMs;
    const char* text;
  } cases[] = {
      {"1", &AITool::GetCountDownString, 86400'000, "2 天"},
      {"1", &AITool::GetCountDownString, 86399'000, "23:59:59"},
      {"1", &AITool::GetCountDownString, 3725'000, "01:02:05"},
      {"1", &AITool::GetCountDownString, -1'000, "00:00:00"},
      {"2", &AITool::GetCountDownString2, 0, "0 天00小时00分00秒"},
      {"2", &AITool::GetCountDownString2, -1'000, "0天00小时00分00秒"},
      {"2", &AITool::GetCountDownString2, 2 * 86400'000 + 3725'000, "2 天01小时02分05秒"},
      {"3", &AITool::GetCountDownString3, 86400'000, "1 天00:00:00"},
      {"3", &AITool::GetCountDownString3, 90061'000, "1 天01:01:01"},
      {"3", &AITool::GetCountDownString3, 59'000, "00:00:59"},
      {"3", &AITool::GetCountDownString3, -5'000, "00:00:00"},
      {"4", &AITool::GetCountDownString4, 90061'000, "25小时01分01秒"},
      {"4", &AITool::GetCountDownString4, -1'000, "00小时00分00秒"},
      {"5", &AITool::GetCountDownString5, 5 * 86400'000 + 1'000, "120:00:01"},
      {"5", &AITool::GetCountDownString5, -1'000, "00:00:00"},
      {"6", &AITool::GetCountDownString6, 86400'000, "2 天"},
      {"6", &AITool::GetCountDownString6, 0, "1 天"},
      {"6", &AITool::GetCountDownString6, 86399'000, "1 天"},
      {"6", &AITool::GetCountDownString6, -1'000, "0天"},
      // A target up to 999 ms past still counts as 0 s left.
      {"1", &AITool::GetCountDownString, -999, "00:00:00"},
      {"2", &AITool::GetCountDownString2, -999, "0 天00小时00分00秒"},
      {"6", &AITool::GetCountDownString6, -999, "1 天"},
      {"5", &AITool::GetCountDownString5, 1'999, "00:00:01"},
  };
  // Each function receives the target time, not the time left, so the offset is added to the
  // server time first.
  for (const Case& c : cases)
    EXPECT_EQ(c.op(kNow + c.leftMs), c.text) << "GetCountDownString" << c.name << " " << c.leftMs;
}

TEST_F(AIToolTimeTest, CountdownsFollowTheServerClock) {
  EXPECT_EQ(AITool::GetCountDownString(kNow + 10'000), "00:00:10");
  // Server time moves on with real time, without a new SetServerTime: 10 s left minus 4 s gives 6.
  Engine::Player::AdvanceRealTime(4.0);
  EXPECT_EQ(AITool::GetCountDownString(kNow + 10'000), "00:00:06");
}

TEST_F(AIToolTimeTest, DatesAreTakenAtUtcPlusEight) {
  // 1700000000 s is 2023-11-14 22:13:20 UTC.
  EXPECT_EQ(AITool::GetTimeString(1'700'000'000'000), "11/15 06:13");
  EXPECT_EQ(AITool::GetTimeString(0), "1/1 08:00");
  EXPECT_EQ(Tools::SecondsToString(1'700'000'000), "2023年11月15日 6:13:20");
  EXPECT_EQ(Tools::SecondsToString(0), "1970年1月1日 8:0:0");
  EXPECT_EQ(Tools::GetHour(1'700'000'000), 6);
  // 57600 s is 16:00 UTC, which is midnight at UTC+8, so the hour wraps to 0 and not 24.
  EXPECT_EQ(Tools::GetHour(57'600), 0);
}

// Padding goes by the length of the text, not by the size of the number: -7 already has two
// characters and gets no zero.
TEST(AIToolNumberPaddingTest, OnlyOneCharacterTextsArePadded) {
  struct Case {
    int64_t num;
    const char* text;
  } cases[] = {{7, "07"}, {0, "00"}, {-7, "-7"}, {10, "10"}, {123, "123"}};
  for (const Case& c : cases) EXPECT_EQ(AITool::SetNumTo2Lenth(c.num), c.text);
}

// The layout changes at one hour and at one day. Below an hour the minutes are unpadded (307 s is
// 5:07), from 3600 s the hours get two digits, and behind a day count the hour is unpadded again
// (90061 s is 1天1:01:01).
TEST(ToolsTimeStringTest, RemainingTimeLayout) {
  struct Case {
    int64_t cd;
    const char* text;
  } cases[] = {{307, "5:07"},       {59, "0:59"},          {600, "10:00"},        {3599, "59:59"},
               {3600, "01:00:00"},  {3725, "01:02:05"},    {35999, "09:59:59"},   {36000, "10:00:00"},
               {86399, "23:59:59"}, {86400, "1天0:00:00"}, {90061, "1天1:01:01"}, {10 * 86400 + 45296, "10天12:34:56"}};
  for (const Case& c : cases) EXPECT_EQ(Tools::GetTimeString(c.cd), c.text) << c.cd;
}

TEST_F(AIToolTimeTest, LocalTimeStampCountsFromTheGivenZoneToTheDeviceWallClock) {
  // The fixture's device is at UTC+8.
  Engine::WallClock::SetFixed(1'700'000'000'400, 8 * 3600);
  EXPECT_EQ(AITool::GetLocalTimeStamp(8), 1'700'000'000);
  // The device dial is 8 hours ahead of UTC, so counting from the epoch in zone 0 gives 28800 s
  // more than counting from zone 8.
  EXPECT_EQ(AITool::GetLocalTimeStamp(0), 1'700'000'000 + 8 * 3600);
  Engine::WallClock::SetFixed(1'700'000'000'600, 0);
  // Milliseconds are rounded to the nearest second: 400 ms went down above, 600 ms goes up here.
  EXPECT_EQ(AITool::GetLocalTimeStamp(8), 1'700'000'001 - 8 * 3600);
  Engine::WallClock::SetFixed(1'700'000'001'500, 0);
  EXPECT_EQ(AITool::GetLocalTimeStamp(0), 1'700'000'002);
}

}  // namespace
}  // namespace Veyrun
