/*
 * Loads short comma-separated texts through LoadPool into the daily dungeon, enemy, box and task
 * pools, then checks the parsed rows and the lookups that find them. Every load has its own
 * TableReport, which collects the rows that could not be read, so pool and report are checked
 * together. Columns in a report count from 0. The tests with well-formed rows require an empty
 * report before they look at the pool; the last test feeds broken rows and checks which column is
 * blamed.
 */
#include <string>

#include <gtest/gtest.h>

#include "tables/TableTestSupport.h"
#include "tables/exploration/DailyTables.h"

namespace Veyrun {
namespace {

using Tables::TableReport;
using Tables::Testing::Describe;
using Tables::Testing::LoadPool;

// The row has 14 cells, one more than the 13 a level needs. The trailing 9 is there to prove that
// it does not reach maxSaoDangTime, which stays 3.
TEST(DailyTables, ReadsADungeonLevelAndAlwaysAllowsThreeSweeps) {
  TableReport report("Config/FuBen");
  auto pool = LoadPool<StaticEverydayFuBenPool>(
      "501,2,金币,30,6,1,icon_gold,fuben_map_1,fuben_1,1280|960,64|83,2,1|0|500,9\r\n", report);
  ASSERT_TRUE(report.empty()) << Describe(report);
  const StaticEverydayFuBenVo* vo = pool->GetStaticDataVo(501);
  ASSERT_NE(vo, nullptr);
  EXPECT_EQ(vo->type, 2);
  EXPECT_EQ(vo->levelName, "金币");
  EXPECT_EQ(vo->needLevel, 30);
  EXPECT_EQ(vo->tili, 6);
  EXPECT_EQ(vo->level, 1);
  EXPECT_EQ(vo->mapData, "fuben_map_1");
  EXPECT_EQ(vo->mapResource, "fuben_1");
  EXPECT_EQ(vo->realSize, (Tables::IntPair{1280, 960}));
  EXPECT_EQ(vo->startPos, (Tables::IntPair{64, 83}));
  EXPECT_EQ(vo->saodangtili, 2);
  // The size is asserted before the index below, because a failed ASSERT leaves the test. The cell
  // 1|0|500 is a single reward whose third part is the amount.
  ASSERT_EQ(vo->saodangreward.size(), 1u);
  EXPECT_EQ(vo->saodangreward[0].itemNum, 500);
  EXPECT_EQ(vo->maxSaoDangTime, 3) << "the table's extra cell is no sweep count";
}

TEST(DailyTables, GroupsLevelsByTypeInFirstSeenOrderAndAnUnknownTypeIsNull) {
  TableReport report("Config/FuBen");
  // The tail holds cells 2 to 12, so id, type and tail make exactly 13 cells, the shortest row the
  // loader accepts. The same row with 12 cells is reported in the last test.
  const std::string tail = ",n,1,1,1,i,m,r,1|1,1|1,1,0|0\r\n";
  auto pool = LoadPool<StaticEverydayFuBenPool>("11,3" + tail + "12,1" + tail + "13,3" + tail, report);
  ASSERT_TRUE(report.empty()) << Describe(report);
  ASSERT_EQ(pool->datapool.size(), 2u);
  // Type 3 comes first because row 11 is read before row 12; sorting by key would put 1 first. Row
  // 13 then joins the existing group for type 3 instead of opening a third one.
  EXPECT_EQ(pool->datapool[0].key, 3);
  EXPECT_EQ(pool->datapool[1].key, 1);
  const auto* three = pool->GetStaticDataVoByType(3);
  ASSERT_NE(three, nullptr);
  ASSERT_EQ(three->size(), 2u);
  EXPECT_EQ((*three)[0].id, 11);
  EXPECT_EQ((*three)[1].id, 13);
  EXPECT_EQ(pool->GetStaticDataVoByType(7), nullptr);
  EXPECT_EQ(pool->GetStaticDataVo(12)->type, 1);
  EXPECT_EQ(pool->GetStaticDataVo(99), nullptr);
}

// The prerequisite cell is a list split at #, in which 0 means no enemy: 0#5#7 gives 5 and 7, and
// a lone 0 gives an empty list. An empty cell is not the same as 0; it is reported as a bad cell
// in the last test.
TEST(DailyTables, EnemyPrerequisitesSkipZeroPieces) {
  struct Case {
    const char* cell;
    std::vector<int32_t> ids;
  };
  const Case cases[] = {{"0", {}}, {"0#5#7", {5, 7}}, {"8", {8}}};
  for (const Case& c : cases) {
    TableReport report("Config/FuBenEnemy");
    auto pool = LoadPool<StaticEverydayFuBenEnemyPool>(
        std::string("9001,501,") + c.cell + ",60001,1|0|10,enemy_a,63|83\r\n", report);
    ASSERT_TRUE(report.empty()) << Describe(report);
    const StaticEverydayFuBenEnemyVo* vo = pool->GetStaticDataVoById(9001);
    ASSERT_NE(vo, nullptr) << c.cell;
    EXPECT_EQ(vo->qianzhiEnemyId, c.ids) << c.cell;
    EXPECT_EQ(vo->battleId, 60001);
    EXPECT_EQ(vo->resourcePath, "enemy_a");
  }
}

// A map cell is 32 wide and 42 high, and the division drops the remainder. 63 / 32 and 83 / 42
// both give 1, while 84 / 42 and 64 / 32 give 2, so the cases sit on both sides of a cell border.
TEST(DailyTables, PositionCellsGiveTheirMapCell) {
  struct Case {
    const char* cell;
    int32_t x, y;
  };
  const Case cases[] = {{"63|83", 1, 1}, {"63|84", 1, 2}, {"64|0", 2, 0}};
  for (const Case& c : cases) {
    TableReport report("Config/FuBenEnemy");
    auto pool = LoadPool<StaticEverydayFuBenEnemyPool>(std::string("1,501,0,60001,0|0,e,") + c.cell + "\r\n", report);
    ASSERT_TRUE(report.empty()) << Describe(report);
    // The key is the level id from column 1, not the row id, and the result is a list because a
    // level can hold several enemies.
    const StaticEverydayFuBenEnemyVo& vo = pool->GetStaticDataVoByFuBenId(501)->front();
    EXPECT_EQ(vo.x, c.x) << c.cell;
    EXPECT_EQ(vo.y, c.y) << c.cell;
  }
}

// The two boxes of level 501 have a box of level 502 between them and descending ids, 3 then 1.
// Grouping must therefore work for rows that are not adjacent, and must not sort by id.
TEST(DailyTables, ALevelsBoxesComeInFileOrder) {
  TableReport report("Config/FuBenBox");
  auto pool = LoadPool<StaticEverydayFuBenResourcePool>(
      "3,501,9001,1|0|5,box_a,96|125,1,3|2\r\n"
      "4,502,0,0|0,box_b,0|0,2,0|0\r\n"
      "1,501,9002,0|0,box_c,32|42,2,1|1\r\n",
      report);
  ASSERT_TRUE(report.empty()) << Describe(report);
  const auto* boxes = pool->GetStaticDataVoById(501);
  ASSERT_NE(boxes, nullptr);
  ASSERT_EQ(boxes->size(), 2u);
  EXPECT_EQ((*boxes)[0].id, 3);
  EXPECT_EQ((*boxes)[1].id, 1);
  EXPECT_EQ((*boxes)[0].qianzhiEnemyId, 9001);
  // The cell comes from the position 96|125: 96 / 32 is 3 and 125 / 42 is 2. openPosition below
  // has the same numbers but is read as it stands from the last cell.
  EXPECT_EQ((*boxes)[0].x, 3);
  EXPECT_EQ((*boxes)[0].y, 2);
  EXPECT_EQ((*boxes)[0].type, 1);
  EXPECT_EQ((*boxes)[0].openPosition, (Tables::IntPair{3, 2}));
  EXPECT_EQ(pool->GetStaticDataVoById(3), nullptr) << "the key is a level id, not a box id";
}

// Eight cells make a complete task. With no ninth cell systemId is -1, so code that reads it has
// to treat -1 as no system.
TEST(DailyTables, ATaskReadsItsSystemOnlyFromANinthCell) {
  TableReport report("Config/DayWeekTask");
  auto pool = LoadPool<StaticEverydayTaskPool>(
      "101,5,0|3,3|0|20,登录,10,icon,1\r\n"
      "102,77,2|1,3|0|20,分享,10,icon,1,1204\r\n",
      report);
  ASSERT_TRUE(report.empty()) << Describe(report);
  const StaticEverydayTaskVo* eight = pool->GetStaticDataVo(101);
  ASSERT_NE(eight, nullptr);
  EXPECT_EQ(eight->activeType, 5);
  EXPECT_EQ(eight->param1, 0);
  EXPECT_EQ(eight->param2, 3);
  EXPECT_EQ(eight->desc, "登录");
  EXPECT_EQ(eight->jifen, 10);
  EXPECT_EQ(eight->taskType, 1);
  EXPECT_EQ(eight->systemId, -1);
  EXPECT_EQ(pool->GetStaticDataVo(102)->systemId, 1204);
  EXPECT_EQ(pool->GetStaticDataVo(103), nullptr);
}

TEST(DailyTables, OneTaskIdInTwoTablesGivesTwoRows) {
  TableReport daily("Config/DayWeekTask");
  TableReport pass("Config/ZhanLingTask");
  auto dailyPool = LoadPool<StaticEverydayTaskPool>("7,1,0|1,3|0|1,日常,5,i,1\r\n", daily);
  auto passPool = LoadPool<StaticEverydayTaskPool>("7,2,0|9,3|0|2,战令,50,i,2\r\n", pass);
  ASSERT_TRUE(daily.empty() && pass.empty());
  // Compares addresses, not contents: each pool owns its rows, so an id has to be unique only
  // within one table and the second load does not replace the first.
  ASSERT_NE(dailyPool->GetStaticDataVo(7), passPool->GetStaticDataVo(7));
  EXPECT_EQ(dailyPool->GetStaticDataVo(7)->desc, "日常");
  EXPECT_EQ(passPool->GetStaticDataVo(7)->desc, "战令");
}

// A row that is too short is blamed on the index of its first missing cell, so 6 cells give column
// 6. Otherwise the column is that of the unreadable cell.
TEST(DailyTables, BadRowsAreReportedAndSkipped) {
  struct Case {
    const char* row;
    int32_t column;
  };
  const Case enemyCases[] = {
      {"1,501,0,60001,0|0,e", 6},        // under its 7 cells
      {"1,501,,60001,0|0,e,1|1", 2},     // empty prerequisites
      {"1,501,0#x,60001,0|0,e,1|1", 2},  // a prerequisite that is no number
      {"1,501,0,60001,0|0,e,63", 6},     // a position without its second number
  };
  for (const Case& c : enemyCases) {
    TableReport report("Config/FuBenEnemy");
    // The good row comes after the bad one, which shows that loading goes on past an error and
    // drops just the row at fault.
    auto pool = LoadPool<StaticEverydayFuBenEnemyPool>(std::string(c.row) + "\r\n2,501,0,1,0|0,e,1|1\r\n", report);
    // This has to be an ASSERT, since the next line indexes the first issue. When it fails, the
    // remaining cases of the loop do not run either.
    ASSERT_EQ(report.total(), 1u) << c.row;
    EXPECT_EQ(report.issues()[0].column, c.column) << c.row << ": " << Describe(report);
    EXPECT_EQ(pool->RowCount(), 1u) << "the good row stays: " << c.row;
  }
  const Case otherCases[] = {
      {"1,2,n,1,1,1,i,m,r,1|1,1|1,1", 12},     // dungeon level under 13 cells
      {"1,2,n,1,1,1,i,m,r,1,1|1,1,0|0", 9},    // a pair without its second number
      {"1,2,n,x,1,1,i,m,r,1|1,1|1,1,0|0", 3},  // a bad number
  };
  for (const Case& c : otherCases) {
    TableReport report("Config/FuBen");
    auto pool = LoadPool<StaticEverydayFuBenPool>(std::string(c.row) + "\r\n", report);
    ASSERT_EQ(report.total(), 1u) << c.row;
    EXPECT_EQ(report.issues()[0].column, c.column) << c.row << ": " << Describe(report);
    EXPECT_EQ(pool->RowCount(), 0u);
  }
  TableReport boxReport("Config/FuBenBox");
  // The pool is a temporary that is gone after this statement; the report is a separate object and
  // can still be read below.
  EXPECT_EQ(LoadPool<StaticEverydayFuBenResourcePool>("3,501,9001,0|0,b,1|1,1\r\n", boxReport)->RowCount(), 0u);
  EXPECT_EQ(boxReport.issues().at(0).column, 7);
  TableReport taskReport("Config/DayWeekTask");
  // This row is one cell short and its parameter cell also lacks a second number, yet it counts as
  // one issue.
  EXPECT_EQ(LoadPool<StaticEverydayTaskPool>("7,1,3,3|0|1,d,5,i\r\n", taskReport)->RowCount(), 0u);
  EXPECT_EQ(taskReport.total(), 1u);
}

}  // namespace
}  // namespace Veyrun
