/*
 * Covers goal rows, guide steps and the tables that map a running total to a row by thresholds.
 * Rows go through LoadPool into a pool, and the tests then query it by id, by id and step, or by
 * total. A missing key gives null or an empty list, but a total outside the bands still gets a row
 * as long as the table has one. Rejected rows must leave one issue each and must not stop the rows
 * after them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "tables/TableTestSupport.h"
#include "tables/economy/GoalTables.h"

namespace Veyrun {
namespace {

using Tables::TableReport;
using Tables::Testing::Describe;
using Tables::Testing::LoadPool;

TEST(GoalTables, ReadsAGoalTaskAndItsEmptyRecordRepeatsOnce) {
  TableReport report("Config/MuBiaoTask");
  auto pool = LoadPool<StaticMuBiaoTaskPool>("3001,12,5|2,3|0|100#1|1001|2,通关第5关,0,icon,1,x,40,0\r\n", report);
  ASSERT_TRUE(report.empty()) << Describe(report);
  const StaticMuBiaoTaskVo* vo = pool->GetStaticDataVo(3001);
  ASSERT_NE(vo, nullptr);
  EXPECT_EQ(vo->activeType, 12);
  EXPECT_EQ(vo->param1, 5);
  EXPECT_EQ(vo->param2, 2);
  ASSERT_EQ(vo->reward.size(), 2u);
  EXPECT_EQ(vo->desc, "通关第5关");
  EXPECT_EQ(vo->guideId, 40);
  // The row writes 0 in its eleventh cell while a default record holds 1, so a written 0 must not
  // be taken for a missing value.
  EXPECT_EQ(vo->repeatTime, 0);
  EXPECT_EQ(pool->GetStaticDataVo(3002), nullptr);

  const StaticMuBiaoTaskVo empty;
  EXPECT_EQ(empty.repeatTime, 1);
  EXPECT_EQ(empty.id, 0);
  EXPECT_TRUE(empty.reward.empty());
}

TEST(GoalTables, GuideStepsEndPastTheLastAndAnEventDelayNamesItsEvent) {
  TableReport report("Config/MuBiaoJump");
  auto pool = LoadPool<StaticMuBiaoJumpPool>(
      "40,0,101,点这里,1,0.5\r\n"
      "41,0,-1,去采集,1,0.1\r\n"
      "40,1,-2,打败它,2,100069\r\n",
      report);
  ASSERT_TRUE(report.empty()) << Describe(report);
  // The rows of guide 40 stand on either side of a row of guide 41, so the list has to be gathered
  // by id and not taken as one run.
  std::vector<const StaticMuBiaoJumpVo*> steps = pool->GetStaticDataVoList(40);
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0]->step, 0);
  EXPECT_EQ(steps[1]->step, 1);
  // 0.5 has an exact binary form, so comparing for equality holds here.
  EXPECT_EQ(steps[0]->delayParam, 0.5f);
  EXPECT_EQ(steps[0]->DelayEventId(), 0);
  EXPECT_EQ(steps[1]->delayType, 2);
  // With delay type 2 the last cell is an event id instead of a delay, and with type 1
  // DelayEventId gives 0. 100069 is far below 2^24, so even single precision holds it exactly.
  EXPECT_EQ(steps[1]->DelayEventId(), 100069);
  EXPECT_EQ(pool->GetStaticDataVo(40, 1)->pos, -2);
  EXPECT_EQ(pool->GetStaticDataVo(40, 2), nullptr);
  EXPECT_TRUE(pool->GetStaticDataVoList(99).empty());
}

TEST(GoalTables, AltarBandsGiveTheLastRowOutsideEveryBand) {
  TableReport report("Config/YingLingJiTanRank");
  auto ranks = LoadPool<StaticJiTanPool>("1,0,12|10,1,1\r\n2,100,12|20,1,2\r\n3,300,12|30,2,1\r\n", report);
  TableReport openReport("Config/YingLingJiTanNum");
  auto slots = LoadPool<StaticJiTanOpenPool>("0,1\r\n100,2\r\n300,3\r\n", openReport);
  TableReport shenReport("Config/MuShenJiTan");
  auto offering = LoadPool<StaticMuShenPool>("1,0,12|1\r\n2,100,12|2\r\n3,300,12|3\r\n", shenReport);
  ASSERT_TRUE(report.empty() && openReport.empty() && shenReport.empty());
  struct Case {
    int32_t total;
    int32_t row;
  };
  // A row covers totals from its own threshold up to just before the next one: 299 is still in 100
  // to 299, row 2, and 300 opens row 3. -5 lies below the first threshold and gets the last row,
  // just as 5000 does.
  const Case cases[] = {{0, 1}, {99, 1}, {100, 2}, {299, 2}, {300, 3}, {5000, 3}, {-5, 3}};
  for (const Case& c : cases) {
    EXPECT_EQ(ranks->GetStaticDataVoByExp(c.total)->level, c.row) << c.total;
    EXPECT_EQ(slots->GetStaticDataVo(c.total)->openNum, c.row) << c.total;
    EXPECT_EQ(offering->GetStaticDataVoByExp(c.total)->level, c.row) << c.total;
  }
  EXPECT_EQ(ranks->GetStaticDataVo(3)->lLevel, 2);
  ASSERT_EQ(ranks->GetStaticDataVo(2)->atts.size(), 1u);
  EXPECT_EQ(slots->GetStaticDataVoByOpenNum(3)->exp, 300);
  EXPECT_EQ(slots->GetStaticDataVoByOpenNum(4), nullptr) << "the slot after the last";
}

TEST(GoalTables, AOneRowBandTableAlwaysAnswersItsRowAndAnEmptyOneNone) {
  TableReport report("Config/MuShenJiTan");
  auto one = LoadPool<StaticMuShenPool>("7,50,12|1\r\n", report);
  // The single row answers even below its threshold of 50, so -1 and 0 also give level 7.
  for (int32_t total : {-1, 0, 50, 1000000}) EXPECT_EQ(one->GetStaticDataVoByExp(total)->level, 7) << total;

  StaticJiTanPool empty;
  Engine::LogRecorder log;
  EXPECT_EQ(empty.GetStaticDataVoByExp(10), nullptr);
  EXPECT_EQ(empty.GetStaticDataVoByExp(20), nullptr);
  // Two lookups on the empty table leave a single log entry, so repeated calls must not repeat the
  // message.
  EXPECT_EQ(log.Count("StaticJiTanPool.GetStaticDataVoByExp: the table has no rows"), 1u);
}

TEST(GoalTables, ReadsTheSpiritPointsAndOfferingItems) {
  TableReport report("Config/YingLingJiTanDian");
  auto points = LoadPool<StaticJiTanExpPool>("5,1,2,3,4,5,6,7\r\n", report);
  TableReport itemReport("Config/MuShenJiTanExp");
  auto items = LoadPool<StaticMuShenExpPool>("50012,30\r\n", itemReport);
  ASSERT_TRUE(report.empty() && itemReport.empty());
  const StaticJiTanExpVo* row = points->GetStaticDataVo(5);
  ASSERT_NE(row, nullptr);
  // The row holds seven different values, so two swapped columns would fail here.
  EXPECT_EQ(row->levelExp, 1);
  EXPECT_EQ(row->shenqiExp, 2);
  EXPECT_EQ(row->shengeExp, 3);
  EXPECT_EQ(row->shenhuaExp, 4);
  EXPECT_EQ(row->wuqiExp, 5);
  EXPECT_EQ(row->yifuExp, 6);
  EXPECT_EQ(row->xieziExp, 7);
  EXPECT_EQ(items->GetStaticDataVo(50012)->exp, 30);
  EXPECT_EQ(items->GetStaticDataVo(1), nullptr);
}

TEST(GoalTables, BadGoalRowsAreReportedAndSkipped) {
  struct Case {
    const char* row;
    int32_t column;
  };
  // For a short row the reported column is the index of the first absent cell: ten cells fill 0 to
  // 9, so the report says 10. The other rows name the cell that could not be read.
  const Case cases[] = {
      {"3001,12,5|2,0|0,d,0,i,1,x,40", 10},   // under 11 cells
      {"3001,12,5,0|0,d,0,i,1,x,40,1", 2},    // cell 2 without "|"
      {"3001,12,5|x,0|0,d,0,i,1,x,40,1", 2},  // a pair number that is no number
      {"3001,12,5|2,0|0,d,0,i,1,x,4o,1", 9},  // a bad number
  };
  for (const Case& c : cases) {
    TableReport report("Config/MuBiaoTask");
    // A good row follows each bad one, to show that loading goes on; its 3002 must be the one
    // record left.
    auto pool = LoadPool<StaticMuBiaoTaskPool>(std::string(c.row) + "\r\n3002,1,0|1,0|0,d,0,i,1,x,0,1\r\n", report);
    ASSERT_EQ(report.total(), 1u) << c.row;
    EXPECT_EQ(report.issues()[0].column, c.column) << Describe(report);
    ASSERT_EQ(pool->RowCount(), 1u) << c.row;
    EXPECT_EQ(pool->datapool[0].id, 3002);
  }
}

}  // namespace
}  // namespace Veyrun
