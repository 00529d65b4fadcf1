/*
 * Checks the recruiting, forging and smithing tables, first one pool at a time and then through a
 * StaticDataPool that holds two parallel sets. The single-pool tests pass rows to LoadPool and
 * compare the records, the lookups and the reported columns. The last test takes the longer path:
 * CreateData lists the assets and their targets, LoadedAsset fills the targets, PublishLoad
 * follows, and XianDingZhaoMuSetOf then picks a set by model id. Lookup keys differ between these
 * tables, and some rows are found by a cell other than their first.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../TableTestSupport.h"

#include "tables/StaticDataPool.h"
#include "tables/economy/RecruitTables.h"

namespace Veyrun {
namespace {

using Tables::TableReport;
using Tables::Testing::Describe;
using Tables::Testing::LoadPool;

// A dungeon stage line of 16 cells: stage 1, battle 9, featured hero 5001 in cell 7.
std::string StageRow(const std::string& id, const std::string& others, const std::string& desc2 = "a") {
  // others fills cell 6 and desc2 cell 13, counted from zero. An empty others gives an empty cell
  // 6, which the stage table refuses.
  return id + ",关卡,9,1|100|5,pic,5001|7," + others + ",3,4,5,6,7,8," + desc2 + ",60001#60002,2\r\n";
}

TEST(RecruitTables, DrawKindsIgnoreTheirMiddleCellsAndFindByKind) {
  TableReport report("Config/ChouJiang");
  // Cells 4 to 7 hold text in one row and nothing in the other, and neither counts as an error.
  // times and price come from cells 2 and 3, numId and num from the last two.
  auto pool = LoadPool<StaticZhaoMuPool>("1,3,1,280,x,,y,z,1001,1\r\n2,3,10,2500,,,,,1001,10\r\n", report);
  ASSERT_EQ(pool->datapool.size(), 2u) << Describe(report);
  const StaticChouJiangVo* ten = pool->GetStaticDataVo(2);
  ASSERT_NE(ten, nullptr);
  EXPECT_EQ(ten->times, 10);
  EXPECT_EQ(ten->price, 2500);
  EXPECT_EQ(ten->numId, 1001);
  EXPECT_EQ(ten->num, 10);
  EXPECT_EQ(pool->GetStaticDataVo(3), nullptr);

  TableReport forging("Config/ChenLiePinMake");
  // Cell 3 is not read as a number, so its text does not cost the row.
  auto recipes = LoadPool<StaticDaZaoPool>("7,锻造,1|5|2#3|0|10,not a number,40,400\r\n", forging);
  ASSERT_EQ(recipes->datapool.size(), 1u) << Describe(forging);
  EXPECT_EQ(recipes->GetStaticDataVo(7)->needResources.size(), 2u);
  EXPECT_EQ(recipes->GetStaticDataVo(7)->baodiTotalExp, 400);
}

TEST(RecruitTables, EventRowsListTheirChoicesAndForgingFindsBySet) {
  TableReport report("Config/XianDingZhaoMu");
  auto events = LoadPool<StaticXianDingZhaoMuPool>("1,0,限定,5001,1#2##3,3001\r\n2,0,空,5002,,3002\r\n", report);
  ASSERT_EQ(events->datapool.size(), 2u) << Describe(report);
  // The empty piece between the two "#" is skipped and leaves no 0 in the list. A wholly empty
  // cell is accepted too and gives an empty list.
  EXPECT_EQ(events->GetStaticDataVo(5001)->lishiId, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_TRUE(events->GetStaticDataVo(5002)->lishiId.empty());
  EXPECT_EQ(events->GetStaticDataVo(1), nullptr) << "keyed by featured hero";

  TableReport forging("Config/XianShiDaZao");
  auto sets = LoadPool<StaticXianShiDaZaoPool>("3,0,a,9,9#7,4001\r\n4,0,b,7,,4002\r\n", forging);
  ASSERT_EQ(sets->datapool.size(), 2u) << Describe(forging);
  ASSERT_NE(sets->GetStaticDataVo(7), nullptr);
  // The key is cell 3. Row 3 also mentions 7, but only in the list in cell 4, so the lookup must
  // pass it by and find row 4.
  EXPECT_EQ(sets->GetStaticDataVo(7)->id, 4);
  EXPECT_EQ(sets->GetStaticDataVo(3), nullptr);
}

TEST(RecruitTables, TasksSplitTheirParameterCell) {
  TableReport report("Config/XianDingZhaoMuTask");
  auto tasks = LoadPool<StaticXianDingZhaoMuTaskPool>(
      "11,21,0|300,1|100|1,积分,0,ic,1\r\n12,76,5001|1,0|0,获得,5,ic,2\r\n13,1,7,1|1|1,坏,0,ic,1\r\n", report);
  // Row 13 has "7" where a pair is needed and is dropped, which leaves two of the three rows.
  ASSERT_EQ(tasks->datapool.size(), 2u) << Describe(report);
  EXPECT_EQ(tasks->GetStaticDataVo(11)->param2, 300);
  EXPECT_EQ(tasks->GetStaticDataVo(12)->param1, 5001);
  // The reward cell "0|0" stands for no reward and gives an empty list, not an item of zeros.
  EXPECT_TRUE(tasks->GetStaticDataVo(12)->reward.empty());
  ASSERT_EQ(report.total(), 1u);
  EXPECT_EQ(report.issues()[0].column, 2) << Describe(report);

  TableReport forging("Config/XianShiDaZaoTask");
  auto forgingTasks = LoadPool<StaticXianShiDaZaoTaskPool>("21,21,0|50,1|1|1,d,3,ic,0\r\n", forging);
  ASSERT_NE(forgingTasks->GetStaticDataVo(21), nullptr) << Describe(forging);
  EXPECT_EQ(forgingTasks->GetStaticDataVo(21)->jifen, 3);
}

TEST(RecruitTables, DungeonStagesLeadWithTheFeaturedHero) {
  TableReport report("Config/XianDingZhaoMuFuBen");
  auto stages = LoadPool<StaticXianDingZhaoMuFuBenPool>(StageRow("1", "5002#5003", "第一行\\n第二行"), report);
  ASSERT_EQ(stages->datapool.size(), 1u) << Describe(report);
  const StaticXianDingZhaoMuFuBenVo& stage = *stages->GetStaticDataVo(1);
  // The hero of cell 5 comes first, followed by those of cell 6 in their written order; the 7
  // after the bar goes to importantHeroPos.
  EXPECT_EQ(stage.heroId, (std::vector<int32_t>{5001, 5002, 5003}));
  EXPECT_EQ(stage.importantHeroPos, 7);
  // The row holds a backslash and an "n" as two characters, since the test literal escapes the
  // backslash; loading turns the pair into one line break.
  EXPECT_EQ(stage.desc2, "第一行\n第二行");
  EXPECT_EQ(stage.skillId, (std::vector<int32_t>{60001, 60002}));
  EXPECT_EQ(stage.shenge, 8);
  EXPECT_EQ(stage.skillLevel, 2);
}

TEST(RecruitTables, MalformedStagesAreReported) {
  struct Case {
    const char* name;
    std::string row;
    int32_t column;
  };
  // Each row breaks one rule. An empty cell 6 is an error here, unlike the empty choice list of an
  // event row, and "5001" without "|7" fails in cell 5. The last row has fifteen cells, so column
  // 15 is the first one absent.
  const Case cases[] = {
      {"no other lent hero", StageRow("1", ""), 6},
      {"a lent hero that is no number", StageRow("1", "5002#x"), 6},
      {"a featured hero without its cell", "1,关卡,9,1|100|5,pic,5001,5002,3,4,5,6,7,8,a,60001,2\r\n", 5},
      {"fifteen cells", "1,关卡,9,1|100|5,pic,5001|7,5002,3,4,5,6,7,8,a,60001\r\n", 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableReport report("Config/XianDingZhaoMuFuBen");
    auto stages = LoadPool<StaticXianDingZhaoMuFuBenPool>(c.row, report);
    EXPECT_TRUE(stages->datapool.empty());
    ASSERT_EQ(report.total(), 1u);
    EXPECT_EQ(report.issues()[0].column, c.column) << Describe(report);
  }
}

TEST(RecruitTables, SmithingOresRoundsAndHammerPrices) {
  TableReport oddsReport("Config/DaTieOdds");
  auto odds = LoadPool<StaticDaTieOddsPool>(
      "1,金,10,20,1,2,jin,,50,boom\r\n6,炸弹,30,40,0,1,zha,shake,0,fire\r\n2,金2,10,20,1,2,jin2,,60,boom\r\n",
      oddsReport);
  ASSERT_EQ(odds->datapool.size(), 3u) << Describe(oddsReport);
  // Rows are grouped by cell 4, which is 1 in the first and third rows and 0 in the bomb's row.
  // The ids 1 and 2 play no part.
  EXPECT_EQ(odds->GetData(1), (std::vector<const StaticDaTieOddsVo*>{&odds->datapool[0], &odds->datapool[2]}));
  const StaticDaTieOddsVo& bomb = *odds->GetStaticDataVo(6);
  EXPECT_EQ(bomb.ModelAsset(), "Model/DaTie/zha");
  EXPECT_EQ(bomb.UiEffectAsset(), "Effects/UIFX/shake");
  EXPECT_EQ(bomb.Effect3DAsset(), "Effects/3DEft/datie/fire");
  // An empty effect cell must give an empty path, not the bare folder "Effects/UIFX/".
  EXPECT_EQ(odds->GetStaticDataVo(1)->UiEffectAsset(), "") << "no screen effect";

  TableReport roundsReport("Config/DaTieYinDao");
  auto rounds = LoadPool<StaticDaTieYinDaoPool>("1,1,1,0,6\r\n2,1,0,2,0\r\n1,2,3,3,3\r\n", roundsReport);
  ASSERT_EQ(rounds->datapool.size(), 3u) << Describe(roundsReport);
  EXPECT_EQ(rounds->GetData(1).size(), 2u);
  EXPECT_EQ(rounds->GetData(1)[1]->pos2, 2);
  EXPECT_TRUE(rounds->GetData(3).empty());

  TableReport buyReport("Config/DaTie");
  auto prices = LoadPool<StaticDaTieBuyPool>("1,10,1\r\n2,20,2\r\n", buyReport);
  ASSERT_EQ(prices->datapool.size(), 2u) << Describe(buyReport);
  EXPECT_EQ(prices->GetData(2)->zuanshiPrice, 20);
  // This lookup answers with one row, so an unknown key gives null, where the list lookup of the
  // rounds gives an empty list.
  EXPECT_EQ(prices->GetData(3), nullptr);
}

TEST(RecruitTables, EachModelReadsItsOwnSetFromItsOwnAssets) {
  StaticDataPool store;
  std::vector<std::string> dataUrl;
  std::vector<TableTarget> dataPool;
  // Fills two lists in step: dataPool[i] is the target for the asset named in dataUrl[i], and feed
  // below relies on that pairing.
  store.CreateData(dataUrl, dataPool);
  auto feed = [&](const std::string& asset, const std::string& rows) {
    // An asset name that is not in dataUrl loads nothing and raises no error here; the checks
    // further down would then miss its rows.
    for (size_t i = 0; i < dataUrl.size(); ++i)
      if (dataUrl[i] == asset) store.LoadedAsset("header\r\n" + rows, dataPool[i]);
  };
  feed("Config/XianDingZhaoMu", "1,0,一,5001,,3001\r\n");
  feed("Config/XianDingZhaoMu2", "1,0,二,5002,,3002\r\n");
  feed("Config/XianDingZhaoMuTask", "11,1,0|1,1|1|1,a,0,i,0\r\n");
  feed("Config/XianDingZhaoMuTask2", "22,1,0|1,1|1|1,b,0,i,0\r\n");
  feed("Config/XianDingZhaoMuFuBen2", StageRow("5", "5003"));
  // Comes after the last feed and before the sets are read.
  store.PublishLoad();

  XianDingZhaoMuSet first = XianDingZhaoMuSetOf(store, 1);
  XianDingZhaoMuSet second = XianDingZhaoMuSetOf(store, 2);
  // The first set's stage table was never fed, yet its pointer must not be null; it is an empty
  // pool, as checked below.
  ASSERT_TRUE(first.event && first.task && first.fuBen && second.event && second.task && second.fuBen);
  EXPECT_EQ(first.event->datapool[0].heroId, 5001);
  EXPECT_EQ(second.event->datapool[0].heroId, 5002);
  EXPECT_NE(first.task->GetStaticDataVo(11), nullptr);
  EXPECT_EQ(first.task->GetStaticDataVo(22), nullptr) << "the first model never sees the second set's tasks";
  EXPECT_NE(second.task->GetStaticDataVo(22), nullptr);
  EXPECT_TRUE(first.fuBen->datapool.empty());
  EXPECT_NE(second.fuBen->GetStaticDataVo(5), nullptr);
  // Comparing the pointers shows that id 0 gets the very same pool as id 2, not another one with
  // equal rows.
  EXPECT_EQ(XianDingZhaoMuSetOf(store, 0).task, second.task) << "any id but 1 reads the second set";
}

}  // namespace
}  // namespace Veyrun
