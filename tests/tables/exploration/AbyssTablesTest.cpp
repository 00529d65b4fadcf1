/*
 * Checks the abyss season tables and the trial tables: threshold walks, lookups by one or two
 * keys, map cells worked out from positions, and the handling of bad rows. Load joins the rows
 * under a header line, has StaticDataPool::LoadData parse the text, and passes the result to the
 * pool's AddData. Most lookups return pointers into datapool, so the tests often compare row
 * positions, which also tells apart rows with equal keys. Row order matters throughout: the season
 * walk depends on it, and the first of several matching rows wins.
 */
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tables/StaticDataPool.h"
#include "tables/exploration/AbyssTables.h"
#include "tables/reader/TableReport.h"

namespace Veyrun {
namespace {

using Tables::TableReport;

// Shows the first issue only; the empty check must come first, as there is no element 0 to read
// otherwise.
std::string Describe(const TableReport& report) { return report.empty() ? "" : report.Describe(report.issues()[0]); }

std::string Text(const std::vector<std::string>& rows) {
  std::string text = "header\r\n";
  for (const std::string& row : rows) text += row + "\r\n";
  return text;
}

// Fills the caller's pool in place. The pool must outlive the row pointers taken from it.
template <class Pool>
void Load(Pool& pool, const std::vector<std::string>& rows, TableReport& report) {
  pool.AddData(StaticDataPool::LoadData(Text(rows), &report));
}

// Index of a row in the pool, -1 for null.
template <class Pool, class Row>
int32_t IndexOf(const Pool& pool, const Row* row) {
  // The subtraction has a meaning only when row points into this pool's datapool, so do not pass a
  // row from another pool or a copy of one.
  return row ? static_cast<int32_t>(row - pool.datapool.data()) : -1;
}

TEST(AbyssTables, SeasonLevelByRoleLevelAndPoints) {
  TableReport report("Config/ShenYuanLevel");
  StaticShenYuanPool pool;
  // A row of another band stands between the rows of the band 1 to 100.
  Load(pool, {"1,1,1,100,1,0,0", "7,1,201,300,2,0,0", "2,2,1,100,2,100,50", "3,3,1,100,3,300,80"}, report);
  ASSERT_EQ(pool.datapool.size(), 4u) << Describe(report);
  struct Case {
    int32_t level;
    int32_t points;
    int32_t row;  // index, -1 for none
  };
  // Level 50 with 250 points meets the thresholds 0 and 100 but not 300, giving index 2; the row
  // at index 1 belongs to levels 201 to 300 and is passed over without ending the walk. Both ends
  // of a band count, so level 100 matches and 101 does not. -20 points act like 0 here.
  const Case cases[] = {
      {50, 50, 0},   {50, 100, 2}, {50, 250, 2},    {50, 300, 3}, {50, 5000, 3},  {50, -20, 0}, {1, 0, 0},
      {100, 300, 3}, {101, 0, -1}, {101, 5000, -1}, {250, 0, 1},  {250, 9999, 1}, {0, 50, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " points " << c.points);
    EXPECT_EQ(IndexOf(pool, pool.GetStaticDataVo(c.level, c.points)), c.row);
  }
  // With one argument the lookup goes by the first cell, not by role level.
  EXPECT_EQ(IndexOf(pool, pool.GetStaticDataVo(7)), 1);
  EXPECT_EQ(pool.GetStaticDataVo(4), nullptr);
}

TEST(AbyssTables, PointsBelowTheBandsFirstThresholdGiveNoLevel) {
  TableReport report("Config/ShenYuanLevel");
  StaticShenYuanPool pool;
  Load(pool, {"1,1,1,100,1,10,0", "2,2,1,100,2,100,0"}, report);
  ASSERT_EQ(pool.datapool.size(), 2u) << Describe(report);
  EXPECT_EQ(pool.GetStaticDataVo(50, 5), nullptr);
  // Negative points do not fall back to the first row when its threshold is above zero.
  EXPECT_EQ(pool.GetStaticDataVo(50, -20), nullptr);
  // A threshold is reached at its exact value, so 10 points are enough.
  EXPECT_EQ(IndexOf(pool, pool.GetStaticDataVo(50, 10)), 0);
}

TEST(AbyssTables, SeasonWalkStopsAtTheFirstMissedThreshold) {
  TableReport report("Config/ShenYuanLevel");
  StaticShenYuanPool pool;
  // Out of order: the walk does not reach the later, lower threshold.
  Load(pool, {"1,1,1,100,1,0,0", "2,2,1,100,2,100,0", "3,3,1,100,3,50,0"}, report);
  ASSERT_EQ(pool.datapool.size(), 3u) << Describe(report);
  // 60 points meet 0, miss 100 and stop there, though the last row asks for only 50.
  EXPECT_EQ(IndexOf(pool, pool.GetStaticDataVo(50, 60)), 0);
  // 100 points meet all three thresholds in turn, and the last row met wins, not the one with the
  // highest threshold.
  EXPECT_EQ(IndexOf(pool, pool.GetStaticDataVo(50, 100)), 2);
}

TEST(AbyssTables, HeroBonusIsTheHighestStepReached) {
  TableReport report("Config/ShenYuanHero");
  StaticShenYuanBuffPool pool;
  // The rows of hero 1001 are split by one of hero 2002, so the steps must be gathered by hero id.
  Load(pool, {"1001,1,5,0,10", "2002,0,1,0,99", "1001,1,6,3,25"}, report);
  ASSERT_NE(pool.GetGroup(1001), nullptr) << Describe(report);
  struct Case {
    int32_t heroId;
    int32_t xing;
    int32_t shouhuxing;
    int32_t buff;  // 0 for none
  };
  // Both values must reach the step. With 6 and 2 the first meets the second step's 6, but 2 is
  // below its 3, so the bonus stays at 10; 4 and 9 fail even the first step, however high the 9
  // is.
  const Case cases[] = {
      {1001, 6, 2, 10}, {1001, 7, 3, 25}, {1001, 6, 3, 25}, {1001, 5, 0, 10},
      {1001, 4, 9, 0},  {1001, 5, -1, 0}, {3003, 9, 9, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.heroId << " star " << c.xing << " guardian " << c.shouhuxing);
    const StaticShenYuanBuffVo* step = pool.GetStaticDataVo(c.heroId, c.xing, c.shouhuxing);
    EXPECT_EQ(step ? step->buff : 0, c.buff);
  }
  const StaticShenYuanBuffVo* first = pool.GetStaticDataVo(1001, 5, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->get, 1);
  EXPECT_EQ(first->heroId, 1001);
}

TEST(AbyssTables, StagesRankRewardsAndTheirLookups) {
  TableReport battleReport("Config/ShenYuanBattle");
  StaticShenYuanBattlePool battles;
  Load(battles, {"1,1,5001,3|0|100#5|1001|2", "1,2,5002,", "2,1,5011,0|0", "1,2,5099,"}, battleReport);
  ASSERT_EQ(battles.datapool.size(), 4u) << Describe(battleReport);
  const StaticShenYuanBattleVo* stage = battles.GetStaticDataVo(1, 1);
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->battleId, 5001);
  ASSERT_EQ(stage->reward.size(), 2u);
  EXPECT_EQ(stage->reward[1].itemType, 5);
  EXPECT_EQ(stage->reward[1].itemId, 1001);
  EXPECT_EQ(stage->reward[1].itemNum, 2);
  // Rows 1 and 3 share the key 1, 2, and the earlier one answers.
  EXPECT_EQ(IndexOf(battles, battles.GetStaticDataVo(1, 2)), 1);
  // "0|0" is read as no reward even though it has only two fields; a cell such as "3|0" is an
  // error, as the malformed rows below show.
  EXPECT_TRUE(battles.GetStaticDataVo(2, 1)->reward.empty());
  EXPECT_EQ(battles.GetStaticDataVo(2, 2), nullptr);

