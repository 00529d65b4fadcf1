/*
 * Checks a skill record that is read from and written to JSON, and its search for rows in the
 * main-skill table. The record is never handed a store: it finds the StaticDataPool that the test
 * constructs. The checks without a store therefore have to come first.
 */
#include "tables/battle/SkillMainLevelVo.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {
namespace {

// A main-skill line: id, level, then the plain cells of a skill row.
std::string MainSkillLine(int32_t id, int32_t level) {
  return std::to_string(id) + "," + std::to_string(level) +
         ",0|0,0|0,name,desc,icon,1,0,300,60,0,5,0,0,7,,null,0,ani,1,0|100|120,1,next\r\n";
}

TEST(SkillMainLevelVo, ReadsAndWritesItsTwoKeys) {
  SkillMainLevelVo vo;
  ASSERT_TRUE(vo.Update(Json::parse(R"({"a":60001,"b":3})")));
  EXPECT_EQ(vo.templateId, 60001);
  EXPECT_EQ(vo.level, 3);
  EXPECT_TRUE(vo.open);
  EXPECT_EQ(vo.GetJsonData().dump(), R"({"a":60001,"b":3})");

  // A level that cannot be read keeps its value; without its skill id the record is refused.
  SkillMainLevelVo partial;
  std::string reason;
  // The level here is a string, not a number. Update still succeeds but fills the reason, so a
  // filled reason alone does not mean failure.
  EXPECT_TRUE(partial.Update(Json::parse(R"({"a":60001,"b":"3"})"), &reason));
  EXPECT_EQ(partial.templateId, 60001);
  EXPECT_EQ(partial.level, 0);
  EXPECT_TRUE(partial.open);
  EXPECT_EQ(reason, "key \"b\": not a 32-bit integer");
  SkillMainLevelVo bad;
  reason.clear();
  EXPECT_FALSE(bad.Update(Json::parse(R"({"a":"60001","b":3})"), &reason));
  // The id is read first: when it fails, the valid level 3 is not taken either.
  EXPECT_EQ(bad.level, 0);
  EXPECT_FALSE(bad.open);
  EXPECT_EQ(reason, "key \"a\": not a 32-bit integer");
}

TEST(SkillMainLevelVo, LooksItsRowsUpInTheMainSkillTable) {
  SkillMainLevelVo vo;
  vo.templateId = 60001;
  EXPECT_EQ(vo.GetStaticSkillVo(), nullptr);  // no store
  EXPECT_TRUE(vo.staticSkillVoList().empty());

  StaticDataPool store;
  store.staticMainSkillPool = std::make_shared<StaticMainSkillPool>();
  Tables::TableReport report("Config/SkillMain");
  store.staticMainSkillPool->AddData(StaticDataPool::LoadData(
      "h\r\n" + MainSkillLine(60001, 1) + MainSkillLine(60001, 2) + MainSkillLine(60002, 1), &report));
  ASSERT_TRUE(report.empty()) << report.Describe(report.issues()[0]);

  struct Case {
    int32_t level;
    int32_t rowLevel;
  };
  // The table has levels 1 and 2 for this id, and a level outside them gets the nearest row: 0
  // gives 1 and 9 gives 2.
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{9, 2}}) {
    vo.level = c.level;
    const StaticSkillVo* row = vo.GetStaticSkillVo();
    ASSERT_NE(row, nullptr) << c.level;
    EXPECT_EQ(row->level, c.rowLevel) << c.level;
  }
  EXPECT_EQ(vo.staticSkillVoList().size(), 2u);
  vo.templateId = 60002;
  EXPECT_EQ(vo.staticSkillVoList().size(), 1u);  // looked up again for the new id
  // An id without rows must clear the result, not keep the row found for 60002.
  vo.templateId = 69999;
  EXPECT_EQ(vo.GetStaticSkillVo(), nullptr);
  EXPECT_TRUE(vo.staticSkillVoList().empty());
}

}  // namespace
}  // namespace Veyrun
