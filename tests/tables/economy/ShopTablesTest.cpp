/*
 * Checks the shop and payment tables: packs whose optional cells depend on line length, a ladder
 * of pay steps, a daily chain with gates, and several plain price and reward lists. PackRow and
 * LadderRows build the longer rows, LoadPool turns them into pools, and the tests compare lookups
 * with small case tables. The ladder relies on fixed ids, fifteen to a tier, so its rows and its
 * expected results must follow the same numbering.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../TableTestSupport.h"

#include "platform/engine/Debug.h"
#include "tables/economy/ShopTables.h"

namespace Veyrun {
namespace {

using Tables::TableReport;
using Tables::Testing::Describe;
using Tables::Testing::LoadPool;

// A crystal pack line of `n` cells (11 to 15): pack 1001, cells 11 to 14 holding 2, 15, 4, 50.
std::string PackRow(size_t n) {
  // Fifteen cells are all there are, and the loop below indexes them without a check, so n must
  // not exceed 15.
  const std::vector<std::string> cells{"1001",  "60", "300", "30", "礼包", "ic", "0", "0",
                                       "3|1|5", "q",  "1",   "2",  "15",   "4",  "50"};
  std::string line;
  for (size_t i = 0; i < n; ++i) line += (i ? "," : "") + cells[i];
  return line + "\r\n";
}

// Ladder steps of `tier` at the given ids, each claimable at 100 × its position in the tier.
std::string LadderRows(int32_t tier, std::vector<int32_t> ids) {
  std::string rows;
  for (int32_t id : ids) {
    // Tier t starts right after id 15 * t + 5985. For tier 1 that is 6000, so 6001 is step 1 and
    // asks for 100; for tier 3 it is 6030, so 6032 is step 2 and asks for 200.
    const int32_t step = id - (15 * tier + 5985);
    rows += std::to_string(id) + ",7,1,1|1|1,d," + std::to_string(step * 100) + ",t," + std::to_string(tier) + "\r\n";
  }
  return rows;
}

// Reduces the rows to their ids, so that a failed comparison prints readable numbers instead of
// addresses.
std::vector<int32_t> Ids(const std::vector<const StaticChongZhiActiveVo*>& rows) {
  std::vector<int32_t> ids;
  for (const StaticChongZhiActiveVo* row : rows) ids.push_back(row->id);
  return ids;
}

TEST(ShopTables, APackReadsItsTailByLineLength) {
  struct Case {
    size_t cells;
    int32_t shiJianXianGou, openLv, chongZhiZu, zhekou;
  };
  // The three values after cell 10 are read together, and only from 14 cells on: the 13-cell line
  // already carries 2 and 15, yet both fields stay 0. zhekou needs the fifteenth cell and is 100
  // without it.
  const Case cases[] = {
      {11, 0, 0, 0, 100}, {12, 0, 0, 0, 100}, {13, 0, 0, 0, 100}, {14, 2, 15, 4, 100}, {15, 2, 15, 4, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cells);
    TableReport report("Config/ChongZhi");
    auto packs = LoadPool<StaticChongZhiPool>(PackRow(c.cells), report);
    ASSERT_EQ(packs->datapool.size(), 1u) << Describe(report);
    const StaticChongZhiVo& pack = *packs->GetStaticDataVo(1001);
    EXPECT_EQ(pack.shiJianXianGou, c.shiJianXianGou);
    EXPECT_EQ(pack.openLv, c.openLv);
    EXPECT_EQ(pack.chongZhiZu, c.chongZhiZu);
    EXPECT_EQ(pack.zhekou, c.zhekou);
    EXPECT_EQ(pack.extraReward.size(), 1u);
  }
  TableReport report("Config/ChongZhi");
  // Ten cells are one fewer than the shortest line accepted above, so the row is dropped and
  // reported.
  EXPECT_TRUE(LoadPool<StaticChongZhiPool>(PackRow(10), report)->datapool.empty());
  EXPECT_EQ(report.total(), 1u);
}

TEST(ShopTables, TheLadderShowsTheReachedStepsAndTwoMore) {
  TableReport report("Config/ChongZhiActive");
  std::vector<int32_t> tier1;
  for (int32_t id = 6001; id <= 6015; ++id) tier1.push_back(id);
  auto table = LoadPool<StaticChongZhiActivePool>(
      LadderRows(1, tier1) + LadderRows(2, {6016, 6017, 6018, 6019}) + "7001,3,5|6,1|1|1,d,0,t,0\r\n", report);
  ASSERT_EQ(table->datapool.size(), 20u) << Describe(report);
  struct Case {
    int32_t pay, dangci;
    std::vector<int32_t> ids;
  };
  // The number of steps shown is those reached plus two, at least three and at most the fifteen of
  // the tier. Paying 300 reaches three and shows five; 1400 reaches fourteen but shows fifteen,
  // not sixteen. Tier 0 stays empty although row 7001 has a 0 in its last cell.
  const Case cases[] = {
      {99999, 0, {}},                            // tier 0 shows nothing
      {50, 1, {6001, 6002, 6003}},               // nothing reached: the tier's first three
      {100, 1, {6001, 6002, 6003}},              // only the first reached: it and two more
      {300, 1, {6001, 6002, 6003, 6004, 6005}},  // three reached, two beyond
      {1400, 1, {6001, 6002, 6003, 6004, 6005, 6006, 6007, 6008, 6009, 6010, 6011, 6012, 6013, 6014, 6015}},
      {1500, 1, tier1},  // the fifteenth reached: nothing of tier 2 after it
      {100, 2, {6016, 6017, 6018}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Ids(table->GetStaticLeiChongVo(c.pay, c.dangci)), c.ids) << c.pay << " in tier " << c.dangci;
  EXPECT_EQ(table->GetStaticDataVoById(7001)->param, (std::vector<int32_t>{5, 6}));
  // Type 7 covers the 15 steps of tier 1 and the 4 of tier 2; row 7001 is of type 3.
  EXPECT_EQ(table->GetStaticDataVoByType(7).size(), 19u);
}

TEST(ShopTables, ATierWithoutItsFirstStepsShowsThoseItHasAndLogsTheRest) {
  TableReport report("Config/ChongZhiActive");
  auto table = LoadPool<StaticChongZhiActivePool>(LadderRows(3, {6032, 6034}), report);
  ASSERT_EQ(table->datapool.size(), 2u) << Describe(report);
  Engine::LogRecorder log;
  // With nothing paid the lookup wants the first three steps, 6031 to 6033. Only 6032 exists, so
  // the other two are logged, and 6034 is not pulled forward to fill a gap.
  EXPECT_EQ(Ids(table->GetStaticLeiChongVo(0, 3)), (std::vector<int32_t>{6032}));
  EXPECT_EQ(log.Count("has no step"), 2u);
  EXPECT_TRUE(log.Contains("tier 3 has no step 6031"));
}

TEST(ShopTables, AnActivityWithAnEmptyParameterIsReported) {
  TableReport report("Config/ChongZhiActive");
  auto table = LoadPool<StaticChongZhiActivePool>("1,7,,1|1|1,d,100,t,1\r\n2,7,1|x,1|1|1,d,100,t,1\r\n", report);
  // An empty parameter cell and the list "1|x" each cost their own row, hence two issues.
  EXPECT_TRUE(table->datapool.empty());
  ASSERT_EQ(report.total(), 2u);
  EXPECT_EQ(report.issues()[0].column, 2) << Describe(report);
}

TEST(ShopTables, TheDailyChainIsGatedByTheLastPackAtOrBeforeAStep) {
  TableReport report("Config/EveryDayCzReward");
  auto chain = LoadPool<StaticEveryDayCZRewPool>(
      "1,1|2|3,0,a\r\n2,0|0,0,b\r\n3,0|0|0,1001,c\r\n4,1|2|3,0,d\r\n5,1|2|3,1002,e\r\n6,1|2|3,0,f\r\n", report);
  ASSERT_EQ(chain->datapool.size(), 6u) << Describe(report);
  // Both "0|0" and "0|0|0" stand for no reward.
  EXPECT_TRUE(chain->GetStaticDataVo(2)->reward.empty());
  EXPECT_TRUE(chain->GetStaticDataVo(3)->reward.empty());
  EXPECT_EQ(chain->GetStaticDataVo(1)->qudaoId, "");
  struct Case {
    int32_t step;
    int32_t gate;  // 0: none
  };
  // Only rows 3 and 5 have a nonzero third cell. Step 4 therefore goes back to row 3 and step 6 to
  // row 5, a gate row is its own gate, and steps 1 and 2 have none before them and get null.
  for (const Case& c : {Case{1, 0}, Case{2, 0}, Case{3, 3}, Case{4, 3}, Case{5, 5}, Case{6, 5}}) {
    const StaticEveryDayCZRewVo* gate = chain->GetThisDuanWeiNeedCZId(c.step);
    EXPECT_EQ(gate ? gate->id : 0, c.gate) << c.step;
  }
}

TEST(ShopTables, CrystalPacksShopsGoldPassOffersAndSignIns) {
  TableReport jj("Config/JieJingChongZhi");
  auto crystals = LoadPool<StaticChongZhiJieJingPool>("1,6,60,6,小包,ic,com.game.6\r\n", jj);
  ASSERT_NE(crystals->GetStaticDataVo(1), nullptr) << Describe(jj);
  EXPECT_EQ(crystals->GetStaticDataVo(1)->qudaoId, "com.game.6");

  TableReport shopReport("Config/Shop");
  auto shop = LoadPool<StaticShopPool>(
      "1,15,12|3|1,0,3,100,9999,0,80,宝石,2\r\n2,1,5|1001|2,0,1,50,5,0,100,物品,0\r\n3,15,12|4,0,3,1,1,0,100,x,1\r\n",
      shopReport);
  ASSERT_EQ(shop->datapool.size(), 2u);
  ASSERT_EQ(shopReport.total(), 1u);
  // Row 3 writes its item as "12|4", without the third field, and is rejected at cell 2. That is
  // why type 15 has one row below and not two.
  EXPECT_EQ(shopReport.issues()[0].column, 2) << Describe(shopReport);
  const StaticShopVo& gem = *shop->GetStaticDataVo(1);
  EXPECT_EQ(gem.item.itemType, 12);
  EXPECT_EQ(gem.item.itemNum, 1);
  EXPECT_EQ(gem.shuaxinType, 2);
  EXPECT_EQ(shop->GetStaticDataVoByType(15).size(), 1u);

  TableReport goldReport("Config/BuyGold");
  auto gold = LoadPool<StaticBuyGoldPool>("1,1000,0,0\r\n2,1000,20,5\r\n", goldReport);
  EXPECT_EQ(gold->GetStaticDataVo(2)->rmb, 20) << Describe(goldReport);
  EXPECT_EQ(gold->GetStaticDataVo(3), nullptr);

  TableReport passReport("Config/ZhanLingJiangLi");
  // Row 0 leaves both reward cells empty and is still kept; an empty reward is valid, a malformed
  // one is not.
  auto pass = LoadPool<StaticZhanLingPool>("0,0,,\r\n1,100,1|1|10,3|1|50#5|2|1\r\n", passReport);
  ASSERT_EQ(pass->datapool.size(), 2u) << Describe(passReport);
  EXPECT_EQ(pass->GetStaticDataVo(1)->reward2.size(), 2u);

  TableReport zeroReport("Config/ZeroBuy");
  auto zero = LoadPool<StaticLingYuanGouPool>("1,300,86400,3|1|300#5|7|1\r\n", zeroReport);
  EXPECT_EQ(zero->GetStaticDataVo(1)->sec, 86400) << Describe(zeroReport);

  TableReport firstReport("Config/ShouChong");
  // This row has no id cell: all four cells are rewards, and the record is reached by its position
  // in datapool.
  auto first = LoadPool<StaticShouChongPool>("8|1001|1,3|1|100,3|1|300,3|1|1000\r\n", firstReport);
  ASSERT_EQ(first->datapool.size(), 1u) << Describe(firstReport);
  EXPECT_EQ(first->datapool[0].shouChongReward[0].itemType, 8);

  TableReport signReport("Config/QianDao");
  auto signIn = LoadPool<StaticQianDaoPool>("1,3|1|50\r\n2,1|1|100#3|1|5\r\n", signReport);
  EXPECT_EQ(signIn->GetStaticDataVo(2)->drops.size(), 2u) << Describe(signReport);
  EXPECT_EQ(signIn->GetStaticDataVo(3), nullptr);
}

}  // namespace
}  // namespace Veyrun
