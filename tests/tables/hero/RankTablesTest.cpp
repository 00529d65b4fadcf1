/*
 * Checks how rank and boss rows of comma-separated text become pool entries. A test writes the
 * text by hand, splits it with StaticDataPool::LoadData and gives the result to a pool's AddData,
 * then looks at datapool or the lookups. Where a TableReport is passed along, it collects the rows
 * that could not be read, so a skipped row can be told from one that was read wrongly.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tables/StaticDataPool.h"
#include "tables/hero/RankTables.h"
#include "tables/reader/TableReport.h"

namespace Veyrun {
namespace {

using Tables::TableReport;

std::string Describe(const TableReport& report) { return report.empty() ? "" : report.Describe(report.issues()[0]); }

// One rank row whose unlock cell and exp cell are given.
std::string RankRow(const std::string& exp, const std::string& unlocks) {
  // Twelve cells, counted from 0: exp lands in cell 1 and the unlock list in cell 10, the columns
  // the malformed cases expect. An argument with a comma in it would shift the cells after it.
  return "2," + exp + ",9001,白银,d,ic,2,1,3|0|100#5|7|2,88," + unlocks + ",120";
}

TEST(RankTables, ReadsEveryColumnOfARank) {
  TableReport report("Config/ZhuJueWeiJieUp");
  StaticZhuJueWeiJiePool pool;
  pool.AddData(StaticDataPool::LoadData("h\r\n" + RankRow("2147483647", "3|201#6|2") + "\r\n", &report));
  ASSERT_EQ(pool.datapool.size(), 1u) << Describe(report);
  const StaticZhuJueWeiJieVo& vo = pool.datapool[0];
  EXPECT_EQ(vo.level, 2);
  EXPECT_EQ(vo.exp, 2147483647);
  EXPECT_EQ(vo.bossId, 9001);
  EXPECT_EQ(vo.weiJieName, "白银");
  EXPECT_EQ(vo.desc, "d");
  EXPECT_EQ(vo.icon, "ic");
  // sLevel and lLevel stand in cells 6 and 7 here.
  EXPECT_EQ(vo.sLevel, 2);
  EXPECT_EQ(vo.lLevel, 1);
  ASSERT_EQ(vo.rewards.size(), 2u);
  // The reward cell is 3|0|100#5|7|2: # parts the entries and | the fields, so the second entry's
  // item id is its middle field, 7.
  EXPECT_EQ(vo.rewards[1].itemId, 7);
  EXPECT_EQ(vo.taskId, 88);
  EXPECT_EQ(vo.openParams, (std::vector<OpenParam>{{3, 201}, {6, 2}}));
  EXPECT_EQ(vo.tilishangxian, 120);
}

TEST(RankTables, UnlockCells) {
  struct Case {
    const char* cell;
    std::vector<OpenParam> unlocks;
  };
  // Empty entries between or after # add nothing, so 4|12##5|3# gives two unlocks. A third field
  // is ignored, and blanks around a number are dropped.
  const Case cases[] = {
      {"3|201#6|2", {{3, 201}, {6, 2}}}, {"", {}}, {"#", {}}, {"4|12##5|3#", {{4, 12}, {5, 3}}}, {"6|2|99", {{6, 2}}},
      {" 5 | 30 ", {{5, 30}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    TableReport report("Config/ZhuJueWeiJieUp");
    StaticZhuJueWeiJiePool pool;
    pool.AddData(StaticDataPool::LoadData("h\r\n" + RankRow("10", c.cell), &report));
    ASSERT_EQ(pool.datapool.size(), 1u) << Describe(report);
    EXPECT_EQ(pool.datapool[0].openParams, c.unlocks);
  }
}

TEST(RankTables, MalformedRanksAreSkippedAndReported) {
  struct Case {
    const char* name;
    std::string row;
    int32_t column;
  };
  const Case cases[] = {
      {"unlock of one field", RankRow("10", "3|201#6"), 10},
      {"unlock not a number", RankRow("10", "3|x"), 10},
      {"the marker 0 is no unlock list", RankRow("10", "0"), 10},
      {"exp past 32 bits", RankRow("2147483648", ""), 1},
      {"exp not a number", RankRow("1e3", ""), 1},
      {"eleven cells", "2,10,0,n,d,ic,2,1,,88,", 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableReport report("Config/ZhuJueWeiJieUp");
    StaticZhuJueWeiJiePool pool;
    pool.AddData(
        StaticDataPool::LoadData("h\r\n" + RankRow("5", "") + "\r\n" + c.row + "\r\n" + RankRow("6", ""), &report));
    EXPECT_EQ(pool.datapool.size(), 2u);
    ASSERT_EQ(report.total(), 1u);
    EXPECT_EQ(report.issues()[0].line, 3);
    // For the row of eleven cells the column is 11, the index of the absent twelfth cell.
    EXPECT_EQ(report.issues()[0].column, c.column) << Describe(report);
  }
}

TEST(RankTables, LookupsByLevelAndTheHighestRank) {
  StaticZhuJueWeiJiePool pool;
  EXPECT_EQ(pool.GetMaxStaticDataVo(), nullptr);
  // Not sorted by level: the last row is still the highest rank.
  pool.AddData(
      StaticDataPool::LoadData("h\r\n"
                               "1,10,0,a,,,1,1,,0,,50\r\n"
                               "3,30,0,c,,,3,1,,0,,70\r\n"
                               "2,20,0,b,,,2,1,,0,,60\r\n"
                               "3,99,0,d,,,3,1,,0,,80\r\n"));
  ASSERT_EQ(pool.datapool.size(), 4u);
  EXPECT_EQ(pool.GetStaticDataVo(0), nullptr);
  EXPECT_EQ(pool.GetStaticDataVo(2), &pool.datapool[2]);
  // Rows 1 and 3 both have level 3: the lookup by level returns the first of them,
  // GetMaxStaticDataVo the last.
  EXPECT_EQ(pool.GetStaticDataVo(3), &pool.datapool[1]);
  EXPECT_EQ(pool.GetMaxStaticDataVo(), &pool.datapool[3]);
}

TEST(RankTables, OpenParamFromCodeSkipsWhatItCannotRead) {
  EXPECT_EQ(OpenParam::GetList("3|201#oops#6|2#"), (std::vector<OpenParam>{{3, 201}, {6, 2}}));
  EXPECT_EQ(OpenParam("5|12"), (OpenParam{5, 12}));
  EXPECT_EQ(OpenParam("5"), OpenParam{});
}

TEST(RankTables, BossRowsReadOnlyTheirId) {
  TableReport report("Config/ZhuJueWeiJieBoss");
  StaticZhuJueWeiJieBossPool pool;
  // Only boss is reported, as its id is no number; 702 is complete with a single cell.
  pool.AddData(StaticDataPool::LoadData("h\r\n701,not read,x\r\n702\r\nboss\r\n", &report));
  ASSERT_EQ(pool.datapool.size(), 2u);
  EXPECT_EQ(report.total(), 1u);
  EXPECT_EQ(pool.GetStaticDataVo(702), &pool.datapool[1]);
  EXPECT_EQ(pool.GetStaticDataVo(0), nullptr);
}

}  // namespace
}  // namespace Veyrun
