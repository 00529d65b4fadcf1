/*
 * Checks the arena, contest and betting tables: band look-ups by points, zone rows that depend on
 * the platform, random opponents and the reporting of bad lines. Most tests load one CSV text with
 * LoadPool and query the pool. The zone pool takes its platform through the TableParseContext
 * given to its constructor, so those tests build it themselves and call AddData, or run a store
 * through CreateData, LoadedAsset and PublishLoad. Random picks take a function as their number
 * source, which makes the chosen row predictable.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "core/defines/PlatDefine.h"
#include "platform/engine/Debug.h"
#include "support/EntryFixture.h"
#include "tables/TableTestSupport.h"
#include "tables/competitive/CompetitiveTables.h"

namespace Veyrun {
namespace {

using Tables::TableReport;
using Tables::Testing::Describe;
using Tables::Testing::LoadPool;

// Builds the ten cells an arena row must have, 0 to 9. It ends without a comma or line break, so a
// test can append the optional cells 10 and 11.
std::string ArenaRow(int32_t start, int32_t end, const std::string& name, int32_t lLevel) {
  return std::to_string(start) + "," + std::to_string(end) + ",10,0|0,1|0|100,1|0|500," + name + "," +
         std::to_string(lLevel) + ",1,0|0";
}

TEST(CompetitiveTables, ArenaBandsGiveTheLastRowOutsideEveryBandAndTheEarlierOnOverlap) {
  TableReport report("Config/Jjc");
  auto pool = LoadPool<StaticPVPPool>(ArenaRow(0, 99, "A", 1) + "\r\n" + ArenaRow(100, 199, "B", 1) + "\r\n" +
                                          ArenaRow(150, 250, "C", 1) + "\r\n" + ArenaRow(400, 499, "D", 2) + "\r\n",
                                      report);
  ASSERT_TRUE(report.empty()) << Describe(report);
  struct Case {
    int32_t points;
    const char* band;
  };
  // Both ends of a band count, so 99 is still A and 100 is B. 160 lies in B and in C, and the
  // first in the file wins. 300 falls in the gap before D, while -1 and 9999 lie outside the whole
  // range; these three get the last row, not null.
  const Case cases[] = {{50, "A"},  {99, "A"},  {100, "B"}, {160, "B"},  // overlap: the earlier
                        {250, "C"}, {300, "D"}, {-1, "D"},  {9999, "D"}};
  for (const Case& c : cases) EXPECT_EQ(pool->GetStaticDataVo(c.points)->duanwei, c.band) << c.points;

  std::vector<const StaticPVPVo*> ones = pool->GetStaticDataVoByLevel(1);
  ASSERT_EQ(ones.size(), 3u);
  // Rows of one level come back in reverse file order, the last loaded first.
  EXPECT_EQ(ones[0]->duanwei, "C");
  EXPECT_EQ(ones[1]->duanwei, "B");
  EXPECT_EQ(ones[2]->duanwei, "A");
  EXPECT_TRUE(pool->GetStaticDataVoByLevel(3).empty());
}

TEST(CompetitiveTables, AnArenaRowReadsItsTailCellsOnlyWhenItHasThem) {
  TableReport report("Config/Jjc");
  auto pool = LoadPool<StaticPVPPool>(ArenaRow(0, 9, "ten", 1) + "\r\n" + ArenaRow(10, 19, "twelve", 1) +
                                          ",-5,icon_gold\r\n" + ArenaRow(20, 29, "eleven", 1) + ",-3\r\n",
                                      report);
  // Ten, eleven and twelve cells all load. Missing tail cells leave loseJiFen at 0 and the icon
  // empty.
  ASSERT_EQ(pool->datapool.size(), 3u);
  EXPECT_EQ(pool->datapool[0].loseJiFen, 0);
  EXPECT_EQ(pool->datapool[0].icon, "");
  EXPECT_EQ(pool->datapool[1].loseJiFen, -5);
  EXPECT_EQ(pool->datapool[1].icon, "icon_gold");
  EXPECT_EQ(pool->datapool[2].loseJiFen, -3);
  EXPECT_EQ(pool->datapool[2].icon, "");
  ASSERT_EQ(report.total(), 1u) << "the eleven-cell row is kept with a warning";
  EXPECT_EQ(report.issues()[0].line, 4);
  EXPECT_EQ(report.issues()[0].column, 11);
}

TEST(CompetitiveTables, EmptyBandAndRandomTablesAnswerNoneAndLogOnce) {
  StaticPVPPool arena;
  StaticXueZhanAIPool opponents;
  // The recorder has to exist before the look-ups, or their messages would go uncounted.
  Engine::LogRecorder log;
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(arena.GetStaticDataVo(10), nullptr);
    EXPECT_EQ(opponents.GetStaticRandomDataVo(), nullptr);
  }
  // Each pool was asked twice, so a count of 1 means that the second empty answer stayed silent.
  EXPECT_EQ(log.Count("StaticPVPPool.GetStaticDataVo: the table has no rows"), 1u);
  EXPECT_EQ(log.Count("StaticXueZhanAIPool.GetStaticRandomDataVo: the table has no rows"), 1u);
}

// Cells 1 and 2 are the server id range, 3 and 4 the level range, and the last cell is the
// platform type. Zones 1 and 2 have the same level range and differ in type; zones 1 and 3 share
// ids and type and differ in level.
const char* const kZones =
    "1,1001,1999,1,100,10.0.0.1,9000,一区,1\r\n"
    "2,1,999,1,100,10.0.0.2,9000,安卓一区,2\r\n"
    "3,1001,1999,101,200,10.0.0.3,9000,二区,1\r\n";

TEST(CompetitiveTables, ZoneRowsAreLoweredOnPlatformsOneAndTwoOnly) {
  struct Case {
    int32_t platId;
    int32_t idStart, idEnd;
  };
  // Lowering takes 1000 off both ends, so 1001 to 1999 becomes 1 to 999.
  const Case cases[] = {{0, 1001, 1999}, {1, 1, 999}, {2, 1, 999}, {3, 1001, 1999}, {6, 1001, 1999}};
  for (const Case& c : cases) {
    // The context must be given before AddData, since the ids are changed while the rows are read
    // and not at look-up.
    StaticWeiMianZhanServerPool pool(Tables::TableParseContext{c.platId});
    TableReport report("Config/WmzServer");
    pool.AddData(StaticDataPool::LoadData(std::string("header\r\n") + kZones, &report));
    ASSERT_TRUE(report.empty()) << Describe(report);
    EXPECT_EQ(pool.datapool[0].idStart, c.idStart) << c.platId;
    EXPECT_EQ(pool.datapool[0].idEnd, c.idEnd) << c.platId;
    EXPECT_EQ(pool.datapool[0].serverIP, "10.0.0.1");
    EXPECT_EQ(pool.datapool[0].desc, "一区");
  }
}

// The pool's own reader and the template's carry one name: a replacement that fails is asked
// once, then the rows are read.
TEST(CompetitiveTables, AFailingReplacementOfTheZoneReaderIsAskedOnceAndTheRowsAreRead) {
  int calls = 0;
  std::vector<HotFix::RegisteredSlot*> slots = HotFix::Registry::Instance().Find("StaticWeiMianZhanServerPool.AddData");
  ASSERT_FALSE(slots.empty());
  // Find may return several slots under the one name. All are filled with the same counting
  // function, so calls adds up the requests over every slot.
  for (HotFix::RegisteredSlot* slot : slots)
    ASSERT_TRUE(slot->FillDynamic([&calls](auto) -> std::optional<HotFix::DynamicValue> {
      ++calls;
      // An empty result tells the caller that the replacement failed.
      return std::nullopt;
    }));
  // Empties the shared registry on leaving the test, so that later tests meet no replacement. It
  // is declared after calls and is therefore destroyed before it, which means no registered
  // function outlives the counter it refers to.
  struct Clear {
    ~Clear() { HotFix::Registry::Instance().ClearAll(); }
  } clear;
  StaticWeiMianZhanServerPool pool(Tables::TableParseContext{0});
  pool.AddData(StaticDataPool::LoadData(std::string("header\r\n") + kZones));
  // A count of 2 would mean that the second reader asked again after the first had already failed.
  EXPECT_EQ(calls, 1);
  ASSERT_EQ(pool.datapool.size(), 3u);
  EXPECT_EQ(pool.datapool[1].idStart, 1);
}

class ZoneTableLoadTest : public Testing::EntryTest {};

// Shows that CreateData fixes the platform for the parse. The platform is set before the listing
// and changed before LoadedAsset, so a parse reading the current value would leave the ids
// unlowered at 1001.
TEST_F(ZoneTableLoadTest, TheFullLoadParsesZonesForThePlatformOfTheMomentItWasListed) {
  Boot();
  StaticDataPool store;
  main->platId = PlatDefine::Plat_IOS_NONE;
  std::vector<std::string> dataUrl;
  std::vector<TableTarget> dataPool;
  store.CreateData(dataUrl, dataPool);
  // A later change of platform never reaches the worker's parse.
  main->platId = PlatDefine::Plat_Android;
  // The two lists run in parallel: the place of the path in dataUrl is also the place of its
  // target in dataPool. The bound check after the loop protects that second access when the path
  // is absent.
  size_t entry = 0;
  while (entry < dataUrl.size() && dataUrl[entry] != "Config/WmzServer") ++entry;
  ASSERT_LT(entry, dataUrl.size());
  store.LoadedAsset(std::string("header\r\n") + kZones, dataPool[entry]);
  store.PublishLoad();
  ASSERT_NE(store.staticWeiMianZhanServerPool, nullptr);
  EXPECT_EQ(store.staticWeiMianZhanServerPool->platId(), PlatDefine::Plat_IOS_NONE);
  EXPECT_EQ(store.staticWeiMianZhanServerPool->datapool.at(0).idStart, 1);
  // Server 1005 is reduced to 5, which lies in the lowered range 1 to 999.
  EXPECT_EQ(store.staticWeiMianZhanServerPool->GetStaticDataVoById(1005, 50)->zhanquID, 1);
}

TEST(CompetitiveTables, ZoneLookupsReduceTheServerIdAndKeepToThePlatform) {
  // The same text is loaded for two platforms, so any difference in the answers comes from the
  // platform and not from the rows.
  StaticWeiMianZhanServerPool other(Tables::TableParseContext{1});
  StaticWeiMianZhanServerPool android(Tables::TableParseContext{3});
  TableReport report("Config/WmzServer");
  other.AddData(StaticDataPool::LoadData(std::string("header\r\n") + kZones, &report));
  android.AddData(StaticDataPool::LoadData(std::string("header\r\n") + kZones, &report));
  ASSERT_TRUE(report.empty());
  struct Case {
    int32_t serverId;
    int32_t level;
    int32_t zone;  // 0: none
  };
  // The server id is cut to its last three digits: 100005 and 1005 both become 5, while 999 stays.
  // Level 150 passes zone 1, which ends at 100, and lands in zone 3; 201 is above zone 3's limit
  // of 200 and finds nothing. Zone 2 also covers server 5 at level 50 but is never returned on
  // this platform.
  const Case cases[] = {{100005, 50, 1}, {1005, 50, 1}, {999, 50, 1}, {5, 50, 1}, {5, 150, 3}, {5, 201, 0}};
  for (const Case& c : cases) {
    const StaticWeiMianZhanServerVo* vo = other.GetStaticDataVoById(c.serverId, c.level);
    EXPECT_EQ(vo ? vo->zhanquID : 0, c.zone) << c.serverId << " at level " << c.level;
  }
  EXPECT_EQ(android.GetStaticDataVoById(5, 50)->zhanquID, 2);
  // Zone 3 covers level 150, but it is a platType 1 row and so does not exist for this platform.
  EXPECT_EQ(android.GetStaticDataVoById(5, 150), nullptr);
  // With one argument the look-up goes by zone id, and the platform rule still applies.
  EXPECT_EQ(android.GetStaticDataVoById(1), nullptr) << "a platType 1 row on Plat_Android";
  EXPECT_EQ(android.GetStaticDataVoById(2)->desc, "安卓一区");
  EXPECT_EQ(other.GetStaticDataVoById(2), nullptr) << "a platType 2 row elsewhere";
  EXPECT_EQ(other.GetStaticDataVoById(3)->levelStart, 101);
}

TEST(CompetitiveTables, ContestBandsStakesRewardsAndOpponents) {
  TableReport report("Config/WeiMianZhanJiFen");
  auto bands = LoadPool<StaticWeiMianZhanJiFenPool>(
      "1,0,999,1|0|10,1|0|100,青铜,1,1,wmz_1,20,-10\r\n"
      "2,1000,1999,1|0|20,1|0|200,白银,2,1,wmz_2,20,-10\r\n",
      report);
  ASSERT_TRUE(report.empty()) << Describe(report);
  EXPECT_EQ(bands->GetStaticDataVo(1000)->id, 2);
  // Points above the last band get the last row, as in the arena table.
  EXPECT_EQ(bands->GetStaticDataVo(5000)->id, 2);
  EXPECT_EQ(bands->GetStaticDataVo(999)->icon, "wmz_1");
  EXPECT_EQ(bands->GetStaticDataVo(999)->losePoint, -10);
  EXPECT_EQ(bands->GetStaticDataVoByLevel(2).size(), 1u);

  auto stakes = LoadPool<StaticWeiMianZhanYaZhuPool>("4,1|0|1,1|0|2,1,100,200,300,1|0|3\r\n", report);
  auto rewards = LoadPool<StaticWeiMianZhanRankRewardPool>("1,3|0|1000\r\n", report);
  auto ai = LoadPool<StaticWeiMianZhanAIPool>("路人甲,30,1200\r\n路人乙,31,1300\r\n", report);
  ASSERT_TRUE(report.empty()) << Describe(report);
  EXPECT_EQ(stakes->GetStaticDataVo(4)->price3, 300);
  EXPECT_EQ(stakes->GetStaticDataVo(5), nullptr);
  EXPECT_EQ(rewards->GetStaticDataVo(1)->reward.at(0).itemNum, 1000);
  // The source is called with a lower bound that is included and an upper bound that is not. With
  // two rows it gets 0 and 2, so this one picks index 1 and the next one index 0.
  auto last = [](int32_t, int32_t maxExclusive) { return maxExclusive - 1; };
  EXPECT_EQ(ai->GetStaticRandomDataVo(last)->name, "路人乙");
  auto first = [](int32_t minInclusive, int32_t) { return minInclusive; };
  EXPECT_EQ(ai->GetStaticRandomDataVo(first)->jifen, 1200);
}

TEST(CompetitiveTables, AWeeklyArenaOpponentHoldsThreeMainSkills) {
  TableReport report("Config/XueZhanAI");
  auto pool = LoadPool<StaticXueZhanAIPool>(
      "无名,40,1500,101,0,102,0,0,103,77,60001|3,60002|1,60003|0,1005,12345678901,88\r\n", report);
  ASSERT_TRUE(report.empty()) << Describe(report);
  const StaticXueZhanAIVo* vo = pool->GetStaticDataVo(77);
  ASSERT_NE(vo, nullptr);
  // The six assist cells are kept as text, and a 0 keeps its place: here the position counts,
  // unlike in lists that leave zeros out.
  EXPECT_EQ(vo->zhuzhan, (std::vector<std::string>{"101", "0", "102", "0", "0", "103"}));
  EXPECT_EQ(vo->skill1.templateId, 60001);
  EXPECT_EQ(vo->skill1.level, 3);
  EXPECT_EQ(vo->skill3.templateId, 60003);
  EXPECT_EQ(vo->skill3.level, 0);
  EXPECT_EQ(vo->templateId, 1005);
  // The value is above 2147483647 and needs a 64-bit field.
  EXPECT_EQ(vo->zhanli, 12345678901);
  EXPECT_EQ(vo->totalBattleNum, 88);
  EXPECT_EQ(pool->GetStaticRandomDataVo([](int32_t, int32_t) { return 0; }), vo);
  // With one row the only valid index is 0. An index of 1 gives null and does not read past the
  // rows.
  EXPECT_EQ(pool->GetStaticRandomDataVo([](int32_t, int32_t) { return 1; }), nullptr) << "a source out of range";
}

TEST(CompetitiveTables, PlacementRowsByFinalRank) {
  TableReport report("Config/XueZhanYaZhu");
  std::string rows;
  // The rows run from the largest rank down, each standing for the ranks from its own number to
  // just above the next smaller one.
  for (int32_t rank : {32, 16, 8, 4, 2, 1})
    rows += std::to_string(rank) + ",1|0|" + std::to_string(rank) + ",1,2,3,4,5\r\n";
  auto pool = LoadPool<StaticXueZhanYaZhuPool>(rows, report);
  ASSERT_TRUE(report.empty()) << Describe(report);
  struct Case {
    int32_t rank;
    int32_t row;  // 0: none
  };
  // Rank 20 is beyond 16 and so belongs to row 32; rank 3 belongs to row 4. Rank 0 is below the
  // smallest row and 40 above the largest, and neither has an answer.
  const Case cases[] = {{20, 32}, {16, 16}, {3, 4}, {1, 1}, {0, 0}, {40, 0}};
  for (const Case& c : cases) {
    const StaticXueZhanYaZhuVo* vo = pool->GetStaticDataVoByRange(c.rank);
    EXPECT_EQ(vo ? vo->rank : 0, c.row) << c.rank;
  }
  EXPECT_EQ(pool->GetStaticDataVo(8)->price5, 5);
}

TEST(CompetitiveTables, AssistBonusesSlotsAndGuessingStakes) {
  TableReport report("Config/XueZhanZhuZhan");
  auto bonus = LoadPool<StaticXueZhanZhuZhanPool>("5,2,1.5\r\n5,3,2.25\r\n", report);
  auto slots = LoadPool<StaticXueZhanZhuZhanOpenPool>("1,0\r\n2,10\r\n3,30\r\n", report);
  auto guess = LoadPool<StaticCaiCaiPool>("30,5\r\n", report);
  // Each cell is a level and a number joined by #, and a row may have any number of such cells,
  // two and one here. They are split into two lists in which equal positions belong together.
  auto stakes = LoadPool<StaticCaiCaiYaZhuPool>("10#100,20#200\r\n1#1\r\n", report);
  ASSERT_TRUE(report.empty()) << Describe(report);
  EXPECT_EQ(bonus->GetStaticDataVo(5, 3)->add, 2.25f);
  EXPECT_EQ(bonus->GetStaticDataVo(4, 3), nullptr);
  EXPECT_EQ(slots->GetStaticDataVoByBattleTime(10)->id, 2);
  // The battle count must match exactly: 11 does not fall back to the slot opened at 10.
  EXPECT_EQ(slots->GetStaticDataVoByBattleTime(11), nullptr);
  EXPECT_EQ(slots->GetStaticDataVo(3)->battleTime, 30);
  EXPECT_EQ(guess->GetStaticDataVo(30)->num, 5);
  ASSERT_FALSE(stakes->datapool.empty());
  EXPECT_EQ(stakes->datapool[0].level, (std::vector<int32_t>{10, 20}));
  EXPECT_EQ(stakes->datapool[0].num, (std::vector<int32_t>{100, 200}));
}

TEST(CompetitiveTables, BadRowsAreReportedAndSkipped) {
  struct Case {
    const char* what;
    int32_t column;
    size_t rows;
  };
  // The assertion inside returns only from this lambda, so a failed case does not keep the blocks
  // below from running.
  auto check = [](const Case& c, const TableReport& report, size_t rows) {
    ASSERT_EQ(report.total(), 1u) << c.what;
    EXPECT_EQ(report.issues()[0].column, c.column) << c.what << ": " << Describe(report);
    EXPECT_EQ(rows, c.rows) << c.what;
  };
  {
    TableReport report("Config/CaiCaiYaZhu");
    auto pool = LoadPool<StaticCaiCaiYaZhuPool>("10#100,20\r\n", report);
    check({"a stake cell without #", 1, 0}, report, pool->RowCount());
  }
  {
    TableReport report("Config/XueZhanAI");
    auto pool = LoadPool<StaticXueZhanAIPool>("n,1,1,0,0,0,0,0,0,7,60001,60002|1,60003|1,1,1,1\r\n", report);
    // Cells 0 to 9 are in order; the first skill cell, 10, has no bar and so no level. That one
    // cell costs the whole opponent.
    check({"a skill without its level", 10, 0}, report, pool->RowCount());
  }
  {
    TableReport report("Config/Jjc");
    auto pool = LoadPool<StaticPVPPool>(ArenaRow(0, 9, "A", 1) + ",x\r\n" + ArenaRow(0, 9, "B", 1) + "\r\n", report);
    // A loseJiFen that is present but unreadable drops the row, whereas a missing one is accepted.
    // The good row after it loads, hence a count of 1.
    check({"a bad loseJiFen", 10, 1}, report, pool->RowCount());
  }
  {
    TableReport report("Config/XueZhanZhuZhanOpen");
    auto pool = LoadPool<StaticXueZhanZhuZhanOpenPool>("100\r\n2,3\r\n", report);
    // The line has only cell 0, so the issue names cell 1, the first one absent.
    check({"under its cells", 1, 1}, report, pool->RowCount());
  }
}

}  // namespace
}  // namespace Veyrun
