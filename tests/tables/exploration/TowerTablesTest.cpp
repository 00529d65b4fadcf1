/*
 * Checks how the tower, boss, raid and ranking tables are read and looked up. Rows become a text
 * with a header line, StaticDataPool::LoadData parses it and notes bad cells in a TableReport, and
 * AddData hands the result to a pool. Reading tests give columns distinct values where a mix-up
 * could hide. Lookup tests compare addresses inside datapool, which tells the first of two rows
 * with equal keys from the second, so pools must be filled before such pointers are taken.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tables/StaticDataPool.h"
#include "tables/exploration/TowerTables.h"
#include "tables/reader/TableReport.h"

namespace Veyrun {
namespace {

using Tables::TableReport;

// Gives only the first issue, which is enough for a failure message. The empty check comes first
// because issues()[0] needs at least one entry.
std::string Describe(const TableReport& report) { return report.empty() ? "" : report.Describe(report.issues()[0]); }

std::string Text(const std::vector<std::string>& lines) {
  std::string text = "header\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Requires that every row be accepted. A failed ASSERT leaves only this function and not the
// calling test, so callers that index datapool check its size first.
template <class Pool>
void Load(Pool& pool, const std::vector<std::string>& lines) {
  TableReport report("Config/X");
  pool.AddData(StaticDataPool::LoadData(Text(lines), &report));
  ASSERT_TRUE(report.empty()) << Describe(report);
}

TEST(TowerTables, ReadsEveryColumnOfTheTowerTables) {
  StaticWuJinPool floors;
  // A reward cell is a "#" list of type|id|amount, so "5|1001|2#3|0|50" gives two drops, the
  // second with amount 50.
  Load(floors, {"12,第十二层,70012,5|1001|2#3|0|50,1,3,0.1,2.75,0.0001"});
  ASSERT_EQ(floors.datapool.size(), 1u);
  const StaticWuJinVo& floor = floors.datapool[0];
  EXPECT_EQ(floor.level, 12);
  EXPECT_EQ(floor.levelName, "第十二层");
  EXPECT_EQ(floor.battleId, 70012);
  ASSERT_EQ(floor.drops.size(), 2u);
  EXPECT_EQ(floor.drops[0].itemId, 1001);
  EXPECT_EQ(floor.drops[1].itemNum, 50);
  EXPECT_EQ(floor.buff, 1);
  EXPECT_EQ(floor.maxBuff, 3);
  // Compared with float literals because the values are held in single precision. A double 0.1
  // would not equal 0.1f.
  EXPECT_EQ(floor.guajiExp, 0.1f);
  EXPECT_EQ(floor.guajiGold, 2.75f);
  EXPECT_EQ(floor.guajiChenLiePinYuanShi, 0.0001f);

  StaticWuJinPool2 stages;
  // "0|0" stands for no reward and gives an empty list, while "3|0|20" is a real entry even though
  // its id is 0.
  Load(stages, {"4,四,80041,80042,0|0,3|0|20,0,0,35"});
  ASSERT_EQ(stages.datapool.size(), 1u);
  const StaticWuJinVo2& stage = stages.datapool[0];
  EXPECT_EQ(stage.level, 4);
  EXPECT_EQ(stage.levelName, "四");
  EXPECT_EQ(stage.battleId1, 80041);
  EXPECT_EQ(stage.battleId2, 80042);
  EXPECT_TRUE(stage.drops.empty());
  ASSERT_EQ(stage.everydayDrops.size(), 1u);
  EXPECT_EQ(stage.everydayDrops[0].itemType, 3);
  EXPECT_EQ(stage.manhuangLevel, 35);
}

TEST(TowerTables, ReadsEveryColumnOfTheBossTables) {
  StaticWuXianBossPool endless;
  Load(endless, {"3,三,90003,5|2001|1"});
  ASSERT_EQ(endless.datapool.size(), 1u);
  EXPECT_EQ(endless.datapool[0].level, 3);
  EXPECT_EQ(endless.datapool[0].levelName, "三");
  EXPECT_EQ(endless.datapool[0].battleId, 90003);
  ASSERT_EQ(endless.datapool[0].drops.size(), 1u);

  StaticZJWXBossPool ultimate;
  Load(ultimate, {"7,七,91007,250,45"});
  ASSERT_EQ(ultimate.datapool.size(), 1u);
  const StaticZJWXBossVo& boss = ultimate.datapool[0];
  EXPECT_EQ(boss.level, 7);
  EXPECT_EQ(boss.levelName, "七");
  EXPECT_EQ(boss.battleId, 91007);
  EXPECT_EQ(boss.zjwxBiRew, 250);
  EXPECT_EQ(boss.jumpLv, 45);

  StaticShuangMianBossPool faces;
  Load(faces, {"2,92002,3|0|100,5|3001|1#5|3002|2,法术面,1203"});
  ASSERT_EQ(faces.datapool.size(), 1u);
  const StaticShuangMianBossVo& face = faces.datapool[0];
  EXPECT_EQ(face.id, 2);
  EXPECT_EQ(face.battleId, 92002);
  ASSERT_EQ(face.dailyRewards.size(), 1u);
  ASSERT_EQ(face.defeatRewards.size(), 2u);
  EXPECT_EQ(face.defeatRewards[1].itemId, 3002);
  EXPECT_EQ(face.desc, "法术面");
  EXPECT_EQ(face.heroId, 1203);

  StaticShuangMianBossDamagePool bands;
  // Both numbers are above 2,147,483,647, the largest 32-bit value, so damage and reward amounts
  // have to be carried in 64 bits all the way.
  Load(bands, {"6,5000000000,3|0|9000000000,五十亿"});
  ASSERT_EQ(bands.datapool.size(), 1u);
  EXPECT_EQ(bands.datapool[0].id, 6);
  EXPECT_EQ(bands.datapool[0].damage, 5000000000LL);
  ASSERT_EQ(bands.datapool[0].dailyRewards.size(), 1u);
  EXPECT_EQ(bands.datapool[0].dailyRewards[0].itemNum, 9000000000LL);
  EXPECT_EQ(bands.datapool[0].desc, "五十亿");
}

TEST(TowerTables, ReadsEveryColumnOfTheRaidTables) {
  StaticShouLingZhanPool raid;
  // The five reward items have ids 1 to 5 across four neighbouring cells, so two swapped reward
  // columns would show up as a wrong id.
  Load(raid, {"3,93003,15,5|1|1,5|2|2,5|3|3,5|4|4#5|5|5,30,100,200,300,攻击提升,1105"});
  ASSERT_EQ(raid.datapool.size(), 1u);
  const StaticShouLingZhanVo& boss = raid.datapool[0];
  EXPECT_EQ(boss.id, 3);
  EXPECT_EQ(boss.battleId, 93003);
  EXPECT_EQ(boss.damageShouLingBi, 15);
  ASSERT_EQ(boss.winReward.size(), 1u);
  EXPECT_EQ(boss.winReward[0].itemId, 1);
  ASSERT_EQ(boss.zhaohuanReward.size(), 1u);
  EXPECT_EQ(boss.zhaohuanReward[0].itemId, 2);
  ASSERT_EQ(boss.canyuReward.size(), 1u);
  EXPECT_EQ(boss.canyuReward[0].itemId, 3);
  ASSERT_EQ(boss.loseReward.size(), 2u);
  EXPECT_EQ(boss.loseReward[1].itemId, 5);
  EXPECT_EQ(boss.bossLevel, 30);
  EXPECT_EQ(boss.zhaohuanJiFen, 100);
  EXPECT_EQ(boss.jishaJiFen, 200);
  EXPECT_EQ(boss.timeJiFen, 300);
  EXPECT_EQ(boss.desc, "攻击提升");
  EXPECT_EQ(boss.heroId, 1105);

  StaticShouLingZhanShopPool shop;
  Load(shop, {"8,5|11|1,10,5|12|1,20,5|13|1,30,5|14|1,40,5|15|1,50,5|16|1#5|17|1"});
  ASSERT_EQ(shop.datapool.size(), 1u);
  const StaticShouLingZhanShopVo& group = shop.datapool[0];
  EXPECT_EQ(group.id, 8);
  // Items and prices alternate in the row. Collecting them in arrays lets one loop check the
  // pairing: at i = 2 the item id is 11 + 2 = 13 and the price 10 * 3 = 30.
  const std::vector<DropVo>* items[] = {&group.item1, &group.item2, &group.item3, &group.item4, &group.item5};
  const int32_t prices[] = {group.price1, group.price2, group.price3, group.price4, group.price5};
  for (int32_t i = 0; i < 5; ++i) {
    ASSERT_EQ(items[i]->size(), 1u);
    EXPECT_EQ((*items[i])[0].itemId, 11 + i);
    EXPECT_EQ(prices[i], 10 * (i + 1));
  }
  ASSERT_EQ(group.reward.size(), 2u);
  EXPECT_EQ(group.reward[0].itemId, 16);
}

// A band runs from its first cell to its second, both included: "2,3" covers ranks 2 and 3, and
// "4,10" covers 4 to 10.
TEST(TowerTables, RankingBands) {
  StaticWXBossRankPool pool;
  Load(pool, {"1,1,3|0|300", "2,3,3|0|200", "4,10,3|0|100"});
  ASSERT_EQ(pool.datapool.size(), 3u);
  struct Case {
    int32_t rank;
    int32_t band;  // -1: none
  };
  // Rank 11 lies past the last band and gives null. Rank 0 is answered with the last row, while a
  // negative rank gives null.
  const Case cases[] = {{1, 0}, {2, 1}, {3, 1}, {4, 2}, {10, 2}, {11, -1}, {0, 2}, {-1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    const StaticWXBossRankVo* band = pool.GetStaticDataVo(c.rank);
    EXPECT_EQ(band, c.band < 0 ? nullptr : &pool.datapool[c.band]);
  }
  EXPECT_EQ(pool.GetStaticMaxLevel(), 10);
  ASSERT_EQ(pool.datapool[1].reward.size(), 1u);
  EXPECT_EQ(pool.datapool[1].reward[0].itemNum, 200);
}

TEST(TowerTables, RankingBandEdgeTables) {
  StaticWXBossRankPool empty;
  EXPECT_EQ(empty.GetStaticMaxLevel(), 0);
  // Rank 0 asks for the last row, and an empty pool has none, so the answer is null.
  EXPECT_EQ(empty.GetStaticDataVo(0), nullptr);
  EXPECT_EQ(empty.GetStaticDataVo(1), nullptr);

  StaticWXBossRankPool one;
  Load(one, {"1,50,0|0"});
  EXPECT_EQ(one.GetStaticMaxLevel(), 50);
  EXPECT_EQ(one.GetStaticDataVo(50), &one.datapool[0]);
  EXPECT_EQ(one.GetStaticDataVo(51), nullptr);
  EXPECT_TRUE(one.datapool[0].reward.empty());

  // Overlapping bands: the earlier one wins; the highest rank is the last row's, not the largest.
  StaticWXBossRankPool overlap;
  // Rank 6 fits both "1,20" and "5,8", and the first is returned. The highest rank is 12 from the
  // last row, although the first band reaches 20.
  Load(overlap, {"1,20,0|0", "5,8,0|0", "9,12,0|0"});
  EXPECT_EQ(overlap.GetStaticDataVo(6), &overlap.datapool[0]);
  EXPECT_EQ(overlap.GetStaticMaxLevel(), 12);
}

// The lookup walks back from the last row and returns the level of the first row whose jump level
// is positive and not above the player's. The first row is never an answer, and 0 means that no
// jump is possible.
TEST(TowerTables, JumpLevels) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    int32_t playerLv;
    int32_t level;
  };
  // Jump levels 0, 10, 20 and 30. A player at 25 fails 30, meets 20 and gets level 3; at 9 rows 4,
  // 3 and 2 all fail and the result is 0.
  const std::vector<std::string> ladder = {"1,a,1,0,0", "2,b,2,0,10", "3,c,3,0,20", "4,d,4,0,30"};
  // With jump levels 5, 0 and -1 a player at 100 still gets 0: the last two are not positive, and
  // the 5 belongs to the first row. With 0, 30 and 10 a player at 40 gets level 3, because the
  // last row already fits and the higher jump level of row 2 is not considered.
  const Case cases[] = {
      {"between two jump levels", ladder, 25, 3},
      {"exactly the last jump level", ladder, 30, 4},
      {"exactly a middle jump level", ladder, 10, 2},
      {"below every jump level", ladder, 9, 0},
      {"far above", ladder, 1000, 4},
      {"only the first row can be jumped to", {"1,a,1,0,5", "2,b,2,0,0", "3,c,3,0,-1"}, 100, 0},
      {"one row", {"1,a,1,0,5"}, 100, 0},
      {"no rows", {}, 100, 0},
      {"the walk starts at the last row", {"1,a,1,0,0", "2,b,2,0,30", "3,c,3,0,10"}, 40, 3},
      {"a later row whose jump level is out of reach", {"1,a,1,0,0", "2,b,2,0,10", "3,c,3,0,50"}, 40, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StaticZJWXBossPool pool;
    Load(pool, c.rows);
    EXPECT_EQ(pool.GetCanJumpLv(c.playerLv), c.level);
  }
}

// "Last" means the last line of the table, not the greatest level. Levels 1, 5, 3 give the row
// with 3, and 1, 9, 4 give 4. Empty pools answer null and 0.
TEST(TowerTables, LastRowLookupsReadFileOrder) {
  StaticZJWXBossPool ultimate;
  StaticWuXianBossPool endless;
  EXPECT_EQ(ultimate.GetMaxStaDataVo(), nullptr);
  EXPECT_EQ(endless.GetStaticMaxLevel(), 0);

  Load(ultimate, {"1,a,1,0,0", "5,e,5,0,0", "3,c,3,0,0"});
  Load(endless, {"1,a,1,0|0", "9,i,9,0|0", "4,d,4,0|0"});
  EXPECT_EQ(ultimate.GetMaxStaDataVo(), &ultimate.datapool[2]);
  EXPECT_EQ(endless.GetStaticMaxLevel(), 4);
}

TEST(TowerTables, RaidBossLevelsAboveThirtyUseLevelThirty) {
  StaticShouLingZhanPool pool;
  // Fills cells 2 to 6, so the number that follows it is cell 7, the boss level. Rows 2 and 4
  // share id 1 and level 30 to test which of them wins.
  const std::string rest = ",0,0|0,0|0,0|0,0|0,";
  Load(pool, {"1,100" + rest + "0,0,0,0,,0", "1,101" + rest + "29,0,0,0,,0", "1,102" + rest + "30,0,0,0,,0",
              "2,101" + rest + "30,0,0,0,,0", "1,103" + rest + "30,0,0,0,,0"});
  ASSERT_EQ(pool.datapool.size(), 5u);
  struct Case {
    int32_t id;
    int32_t bossLevel;
    int32_t row;  // -1: none
  };
  // Only levels above 30 are changed: 45 and 31 become 30 and find row 2, ahead of its duplicate
  // in row 4. Levels up to 30 need an exact row, so 29 and 0 are found, while 1 and -5 are not
  // replaced by a neighbour.
  const Case cases[] = {{1, 45, 2}, {1, 31, 2},  {1, 30, 2}, {1, 29, 1}, {1, 0, 0},
                        {1, 1, -1}, {1, -5, -1}, {2, 99, 3}, {3, 30, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(c.bossLevel));
    EXPECT_EQ(pool.GetStaticDataVo(c.id, c.bossLevel), c.row < 0 ? nullptr : &pool.datapool[c.row]);
  }
  // By battle the boss level does not matter.
  EXPECT_EQ(pool.GetStaticDataVo(101), &pool.datapool[1]);
  EXPECT_EQ(pool.GetStaticDataVo(103), &pool.datapool[4]);
  EXPECT_EQ(pool.GetStaticDataVo(1), nullptr);
}

// Every table holds one key twice, and the lookup must return the earlier row. A key that does not
// occur gives null.
TEST(TowerTables, KeyLookupsGiveTheFirstMatch) {
  StaticWuJinPool floors;
  StaticWuJinPool2 stages;
  StaticWuXianBossPool endless;
  StaticZJWXBossPool ultimate;
  StaticShouLingZhanShopPool shop;
  StaticShuangMianBossPool faces;
  StaticShuangMianBossDamagePool bands;
  Load(floors, {"1,a,11,0|0,0,0,0,0,0", "2,b,12,0|0,0,0,0,0,0", "2,c,13,0|0,0,0,0,0,0"});
  Load(stages, {"2,a,21,22,0|0,0|0,0,0,0", "2,b,23,24,0|0,0|0,0,0,0"});
  Load(endless, {"5,a,31,0|0", "5,b,32,0|0"});
  Load(ultimate, {"6,a,41,0,0", "6,b,42,0,0"});
  Load(shop, {"7,0|0,1,0|0,1,0|0,1,0|0,1,0|0,1,0|0", "7,0|0,2,0|0,2,0|0,2,0|0,2,0|0,2,0|0"});
  Load(faces, {"1,51,0|0,0|0,a,0", "1,52,0|0,0|0,b,0"});
  Load(bands, {"3,100,0|0,a", "3,200,0|0,b"});

  EXPECT_EQ(floors.GetStaticDataVo(2), &floors.datapool[1]);
  EXPECT_EQ(floors.GetStaticDataVo(3), nullptr);
  EXPECT_EQ(stages.GetStaticDataVo(2), &stages.datapool[0]);
  EXPECT_EQ(stages.GetStaticDataVo(1), nullptr);
  EXPECT_EQ(endless.GetStaticDataVo(5), &endless.datapool[0]);
  EXPECT_EQ(endless.GetStaticDataVo(0), nullptr);
  EXPECT_EQ(ultimate.GetStaticDataVo(6), &ultimate.datapool[0]);
  EXPECT_EQ(ultimate.GetStaticDataVo(7), nullptr);
  EXPECT_EQ(shop.GetStaticDataVo(7), &shop.datapool[0]);
  EXPECT_EQ(shop.GetStaticDataVo(8), nullptr);
  EXPECT_EQ(faces.GetStaticDataVo(1), &faces.datapool[0]);
  EXPECT_EQ(faces.GetStaticDataVo(2), nullptr);
  EXPECT_EQ(bands.GetStaticDataVo(3), &bands.datapool[0]);
  // 200 is the damage of the second row, not an id, so nothing is found.
  EXPECT_EQ(bands.GetStaticDataVo(200), nullptr);
}

// Each bad line stands between two good ones: it alone is dropped, and reported at its column.
TEST(TowerTables, MalformedLinesAreSkippedAndReported) {
  using Reader = std::function<size_t(const std::string& text, TableReport& report)>;
  // Hides the differing pool types behind one signature, so a single table of cases can cover them
  // all. The lambda owns its copy of the pool and is mutable because AddData changes it, and a
  // case therefore never sees rows of another.
  auto reader = [](auto pool) -> Reader {
    return [pool](const std::string& text, TableReport& report) mutable {
      pool.AddData(StaticDataPool::LoadData(text, &report));
      return pool.datapool.size();
    };
  };
  struct Case {
    const char* name;
    Reader read;
    std::string good;
    std::string bad;
    int32_t column;
  };
  // Columns count from 0, so a line cut to eight cells is reported at 8, its first absent cell.
  // "2,a,1,0," does have a cell 4, but it is empty, and an empty number is refused instead of read
  // as 0. 9223372036854775808 is one more than a signed 64-bit value can hold.
  const Case cases[] = {
      {"tower floor of eight cells", reader(StaticWuJinPool{}), "1,a,11,0|0,0,0,0.5,1,2", "2,a,11,0|0,0,0,0.5,1", 8},
      {"tower income not a number", reader(StaticWuJinPool{}), "1,a,11,0|0,0,0,0.5,1,2", "2,a,11,0|0,0,0,x,1,2", 6},
      {"tower reward of two fields", reader(StaticWuJinPool{}), "1,a,11,0|0,0,0,0.5,1,2", "2,a,11,5|1,0,0,0,1,2", 3},
      {"stage of eight cells", reader(StaticWuJinPool2{}), "1,a,1,2,0|0,0|0,0,0,0", "2,a,1,2,0|0,0|0,0,0", 8},
      {"endless boss of three cells", reader(StaticWuXianBossPool{}), "1,a,1,0|0", "2,a,1", 3},
      {"ultimate boss of four cells", reader(StaticZJWXBossPool{}), "1,a,1,0,0", "2,a,1,0", 4},
      {"ultimate jump level empty", reader(StaticZJWXBossPool{}), "1,a,1,0,0", "2,a,1,0,", 4},
      {"raid of twelve cells", reader(StaticShouLingZhanPool{}), "1,1,0,0|0,0|0,0|0,0|0,1,0,0,0,d,0",
       "1,1,0,0|0,0|0,0|0,0|0,1,0,0,0,d", 12},
      {"raid boss level past 32 bits", reader(StaticShouLingZhanPool{}), "1,1,0,0|0,0|0,0|0,0|0,1,0,0,0,d,0",
       "1,1,0,0|0,0|0,0|0,0|0,99999999999,0,0,0,d,0", 7},
      {"raid shop of eleven cells", reader(StaticShouLingZhanShopPool{}), "1,0|0,1,0|0,1,0|0,1,0|0,1,0|0,1,0|0",
       "2,0|0,1,0|0,1,0|0,1,0|0,1,0|0,1", 11},
      {"two-faced boss of five cells", reader(StaticShuangMianBossPool{}), "1,1,0|0,0|0,d,0", "2,1,0|0,0|0,d", 5},
      {"damage band of three cells", reader(StaticShuangMianBossDamagePool{}), "1,100,0|0,d", "2,100,0|0", 3},
      {"damage past 64 bits", reader(StaticShuangMianBossDamagePool{}), "1,100,0|0,d", "2,9223372036854775808,0|0,d",
       1},
      {"ranking band of two cells", reader(StaticWXBossRankPool{}), "1,1,0|0", "2,3", 2},
      {"ranking band rank not a number", reader(StaticWXBossRankPool{}), "1,1,0|0", "2,three,0|0", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableReport report("Config/X");
    // The good line is used twice, so the count of 2 also shows that reading goes on after the bad
    // line and that repeated keys are kept.
    EXPECT_EQ(c.read(Text({c.good, c.bad, c.good}), report), 2u);
    ASSERT_EQ(report.total(), 1u);
    // Header, good line, bad line: the bad one is the third.
    EXPECT_EQ(report.issues()[0].line, 3);
    EXPECT_EQ(report.issues()[0].column, c.column) << Describe(report);
  }
}

}  // namespace
}  // namespace Veyrun
