/*
 * Loads short event-table rows held in memory into their pools and checks the records, the lookups
 * and the error report. In each test LoadPool fills a pool and a TableReport from the same text,
 * so a row missing from datapool should have an issue in the report. Size checks come before any
 * element is read and print Describe(report), so a rejected row shows its reason.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../TableTestSupport.h"

#include "tables/economy/EventTables.h"

namespace Veyrun {
namespace {

using Tables::TableReport;
using Tables::Testing::Describe;
using Tables::Testing::LoadPool;

TEST(EventTables, FifteenDayTasksTakeTheirSystemFromANinthCell) {
  TableReport report("Config/Active15");
  auto tasks = LoadPool<StaticActive15Pool>(
      "1,3,3|10,1|1|1,登录,5,ic,1\r\n2,21,0|100,1|1|1,宝箱,0,ic,1,-1\r\n3,3,1|2,1|1|1,d,5,ic,2,40\r\n", report);
  ASSERT_EQ(tasks->datapool.size(), 3u) << Describe(report);
  const StaticActive15Vo& first = *tasks->GetStaticDataVo(1);
  EXPECT_EQ(first.param1, 3);
  EXPECT_EQ(first.targetNum, 10);
  // Row 1 stops after eight cells, so systemId falls back to -1, the value row 2 spells out in its
  // ninth cell.
  EXPECT_EQ(first.systemId, -1);
  EXPECT_EQ(tasks->GetStaticDataVo(3)->systemId, 40);
  // The result holds pointers into datapool in row order; row 2 is of type 21 and is left out.
  EXPECT_EQ(tasks->GetStaticDataVoByType(3),
            (std::vector<const StaticActive15Vo*>{&tasks->datapool[0], &tasks->datapool[2]}));
  EXPECT_EQ(tasks->GetStaticDataVo(4), nullptr);
}

TEST(EventTables, MalformedTaskParametersAreReported) {
  struct Case {
    const char* name;
    std::string row;
  };
  const Case cases[] = {
      {"one number", "1,3,3,1|1|1,d,5,ic,1\r\n"},
      {"empty", "1,3,,1|1|1,d,5,ic,1\r\n"},
      {"not a number", "1,3,3|x,1|1|1,d,5,ic,1\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableReport report("Config/Active15");
    EXPECT_TRUE(LoadPool<StaticActive15Pool>(c.row, report)->datapool.empty());
    ASSERT_EQ(report.total(), 1u);
    // Columns count from zero, so 2 is the third cell, the "a|b" pair.
    EXPECT_EQ(report.issues()[0].column, 2) << Describe(report);

    TableReport thirty("Config/Active30");
    std::string row30 = c.row;
    // Inserting two characters before the end puts the extra cells ahead of "\r\n", turning the
    // eight-cell row into the ten cells of this table.
    row30.insert(row30.size() - 2, ",1|1|1,2");
    EXPECT_TRUE(LoadPool<StaticActive30Pool>(row30, thirty)->datapool.empty());
    ASSERT_EQ(thirty.total(), 1u);
    EXPECT_EQ(thirty.issues()[0].column, 2) << Describe(thirty);
  }
}

TEST(EventTables, DayPacksKeepTheirOrder) {
  TableReport report("Config/Active15LiBao");
  auto packs = LoadPool<StaticActive15LiBaoPool>("1,1001#1002\r\n2,1003\r\n", report);
  ASSERT_EQ(packs->datapool.size(), 2u) << Describe(report);
  EXPECT_EQ(packs->GetStaticDataVo(1)->chongZhiIds, (std::vector<int32_t>{1001, 1002}));
  EXPECT_EQ(packs->GetStaticDataVo(3), nullptr);
}

TEST(EventTables, ThirtyDayTasksShowTheSecondRewardForThirtyWholeDays) {
  TableReport report("Config/Active30");
  auto tasks = LoadPool<StaticActive30Pool>("1,5,2|3,1|1|100,d,5,ic,1,1|1|200,2\r\n", report);
  ASSERT_EQ(tasks->datapool.size(), 1u) << Describe(report);
  const StaticActive30Vo& task = *tasks->GetStaticDataVo(1);
  EXPECT_EQ(task.color, 2);
  EXPECT_EQ(task.ShownReward(0)[0].itemNum, 200);
  EXPECT_EQ(task.ShownReward(30)[0].itemNum, 200);
  // The limit is inclusive: 0 and 30 give the ninth cell's 200, and 31 is the first value to give
  // the fourth cell's 100.
  EXPECT_EQ(task.ShownReward(31)[0].itemNum, 100);
  EXPECT_EQ(tasks->GetStaticDataVoByType(5).size(), 1u);
}

TEST(EventTables, FighterTemplatesByIdAndLevel) {
  TableReport report("Config/Active");
  auto fighters = LoadPool<StaticActivePool>(
      "5,1,0,1,m,10|100##0#12|5|1,30001|1#30002|2#30003,一,d\r\n"
      "5,2,0,1,m,,30001,二,d\r\n",
      report);
  ASSERT_EQ(fighters->datapool.size(), 2u) << Describe(report);
  const StaticActiveVo& one = *fighters->GetStaticDataVo(5, 1);
  ASSERT_EQ(one.atts.size(), 3u) << "an empty piece is skipped, a \"0\" is kept";
  EXPECT_EQ(one.atts[1], AttributeVo());
  EXPECT_EQ(one.atts[2], AttributeVo(12, 5, 1));
  // "30003" carries no level, so it is left out of both lists, which keeps skillIds and skillLvs
  // the same length. Row 2's lone "30001" leaves both empty for the same reason.
  EXPECT_EQ(one.skillIds, (std::vector<int32_t>{30001, 30002}));
  EXPECT_EQ(one.skillLvs, (std::vector<int32_t>{1, 2}));
  const StaticActiveVo* two = fighters->GetStaticDataVo(5, 2);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->name, "二");
  EXPECT_TRUE(two->skillIds.empty());
  EXPECT_TRUE(two->skillLvs.empty());
  EXPECT_EQ(fighters->GetStaticDataVo(5, 3), nullptr);

  TableReport bad("Config/Active");
  EXPECT_TRUE(LoadPool<StaticActivePool>("5,1,0,1,m,,30001|x,a,d\r\n6,1,0,1,m,1|a,,a,d\r\n", bad)->datapool.empty());
  ASSERT_EQ(bad.total(), 2u);
  // The skill level "x" sits in cell 6 and the attribute value "a" in cell 5; issues come in row
  // order.
  EXPECT_EQ(bad.issues()[0].column, 6) << Describe(bad);
  EXPECT_EQ(bad.issues()[1].column, 5) << Describe(bad);
}

}  // namespace
}  // namespace Veyrun
