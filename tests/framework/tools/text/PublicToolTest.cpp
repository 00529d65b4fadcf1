#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "framework/tools/text/PublicTool.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

TEST(PublicToolTest, NumToStringFollowsTheSinglePrecisionQuotient) {
  const struct {
    int64_t num;
    const char* text;
  } cases[] = {
      {-5, "-5"},
      {0, "0"},
      {9999, "9999"},
      {10000, "1万"},
      {15500, "1.5万"},  // 1.55f prints "1.55": the digit is cut, not rounded
      {19999, "1.9万"},
      {123456, "12.3万"},
      {10000000, "1000万"},
      {23456789, "2345万"},  // four integer digits keep no fraction
      {99999999, "1亿"},     // the quotient rounds up to 10000
      {234567890, "2.3亿"},
      {1000000000, "10亿"},
      {1234567890123, "12345.6亿"},  // past 10^7 万 the integer digits are written out
  };
  for (const auto& c : cases) EXPECT_EQ(PublicTool::NumToString(c.num), c.text) << c.num;
}

TEST(PublicToolTest, StringByteLengthCountsUtf16UnitsByWidth) {
  const struct {
    const char* text;
    int32_t length;
  } cases[] = {
      {"", 0},          {"ab中", 4}, {"é", 2}, {"\xF0\x9F\x98\x80", 4},  // outside the BMP: two code units
      {"a\xE4\xB8", 5},                                                  // a cut sequence: each byte counts 2
  };
  for (const auto& c : cases) EXPECT_EQ(PublicTool::StringByteLength(c.text), c.length) << c.text;
}

TEST(PublicToolTest, Utf16LengthCountsCodeUnits) {
  const struct {
    const char* text;
    int32_t length;
  } cases[] = {
      {"", 0},          {"ab中", 3}, {"新角色", 3}, {"\xF0\x9F\x98\x80", 2},  // outside the BMP: a pair
      {"a\xE4\xB8", 3},                                                       // a cut sequence: one per byte
      {"a😀你", 4},      {"é", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(PublicTool::Utf16Length(c.text), c.length) << c.text;
}

TEST(PublicToolTest, StringByteLengthLogsInvalidTextOnce) {
  Engine::LogRecorder log;
  EXPECT_EQ(PublicTool::StringByteLength("\xFF\xFEx"), 5);
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 1u);
  log.Clear();
  PublicTool::StringByteLength("ab中");
  EXPECT_EQ(log.CountOf(Engine::LogType::Error), 0u);
}

TEST(PublicToolTest, IsChinaIsTrueForAnyNonAsciiCharacter) {
  EXPECT_FALSE(PublicTool::IsChina(""));
  EXPECT_FALSE(PublicTool::IsChina("Hello, world 123~"));
  EXPECT_TRUE(PublicTool::IsChina("abc中"));
  EXPECT_TRUE(PublicTool::IsChina("café"));
}

}  // namespace
}  // namespace Veyrun