  TableReport rankReport("Config/ShenYuanRank");
  StaticShenYuanRewardPool ranks;
  Load(ranks, {"1,1,60,3|0|5000000000", "2,1,70,", "1,2,40,", "1,1,0,"}, rankReport);
  ASSERT_EQ(ranks.datapool.size(), 4u) << Describe(rankReport);
  const StaticShenYuanRewardVo* top = ranks.GetStaticDataVo(1, 1);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(IndexOf(ranks, top), 0);
  EXPECT_EQ(top->jifen, 60);
  // 5000000000 is more than 32 bits can hold, so itemNum must stay a 64-bit number all the way
  // from the cell.
  EXPECT_EQ(top->reward.at(0).itemNum, 5000000000LL);
  EXPECT_EQ(ranks.GetStaticDataVo(2, 2), nullptr);
  std::vector<const StaticShenYuanRewardVo*> level1 = ranks.GetStaticDataVo(1);
  // The one-argument form returns every row of that level in table order, including the second row
  // for 1, 1 that the two-argument form never reaches.
  EXPECT_EQ(level1,
            (std::vector<const StaticShenYuanRewardVo*>{&ranks.datapool[0], &ranks.datapool[2], &ranks.datapool[3]}));
  EXPECT_TRUE(ranks.GetStaticDataVo(3).empty());
}

// Builds a trial stage line of 11 cells, with pos in cell 8 and boss in cell 9, counted from zero;
// the malformed cases rely on these positions.
std::string StageRow(int32_t id, int32_t type, int32_t level, const std::string& pos, const std::string& boss) {
  return std::to_string(id) + "," + std::to_string(type) + ",第一关,7001,3|0|10," + "2," + std::to_string(level) +
         ",Model/Stage01," + pos + "," + boss + ",5|2001|1";
}

TEST(AbyssTables, BossStageOnlyWhenWrittenTRUE) {
  struct Case {
    const char* cell;
    bool boss;
  };
  // The comparison is exact, so case and a trailing space both matter. Any other text means false
  // and is no error: the row is still loaded.
  const Case cases[] = {{"TRUE", true}, {"true", false}, {"1", false}, {"", false}, {"TRUE ", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    TableReport report("Config/ShenGeShiLianGuanQia");
    StaticShenGeShiLianPool pool;
    Load(pool, {StageRow(1, 1, 1, "0|0", c.cell)}, report);
    ASSERT_EQ(pool.datapool.size(), 1u) << Describe(report);
    EXPECT_EQ(pool.datapool[0].ifBoss, c.boss);
  }
}

TEST(AbyssTables, PositionCellsGiveTheirMapCell) {
  struct Case {
    const char* cell;
    int32_t realX, realY, x, y;
  };
  // The quotient is cut toward zero, not rounded down. Along x the results fit steps of 32: 100
  // gives 3, -40 gives -1 and -31 gives 0. Along y the step lies between 41 and 42, since 41 still
  // gives 0 and 42 gives 1. The last case shows that spaces around the numbers are accepted and a
  // third field is ignored.
  const Case cases[] = {
      {"100|100", 100, 100, 3, 2},
      {"-40|100", -40, 100, -1, 2},
      {"-31|-100", -31, -100, 0, -2},
      {"31|41", 31, 41, 0, 0},
      {"64|42", 64, 42, 2, 1},
      // The single-precision quotient reaches the whole number; a double one stays just below.
      {"0|53135", 0, 53135, 0, 1272},
      {" 96 | 84 |7", 96, 84, 3, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    TableReport stageReport("Config/ShenGeShiLianGuanQia");
    StaticShenGeShiLianPool stages;
    Load(stages, {StageRow(1, 1, 1, c.cell, "")}, stageReport);
    ASSERT_EQ(stages.datapool.size(), 1u) << Describe(stageReport);
    const StaticShenGeShiLianVo& stage = stages.datapool[0];
    EXPECT_EQ(stage.realX, c.realX);
    EXPECT_EQ(stage.realY, c.realY);
    EXPECT_EQ(stage.x, c.x);
    EXPECT_EQ(stage.y, c.y);

    TableReport pointReport("Config/ShenGeShiLianJiangLi");
    StaticShenGeShiLianRewardPool points;
    // The same cell goes through the resource table as well, so both tables must turn a position
    // into the same map cell.
    Load(points, {std::string("1,1,0,,icon,") + c.cell + ",2"}, pointReport);
    ASSERT_EQ(points.datapool.size(), 1u) << Describe(pointReport);
    const StaticShenGeShiLianResourceVo& point = points.datapool[0];
    EXPECT_EQ(point.realX, c.realX);
    EXPECT_EQ(point.realY, c.realY);
    EXPECT_EQ(point.x, c.x);
    EXPECT_EQ(point.y, c.y);
  }
}

TEST(AbyssTables, StageColumnsAndLookupByTypeAndLevel) {
  TableReport report("Config/ShenGeShiLianGuanQia");
  StaticShenGeShiLianPool pool;
  Load(pool,
       {StageRow(11, 1, 1, "0|0", ""), StageRow(21, 2, 1, "0|0", ""), StageRow(22, 2, 2, "32|0", "TRUE"),
        StageRow(23, 2, 2, "0|0", "")},
       report);
  ASSERT_EQ(pool.datapool.size(), 4u) << Describe(report);
  const StaticShenGeShiLianVo* stage = pool.GetStaticDataVoByLevel(2, 2);
  ASSERT_NE(stage, nullptr);
  // Stages 22 and 23 are both of type 2 and level 2; the first in the table is returned.
  EXPECT_EQ(stage->id, 22);
  EXPECT_EQ(stage->levelName, "第一关");
  EXPECT_EQ(stage->battleId, 7001);
  ASSERT_EQ(stage->battleRewards.size(), 1u);
  EXPECT_EQ(stage->battleRewards[0].itemNum, 10);
  EXPECT_EQ(stage->zhongzu, 2);
  EXPECT_EQ(stage->resourcePath, "Model/Stage01");
  EXPECT_EQ(stage->x, 1);
  EXPECT_TRUE(stage->ifBoss);
  ASSERT_EQ(stage->boxReward.size(), 1u);
  EXPECT_EQ(stage->boxReward[0].itemId, 2001);
  EXPECT_EQ(pool.GetStaticDataVoByLevel(2, 1)->id, 21);
  // Type and level must match in the same row: type 1 exists and level 2 exists, but not together.
  EXPECT_EQ(pool.GetStaticDataVoByLevel(1, 2), nullptr);
}

TEST(AbyssTables, TrialMapAnswersOnlyItsTypesLevels) {
  TableReport report("Config/ShenGeShiLianMap");
  StaticShenGeShiLianMapPool pool;
  Load(pool,
       {"1,10,1|2|3,MapA,SceneA,3200|2400,160|200", "2,20,1|2|3,MapB,SceneB,100|100,0|0",
        "2,21,4||5,MapC,SceneC,100|100,0|0"},
       report);
  ASSERT_EQ(pool.datapool.size(), 3u) << Describe(report);
  struct Case {
    int32_t type;
    int32_t level;
    int32_t mapId;  // 0 for none
  };
  // Level 4 is listed only for type 2, so type 1 gets nothing for it. Level 5 is found in "4||5",
  // so the empty piece between the bars does not spoil the rest of the list.
  const Case cases[] = {{1, 1, 10}, {1, 2, 10}, {1, 3, 10}, {1, 4, 0}, {1, 0, 0}, {2, 1, 20}, {2, 5, 21}, {3, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " level " << c.level);
    const StaticShenGeShiLianMapVo* map = pool.GetStaticDataVoByLevel(c.type, c.level);
    EXPECT_EQ(map ? map->id : 0, c.mapId);
  }
  const StaticShenGeShiLianMapVo* map = pool.GetStaticDataVo(10);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->levels, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(map->mapData, "MapA");
  // The row holds just the scene name; the folder is added when the path is asked for.
  EXPECT_EQ(map->MapResourcePath(), "3DScene/ShenGeShiLianScene/SceneA");
  EXPECT_EQ(map->realSize, (ShenGeShiLianPair{3200, 2400}));
  EXPECT_EQ(map->startPos, (ShenGeShiLianPair{160, 200}));
  EXPECT_EQ(pool.GetStaticDataVo(11), nullptr);
}

TEST(AbyssTables, ResourcePointsAndBoxes) {
  TableReport pointReport("Config/ShenGeShiLianJiangLi");
  StaticShenGeShiLianRewardPool points;
  Load(points, {"1,1,0,3|0|50,gold,0|0,1", "2,1,1,,box,0|0,2", "3,2,0,,x,0|0,1", "4,1,0,,y,0|0,3"}, pointReport);
  ASSERT_EQ(points.datapool.size(), 4u) << Describe(pointReport);
  // Both arguments must match, cells 1 and 2 of the row. Points 1 and 4 do; point 2 differs in the
  // second value and point 3 in the first.
  EXPECT_EQ(points.GetStaticDataVoList(1, 0),
            (std::vector<const StaticShenGeShiLianResourceVo*>{&points.datapool[0], &points.datapool[3]}));
  EXPECT_TRUE(points.GetStaticDataVoList(2, 1).empty());
  const StaticShenGeShiLianResourceVo* point = points.GetStaticDataVo(1);
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->icon, "gold");
  EXPECT_EQ(point->resourceType, 1);
  EXPECT_EQ(point->reward.at(0).itemNum, 50);
  EXPECT_EQ(points.GetStaticDataVo(5), nullptr);

  TableReport boxReport("Config/ShenGeShiLianBox");
  StaticShenGeShiLianBoxPool boxes;
  Load(boxes, {"5,3|0|100#5|1001|1,box1,五关", "10,,box2,十关", "5,,dup,"}, boxReport);
  ASSERT_EQ(boxes.datapool.size(), 3u) << Describe(boxReport);
  const StaticShenGeShiLianBoxVo* box = boxes.GetStaticDataVo(5);
  ASSERT_NE(box, nullptr);
  // Two rows have the key 5, and "box1" shows that the later one does not replace the earlier.
  EXPECT_EQ(box->icon, "box1");
  EXPECT_EQ(box->desc, "五关");
  EXPECT_EQ(box->drops.size(), 2u);
  EXPECT_EQ(boxes.GetStaticDataVo(7), nullptr);
}

TEST(AbyssTables, MalformedRowsAreSkippedAndReported) {
  // Each case loads a good row, the bad one and another good row; the bad one is line 3.
  using Loader = std::function<size_t(const std::string& bad, TableReport&)>;
  // Wraps a pool type and a good row in a function with one common signature, so that a single
  // table can drive eight kinds of pool.
  auto loader = [](auto pool, std::string good) -> Loader {
    return [pool, good](const std::string& bad, TableReport& report) {
      // The captured pool stays empty and each call fills its own copy, so rows from one case
      // cannot reach the next.
      auto fresh = pool;
      Load(fresh, {good, bad, good}, report);
      return fresh.RowCount();
    };
  };
  const Loader level = loader(StaticShenYuanPool{}, "1,1,1,100,1,0,0");
  const Loader battle = loader(StaticShenYuanBattlePool{}, "1,1,5001,");
  const Loader rank = loader(StaticShenYuanRewardPool{}, "1,1,60,");
  const Loader hero = loader(StaticShenYuanBuffPool{}, "1001,1,5,0,10");
  const Loader map = loader(StaticShenGeShiLianMapPool{}, "1,10,1,M,S,1|1,0|0");
  const Loader stage = loader(StaticShenGeShiLianPool{}, StageRow(1, 1, 1, "0|0", ""));
  const Loader point = loader(StaticShenGeShiLianRewardPool{}, "1,1,0,,i,0|0,1");
  const Loader box = loader(StaticShenGeShiLianBoxPool{}, "5,,i,d");
  struct Case {
    const char* name;
    // Points at the loaders declared above, which live until the test ends.
    const Loader* load;
    std::string bad;
    int32_t column;
  };
  // For a short row the column equals the number of cells present, the index of the first absent
  // one; otherwise it is the cell that failed. 2147483648 is one more than a signed 32-bit number
  // can hold, so a position refuses it, although an item count may be larger.
  const Case cases[] = {
      {"season level of 6 cells", &level, "1,1,1,100,1,0", 6},
      {"season points not a number", &level, "1,1,1,100,1,x,0", 5},
      {"stage of 3 cells", &battle, "1,1,5001", 3},
      {"stage reward of two fields", &battle, "1,1,5001,3|0", 3},
      {"rank reward of 3 cells", &rank, "1,1,60", 3},
      {"hero step of 4 cells", &hero, "1001,1,5,0", 4},
      {"unread hero column not a number", &hero, "1001,x,5,0,10", 1},
      {"trial map of 6 cells", &map, "1,10,1,M,S,1|1", 6},
      {"trial map level not a number", &map, "1,10,1|a,M,S,1|1,0|0", 2},
      {"trial map size without height", &map, "1,10,1,M,S,1,0|0", 5},
      {"trial stage of 10 cells", &stage, "1,1,n,7001,,2,1,m,0|0,TRUE", 10},
      {"trial stage position without y", &stage, StageRow(1, 1, 1, "100", ""), 8},
      {"trial stage position y empty", &stage, StageRow(1, 1, 1, "100|", ""), 8},
      {"trial stage position past 32 bits", &stage, StageRow(1, 1, 1, "2147483648|0", ""), 8},
      {"resource point of 6 cells", &point, "1,1,0,,i,0|0", 6},
      {"resource point position not a number", &point, "1,1,0,,i,a|0,1", 5},
      {"box of 3 cells", &box, "5,,i", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableReport report("Config/X");
    // Two rows must remain, the good one before and the good one after, so a bad row costs only
    // itself.
    EXPECT_EQ((*c.load)(c.bad, report), 2u);
    ASSERT_EQ(report.total(), 1u);
    EXPECT_EQ(report.issues()[0].line, 3);
    EXPECT_EQ(report.issues()[0].column, c.column) << Describe(report);
  }
}

}  // namespace
}  // namespace Veyrun
