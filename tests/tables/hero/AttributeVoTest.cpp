/*
 * Checks how attribute cells and JSON objects become attribute values. A cell is a "#" list of
 * code|value entries with an optional third number. TryGetList and TryFromJson refuse bad input
 * with a reason, while GetList and the constructors log an error and carry on, so many inputs are
 * run through both. An Engine::LogRecorder is created just before the forgiving call to count only
 * its errors.
 */
#include "tables/hero/AttributeVo.h"

#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

using Entry = std::tuple<int32_t, double, double>;

std::vector<Entry> Entries(const std::vector<AttributeVo>& list) {
  std::vector<Entry> out;
  for (const AttributeVo& vo : list) out.emplace_back(vo.attLogic, vo.attValue, vo.addValue);
  return out;
}

TEST(AttributeVo, CellListsKeepTheirOrderAndSkipNothingMarkers) {
  struct Case {
    std::string cell;
    std::vector<Entry> entries;
  };
  // "0", an empty cell and empty pieces add no entry, but "0|0" is a real one with code 0. A
  // missing third number reads as 0.
  const Case cases[] = {
      {"10|5000#12|300", {{10, 5000, 0}, {12, 300, 0}}},
      {"11|50|2.5", {{11, 50, 2.5}}},
      {"0", {}},
      {"", {}},
      {"#", {}},
      {"10|100##12|5", {{10, 100, 0}, {12, 5, 0}}},
      {"0|0", {{0, 0, 0}}},
      {"0#13|7", {{13, 7, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    EXPECT_EQ(Entries(AttributeVo::GetList(c.cell)), c.entries);
    std::vector<AttributeVo> strict;
    std::string reason;
    EXPECT_TRUE(AttributeVo::TryGetList(c.cell, strict, &reason)) << reason;
    EXPECT_EQ(Entries(strict), c.entries);
  }
}

TEST(AttributeVo, MalformedEntriesFailTheStrictReadAndAreSkippedOtherwise) {
  // Each cell holds exactly one bad entry, which explains the single logged error. In "10|5#12"
  // the first entry is fine, yet the strict read still refuses the whole cell.
  for (const std::string cell : {"10", "10|x", "x|5", "10|5|y", "10|5#12"}) {
    SCOPED_TRACE(cell);
    std::vector<AttributeVo> strict;
    std::string reason;
    EXPECT_FALSE(AttributeVo::TryGetList(cell, strict, &reason));
    EXPECT_NE(reason.find("attribute entry"), std::string::npos);
    Engine::LogRecorder log;
    AttributeVo::GetList(cell);
    EXPECT_EQ(log.CountOf(Engine::LogType::Error), 1u);
  }
}

TEST(AttributeVo, ConstructorsAndParseValue) {
  // The second argument is a percentage applied to both numbers: 333 * 50 / 100 = 166.5 and 7 * 50
  // / 100 = 3.5. The code 12 is kept.
  EXPECT_EQ(AttributeVo(AttributeVo(12, 333, 7), 50), AttributeVo(12, 166.5, 3.5));
  EXPECT_EQ(AttributeVo(std::string("0|0")), AttributeVo(0, 0, 0));
  EXPECT_EQ(AttributeVo(std::string("")), AttributeVo());
  EXPECT_EQ(AttributeVo(std::string("13|2.5|0.5")), AttributeVo(13, 2.5, 0.5));
  AttributeVo vo(0, 0, 2);
  vo.ParseValue(10, 1200);
  // ParseValue replaces code and value and leaves the added value of 2 alone.
  EXPECT_EQ(vo, AttributeVo(10, 1200, 2));
  // This is 2^53 + 1, which a double cannot hold, so it is rounded to 2^53.
  vo.ParseValue(10, 9'007'199'254'740'993);
  EXPECT_EQ(vo.attValue, 9'007'199'254'740'992.0);
}

TEST(AttributeVo, JsonFormWritesRealsAndReadsBackEqual) {
  const AttributeVo vo(12, 300, 0);
  const Json obj = vo.GetJsonData();
  // The code is written as an integer and both values as reals, even when they are whole.
  EXPECT_EQ(obj.dump(), R"({"a":12,"b":300.0,"c":0.0})");
  EXPECT_EQ(AttributeVo(obj), vo);
  EXPECT_EQ(AttributeVo(Json::parse(R"({"a":13,"b":7,"c":0.25})")), AttributeVo(13, 7, 0.25));
}

TEST(AttributeVo, JsonWithoutItsThreeNumbersIsRejected) {
  // In turn: "c" is absent, the code is a fraction, a value is a string, the code is 2^32 and
  // exceeds 32 bits, and the JSON is an array.
  for (const char* text : {R"({"a":12,"b":1})", R"({"a":1.5,"b":1,"c":0})", R"({"a":12,"b":"1","c":0})",
                           R"({"a":4294967296,"b":1,"c":0})", R"([12,1,0])"}) {
    SCOPED_TRACE(text);
    AttributeVo vo;
    std::string reason;
    EXPECT_FALSE(AttributeVo::TryFromJson(Json::parse(text), vo, &reason));
    Engine::LogRecorder log;
    EXPECT_EQ(AttributeVo(Json::parse(text)), AttributeVo());
    EXPECT_EQ(log.CountOf(Engine::LogType::Error), 1u);
  }
}

TEST(ExtraAttributeVo, BonusCellsReadSinglePrecisionValues) {
  const std::vector<ExtraAttributeVo> list = ExtraAttributeVo::GetList("5|12|100#10|20|0.5");
  EXPECT_EQ(list, (std::vector<ExtraAttributeVo>{{5, 12, 100.0f}, {10, 20, 0.5f}}));
  const std::vector<ExtraAttributeVo> tenth = ExtraAttributeVo::GetList("1|12|0.1");
  ASSERT_EQ(tenth.size(), 1u);
  // Widening the stored 0.1f exposes its rounding, which a value parsed as double would not have.
  EXPECT_EQ(static_cast<double>(tenth[0].attValue), 0.10000000149011612);
  EXPECT_TRUE(ExtraAttributeVo::GetList("##").empty());

  std::vector<ExtraAttributeVo> strict;
  std::string reason;
  EXPECT_FALSE(ExtraAttributeVo::TryGetList("5|12", strict, &reason));
  EXPECT_NE(reason.find("needs level|code|value"), std::string::npos);
  // A lone "0" is an error here, whereas the plain attribute list accepts it as nothing.
  EXPECT_FALSE(ExtraAttributeVo::TryGetList("0", strict, &reason));
}

}  // namespace
}  // namespace Veyrun
