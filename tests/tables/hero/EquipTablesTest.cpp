/*
 * Covers the tables for equipment, artifacts, deification, gems and items. Each test turns rows
 * into a text under a header line, fills a pool through StaticDataPool::LoadData and AddData, and
 * then queries it. Two rules recur: a row with a bad cell is dropped alone and reported with its
 * line and column, and several lookups depend on the order of rows in the table instead of on
 * their level numbers. Rows are therefore sometimes out of order, repeated or interleaved on
 * purpose.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "tables/reader/TableReport.h"

namespace Veyrun {
namespace {

using Tables::TableReport;

std::string Text(const std::vector<std::string>& rows) {
  std::string text = "header";
  for (const std::string& row : rows) text += "\r\n" + row;
  return text + "\r\n";
}

// The report may be null, for tests that look only at the resulting rows.
template <class Pool>
void Fill(Pool& pool, const std::vector<std::string>& rows, TableReport* report) {
  pool.AddData(StaticDataPool::LoadData(Text(rows), report));
}

std::string FirstIssue(const TableReport& report) { return report.empty() ? "" : report.Describe(report.issues()[0]); }

// Equipment 7 has levels 1 to 3 asking for rank 10, 20 and 30; equipment 8's rows are
// interleaved with them.
const std::vector<std::string> kEquipRows = {
    "7,1,1,1,10|500#12|30.5,5|1001|2#1|0|100,eq7,d1,w1,,10",
    "8,1,1,1,0,0|0,eq8,d,w,,5",
    "7,2,2,1,10|600,,eq7,d2,w2,5|10,20",
    "7,3,3,1,10|700,,eq7,d3,w3,5|10|20,30",
};

TEST(EquipTables, EquipmentRowsAreGroupedByIdInFileOrder) {
  TableReport report("Config/HeroEquip");
  StaticEquipPool pool;
  Fill(pool, kEquipRows, &report);
  ASSERT_TRUE(report.empty()) << FirstIssue(report);

  // Equipment 8 stands between the rows of equipment 7 in the text, yet the list for 7 holds its
  // three rows without a gap and in table order.
  const std::vector<StaticEquipVo>& seven = pool.GetStaticDataVoList(7);
  ASSERT_EQ(seven.size(), 3u);
  EXPECT_EQ(seven[0].level, 1);
  EXPECT_EQ(seven[1].level, 2);
  EXPECT_EQ(seven[2].level, 3);
  EXPECT_EQ(pool.GetStaticDataVoList(8).size(), 1u);

  const StaticEquipVo& first = seven[0];
  ASSERT_EQ(first.atts.size(), 2u);
  EXPECT_EQ(first.atts[1].attLogic, 12);
  EXPECT_EQ(first.atts[1].attValue, 30.5);
  ASSERT_EQ(first.needResources.size(), 2u);
  EXPECT_EQ(first.needResources[0].itemId, 1001);
  EXPECT_EQ(first.needResources[1].itemNum, 100);
  EXPECT_EQ(first.icon, "eq7");
  EXPECT_EQ(first.weijieDesc, "w1");
  EXPECT_TRUE(first.attOpenLevels.empty());
  // Open levels are separated by "|" and not by "#". An empty cell, as in the first row, means no
  // open levels.
  EXPECT_EQ(seven[2].attOpenLevels, (std::vector<int32_t>{5, 10, 20}));
  // Nothing can be written as "0" in the attribute cell and "0|0" in the resource cell; both give
  // empty lists.
  EXPECT_TRUE(pool.GetStaticDataVoList(8)[0].atts.empty());
  EXPECT_TRUE(pool.GetStaticDataVoList(8)[0].needResources.empty());

  // The list handed out is the pool's own.
  EXPECT_EQ(&pool.GetStaticDataVoList(7)[1], pool.GetStaticDataVo(7, 2));
}

TEST(EquipTables, EquipmentLookupsByLevelAndRank) {
  StaticEquipPool pool;
  Fill(pool, kEquipRows, nullptr);

  EXPECT_EQ(pool.GetStaticDataVo(999, 1), nullptr);
  // An unknown id gives an empty list by reference, so callers need no null check here, unlike
  // with the single row lookups.
  EXPECT_TRUE(pool.GetStaticDataVoList(999).empty());
  EXPECT_EQ(pool.GetStaticDataVo(7, 4), nullptr);
  EXPECT_EQ(pool.GetStaticEquipMaxLv(7), 3);
  EXPECT_EQ(pool.GetStaticEquipMaxLv(999), 0);

  struct Case {
    int32_t id;
    int32_t rank;
    int32_t maxByRank;  // GetStaticEquipMaxLvByIdAndLv
    int32_t nowLevel;   // level of GetStaticDataVoByNowWeiJie; 0 for null
  };
  // A row fits only if its rank is strictly below the one asked for. Equipment 7 asks for 10, 20
  // and 30, so rank 10 fits nothing, 11 reaches level 1, 30 still gives level 2 and 31 gives level
  // 3. Both lookups agree because levels and ranks rise together in these rows.
  const Case cases[] = {
      {7, 25, 2, 2}, {7, 10, 0, 0}, {7, 5, 0, 0},    {7, 11, 1, 1},
      {7, 31, 3, 3}, {7, 30, 2, 2}, {999, 50, 0, 0}, {8, 6, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " at rank " + std::to_string(c.rank));
    EXPECT_EQ(pool.GetStaticEquipMaxLvByIdAndLv(c.id, c.rank), c.maxByRank);
    const StaticEquipVo* now = pool.GetStaticDataVoByNowWeiJie(c.id, c.rank);
    // The null row is written as 0 in the cases, which works because no row in kEquipRows has
    // level 0.
    if (c.nowLevel == 0) {
      EXPECT_EQ(now, nullptr);
    } else {
      ASSERT_NE(now, nullptr);
      EXPECT_EQ(now->id, c.id);
      EXPECT_EQ(now->level, c.nowLevel);
    }
  }
}

TEST(EquipTables, EquipmentLookupsFollowFileOrderNotLevelOrder) {
  // Levels out of order: the last row counts as the maximum, the greatest level wins by rank,
  // the first of equal levels on a tie, and the backward walk stops at the last fitting row.
  StaticEquipPool pool;
  // The levels are 2, 9, 9, 4 and the ranks 1, 2, 3, 4, so table order, level and rank no longer
  // point to the same row.
  Fill(pool, {"5,2,0,0,,,a,,,,1", "5,9,0,0,,,b,,,,2", "5,9,0,0,,,c,,,,3", "5,4,0,0,,,d,,,,4"}, nullptr);
  EXPECT_EQ(pool.GetStaticEquipMaxLv(5), 4);
  ASSERT_NE(pool.GetStaticDataVoByNowWeiJie(5, 10), nullptr);
  // All four rows fit rank 10. The greatest level is 9, and of the two rows that have it the
  // earlier, "b", is returned.
  EXPECT_EQ(pool.GetStaticDataVoByNowWeiJie(5, 10)->icon, "b");
  // Here the walk starts at the last row, whose rank 4 is below 10, so its level 4 is the answer
  // even though 9 exists.
  EXPECT_EQ(pool.GetStaticEquipMaxLvByIdAndLv(5, 10), 4);
  // Rank 4 is not below 4, so the last row is passed over and the row before it, with rank 3 and
  // level 9, answers.
  EXPECT_EQ(pool.GetStaticEquipMaxLvByIdAndLv(5, 4), 9);
}

TEST(EquipTables, ArtifactLevels) {
  TableReport report("Config/HeroShenQi");
  StaticHeroShenQiUpPool pool;
  // Asked before any rows are added: an empty pool gives 0.
  EXPECT_EQ(pool.GetStaticHeroShenQiMaxLevel(), 0);
  Fill(pool, {"1,1,1,12|100,5|2001|3,10", "2,2,1,12|200,5|2001|5,20", "3,1,2,12|300#13|1.5,,30"}, &report);
  ASSERT_TRUE(report.empty()) << FirstIssue(report);

  EXPECT_EQ(pool.GetStaticHeroShenQiMaxLevel(), 3);
  ASSERT_NE(pool.GetStaticDataVo(3), nullptr);
  EXPECT_EQ(pool.GetStaticDataVo(3)->atts.size(), 2u);
  EXPECT_EQ(pool.GetStaticDataVo(9), nullptr);
  EXPECT_EQ(pool.GetStaticDataVoLevel(1).size(), 2u);
  EXPECT_TRUE(pool.GetStaticDataVoLevel(5).empty());

  // The comparison is strict here as well: the rows ask for 10, 20 and 30, so rank 10 gives 0, 11
  // gives 1 and 25 gives 2.
  const std::pair<int32_t, int32_t> byRank[] = {{10, 0}, {5, 0}, {11, 1}, {25, 2}, {31, 3}};
  for (auto [rank, level] : byRank) {
    SCOPED_TRACE(rank);
    EXPECT_EQ(pool.GetStaticHeroShenQiMaxLevelByWeiJieLv(rank), level);
  }
}

// Both tables take one number out of a "|" cell. The artifact reads the third field as its skill
// and the task reads the second as its target, so one cell can suit one table and be refused by
// the other.
TEST(EquipTables, ArtifactSkillAndTaskTargetComeFromBarFields) {
  struct Case {
    std::string cell;
    bool artifactOk;
    int32_t skillId;
    bool taskOk;
    int32_t target;
  };
  // "1|30" has no third field, so the artifact row is dropped while the task gets 30. In "1|2|"
  // the third field exists but is empty, which is no number either. The artifact skill in
  // "x|7|40001|junk" is still read, because the fields around it are ignored.
  const Case cases[] = {
      {"1|2|5003", true, 5003, true, 2},
      {"1|30", false, 0, true, 30},
      {"x|7|40001|junk", true, 40001, true, 7},  // the other fields are not read
      {"30", false, 0, false, 0},
      {"", false, 0, false, 0},
      {"1|2|", false, 0, true, 2},
      {"1|2|abc", false, 0, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    TableReport artifactReport("Config/HeroShenQiSkill");
    StaticShenQiPool artifacts;
    Fill(artifacts, {"1001,3," + c.cell + ",11#12#,name,short,icon,long"}, &artifactReport);
    EXPECT_EQ(artifacts.datapool.size(), c.artifactOk ? 1u : 0u);
    EXPECT_EQ(artifactReport.empty(), c.artifactOk);
    if (!c.artifactOk) {
      ASSERT_FALSE(artifactReport.empty());
      EXPECT_EQ(artifactReport.issues()[0].column, 2);
    } else {
      const StaticShenQiVo* vo = artifacts.GetStaticDataVo(1001);
      ASSERT_NE(vo, nullptr);
      EXPECT_EQ(vo->skillId, c.skillId);
      EXPECT_EQ(vo->weijie, 3);
      // The cell is "11#12#"; its trailing "#" adds no third id.
      EXPECT_EQ(vo->taskIds, (std::vector<int32_t>{11, 12}));
      EXPECT_EQ(vo->desc2, "long");
      // Both stay 0 even when the cell starts with "1|2", so its first two fields are not copied
      // into them.
      EXPECT_EQ(vo->skillParam1, 0);
      EXPECT_EQ(vo->skillParam2, 0);
    }

    TableReport taskReport("Config/ShenQiTask");
    StaticShenQiTaskPool tasks;
    Fill(tasks, {"11,45," + c.cell + ",unread,text,icon"}, &taskReport);
    EXPECT_EQ(tasks.datapool.size(), c.taskOk ? 1u : 0u);
    if (!c.taskOk) {
      ASSERT_FALSE(taskReport.empty());
      EXPECT_EQ(taskReport.issues()[0].column, 2);
    } else {
      const StaticShenQiTaskVo* vo = tasks.GetStaticDataVo(11);
      ASSERT_NE(vo, nullptr);
      EXPECT_EQ(vo->target, c.target);
      EXPECT_EQ(vo->type, 45);
      EXPECT_EQ(vo->desc, "text");
    }
  }
}

TEST(EquipTables, DeificationLevels) {
  TableReport report("Config/ShenHua");
  StaticShenHuaPool pool;
  EXPECT_EQ(pool.GetStaticShenHuaMaxLevel(), 0);
  Fill(pool, {"0,0,0,5,0,5|3001|1,start", "1,1,1,10,10|100#11|2.5,5|3001|2,one", "2,2,1,15,10|200,,two"}, &report);
  ASSERT_TRUE(report.empty()) << FirstIssue(report);
  EXPECT_EQ(pool.GetStaticShenHuaMaxLevel(), 2);
  const StaticShenHuaVo* one = pool.GetStaticDataVo(1);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->weijie, 10);
  ASSERT_EQ(one->atts.size(), 2u);
  EXPECT_EQ(one->atts[1].attValue, 2.5);
  // The row with key 0 is a real row, with "0" as its attribute cell. A key that is absent gives
  // null, as 3 does below.
  EXPECT_TRUE(pool.GetStaticDataVo(0)->atts.empty());
  EXPECT_EQ(pool.GetStaticDataVo(3), nullptr);
  // Selects by the third cell, which is 0, 1 and 1, so the last two rows come back in table order.
  std::vector<const StaticShenHuaVo*> tier = pool.GetStaticDataVoList(1);
  ASSERT_EQ(tier.size(), 2u);
  EXPECT_EQ(tier[0]->desc, "one");
  EXPECT_EQ(tier[1]->desc, "two");
}

TEST(EquipTables, DeificationBossStagesInFileOrder) {
  TableReport report("Config/ShenHuaBoss");
  StaticShenHuaBossPool pool;
  Fill(pool,
       {"1,2,a,9001,5|1|1,3,1000,boss2,60,3", "2,4,b,9002,,1,1000,boss4,60,2", "3,2,c,9003,0|0,3,1000,boss2,60,3",
        "4,2,d,9004,3|0|50,3,1000,boss2,60,3"},
       &report);
  ASSERT_TRUE(report.empty()) << FirstIssue(report);
  // The key is the second cell, which several rows may share, so the result is a list: rows 1, 3
  // and 4 have a 2 there.
  std::vector<const StaticShenHuaBossVo*> stages = pool.GetStaticDataVo(2);
  ASSERT_EQ(stages.size(), 3u);
  EXPECT_EQ(stages[0]->id, 1);
  EXPECT_EQ(stages[1]->id, 3);
  EXPECT_EQ(stages[2]->id, 4);
  EXPECT_EQ(stages[2]->battleId, 9004);
  ASSERT_EQ(stages[2]->reward.size(), 1u);
  EXPECT_EQ(stages[2]->reward[0].itemNum, 50);
  EXPECT_TRUE(stages[1]->reward.empty());
  EXPECT_EQ(stages[0]->icon, "boss2");
  EXPECT_EQ(stages[0]->challengeTime, 3);
  // A row with id 3 exists, but none has 3 in its second cell, which shows that the id is not what
  // is searched.
  EXPECT_TRUE(pool.GetStaticDataVo(3).empty());
}

TEST(EquipTables, Gems) {
  TableReport report("Config/BaoShi");
  StaticBaoShiPool pool;
  // Both rows have id 301 and differ only in name, so the name "Ruby" below proves that the
  // earlier row is returned.
  Fill(pool, {"301,Ruby,gem1,1,12,red,4001,2,3,5,302", "301,Copy,gem1,1,12,red,4001,2,3,5,302"}, &report);
  ASSERT_TRUE(report.empty()) << FirstIssue(report);
  const StaticBaoShiVo* gem = pool.GetStaticDataVo(301);
  ASSERT_NE(gem, nullptr);
  EXPECT_EQ(gem->name, "Ruby");
  EXPECT_EQ(gem->xilianId, 4001);
  EXPECT_EQ(gem->xilianNum, 2);
  EXPECT_EQ(gem->xilianExtraNum, 3);
  EXPECT_EQ(gem->color, 5);
  EXPECT_EQ(gem->nextBaoShi, 302);
  EXPECT_EQ(pool.GetStaticDataVo(302), nullptr);
}

// Builds a row of seventeen cells. Counted from 0, the three flags are cells 8, 9 and 12 and the
// method list is the last cell, 16.
std::string ItemRow(const std::string& canUse, const std::string& canSell, const std::string& canLianZhi,
                    const std::string& getMethod) {
  return "1001,3,5|2001|2#3|0|5000000000,10,Potion,heals,item1,50," + canUse + "," + canSell + ",0,4," + canLianZhi +
         ",5,7,eft1," + getMethod;
}

TEST(EquipTables, ItemsReadTheirFlagsAsWholeNumbers) {
  struct Case {
    std::string canUse, canSell, canLianZhi, getMethod;
    bool ok;
    int32_t badColumn;
    bool use, sell, lianZhi;
    std::vector<std::string> methods;
  };
  // A flag is parsed as a number and is true only for 1: " 1" and "01" pass as 1, while "2" is
  // valid but false. A word or an empty cell is no number and drops the row. The method list keeps
  // the empty piece in "a##b", yet an empty cell gives no methods at all.
  const Case cases[] = {
      {"1", "0", "1", "", true, -1, true, false, true, {}},
      {" 1", "01", "2", "shop#dungeon 3", true, -1, true, true, false, {"shop", "dungeon 3"}},
      {"0", "1", "0", "a##b", true, -1, false, true, false, {"a", "", "b"}},
      {"yes", "0", "0", "", false, 8, false, false, false, {}},
      {"1", "", "0", "", false, 9, false, false, false, {}},
      {"1", "0", "true", "", false, 12, false, false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.canUse + "/" + c.canSell + "/" + c.canLianZhi + "/" + c.getMethod);
    TableReport report("Config/item");
    StaticItemPool pool;
    Fill(pool, {ItemRow(c.canUse, c.canSell, c.canLianZhi, c.getMethod)}, &report);
    const StaticItemVo* item = pool.GetStaticDataVo(1001);
    if (!c.ok) {
      EXPECT_EQ(item, nullptr);
      ASSERT_EQ(report.total(), 1u);
      EXPECT_EQ(report.issues()[0].column, c.badColumn);
      // A refused row leaves no item, so the field checks below would read through a null pointer.
      continue;
    }
    ASSERT_NE(item, nullptr) << FirstIssue(report);
    EXPECT_EQ(item->canUse, c.use);
    EXPECT_EQ(item->canSell, c.sell);
    EXPECT_EQ(item->canLianZhi, c.lianZhi);
    EXPECT_EQ(item->getMethod, c.methods);
  }
}

TEST(EquipTables, ItemKeepsRewardTextAndParsedRewards) {
  TableReport report("Config/item");
  StaticItemPool pool;
  Fill(pool, {ItemRow("1", "0", "0", ""), "1002,1,,0,Plain,,item2,0,0,0,0,1,0,0,0,,", "1003,1,5|1"}, &report);
  EXPECT_EQ(pool.datapool.size(), 2u);
  ASSERT_EQ(report.total(), 1u);  // the short row
  EXPECT_EQ(report.issues()[0].line, 4);

  const StaticItemVo* item = pool.GetStaticDataVo(1001);
  ASSERT_NE(item, nullptr);
  // The reward cell is kept word for word next to the list parsed from it. The second amount,
  // 5,000,000,000, needs 64 bits.
  EXPECT_EQ(item->itemReward, "5|2001|2#3|0|5000000000");
  ASSERT_EQ(item->rewards.size(), 2u);
  EXPECT_EQ(item->rewards[0].itemType, 5);
  EXPECT_EQ(item->rewards[0].itemId, 2001);
  EXPECT_EQ(item->rewards[1].itemNum, 5'000'000'000);
  EXPECT_EQ(item->useLevel, 10);
  EXPECT_EQ(item->sellPrice, 50);
  EXPECT_EQ(item->color, 4);
  EXPECT_EQ(item->needItemNum, 5);
  EXPECT_EQ(item->lianzhiExp, 7);
  EXPECT_EQ(item->flyEffect, "eft1");
  // These three keep the value 0 after the row has been read, although its reward cell holds
  // types, ids and amounts.
  EXPECT_EQ(item->itemType, 0);
  EXPECT_EQ(item->itemId, 0);
  EXPECT_EQ(item->itemValue, 0);

  const StaticItemVo* plain = pool.GetStaticDataVo(1002);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->itemReward, "");
  EXPECT_TRUE(plain->rewards.empty());
  EXPECT_EQ(plain->flyEffect, "");
  EXPECT_EQ(pool.GetStaticDataVo(1003), nullptr);
}

TEST(EquipTables, MalformedGrowthCellsSkipOnlyTheirRow) {
  struct Case {
    std::string row;
    int32_t column;
  };
  const Case cases[] = {
      {"7,4,1,1,10,,eq7,d,w,,40", 4},                                 // attribute entry without a value
      {"7,4,1,1,,5|1,eq7,d,w,,40", 5},                                // reward item without an amount
      {"7,4,1,1,,,eq7,d,w,5||10,40", 9},                              // empty open level
      {"7,4,1,1,,,eq7,d,w,5|x,40", 9},   {"7,4,1,1,,,eq7,d,w,", 10},  // short row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    TableReport report("Config/HeroEquip");
    StaticEquipPool pool;
    std::vector<std::string> rows = kEquipRows;
    rows.insert(rows.begin() + 2, c.row);
    Fill(pool, rows, &report);
    EXPECT_EQ(pool.GetStaticEquipMaxLv(7), 3);
    // The count is what proves the row was dropped. The maximum level is taken from the last row
    // of equipment 7 and would be 3 even if this earlier row had been kept.
    EXPECT_EQ(pool.RowCount(), 4u);
    ASSERT_EQ(report.total(), 1u);
    EXPECT_EQ(report.issues()[0].line, 4);
    EXPECT_EQ(report.issues()[0].column, c.column);
  }
}

}  // namespace
}  // namespace Veyrun
