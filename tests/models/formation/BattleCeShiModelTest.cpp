// The test bench's model: its record on the device, the line-up line and the run scores.

#include <gtest/gtest.h>

#if VEYRUN_DEV_TOOLS

#include <memory>
#include <string>
#include <vector>

#include "base/LocalStorage.h"
#include "models/formation/BattleCeShiModel.h"
#include "platform/engine/Debug.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsStore.h"
#include "support/EngineFixture.h"
#include "tables/hero/HeroTables.h"

namespace Veyrun {
namespace {

// The boss flag has an entry of its own beside the record, so either can be stored without the
// other.
const std::string kBossKey = std::string(BattleCeShiModel::ceShiKey) + "IFBOSS";
// 21 parts: seven single values, eight toughness values and three skill ids for each of the two
// camps.
const std::string kFreshRecord = "46|30|0|0|100|100|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0";
// Each part equals its position counted from 1, so a field filled from the wrong part shows at
// once.
const std::string kCounted = "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21";

class BattleCeShiModelTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Each test gets a new store in memory, so nothing saved by one test is found by another.
    Store::PlayerPrefs::Use(Store::PrefsStore::Open(":memory:"));
  }
  // The camp follows from the cell: cells below 20 belong to camp 1, the others to camp 2, so 12
  // gives camp 1 and 25 gives camp 2.
  static std::shared_ptr<CeShiHeroVo> Hero(int32_t id, int32_t cell) {
    auto row = std::make_shared<StaticHeroVo>();
    row->id = id;
    return std::make_shared<CeShiHeroVo>(cell, cell < 20 ? 1 : 2, row, false);
  }

  BattleCeShiModel model;
};

TEST_F(BattleCeShiModelTest, AFreshInstallLoadsTheDefaultsAndSavesThemBack) {
  // Set before loading, so the false expected below has to come from the load and not from the
  // initial value.
  model.ceShiIfBOSS = true;
  model.WhenCeShiGetSaveLocalData();
  EXPECT_EQ(model.ceShiWeiJie, 46);
  EXPECT_EQ(model.ceShiXing, 30);
  EXPECT_EQ(model.ceShiMaxShenQi, 0);
  EXPECT_EQ(model.ceShiShouHuXingLv_0, 0);
  EXPECT_EQ(model.ceShiCamp1Pfb, 100);
  EXPECT_EQ(model.ceShiCamp2Pfb, 100);
  EXPECT_EQ(model.ceShiMainSkiLv, 1);
  EXPECT_EQ(model.camp1MainSkiIds, (std::array<int32_t, 3>{}));
  EXPECT_EQ(model.camp2MainSkiIds, (std::array<int32_t, 3>{}));
  EXPECT_EQ(model.ceShiToughnessDatas, (std::array<int32_t, 8>{}));
  EXPECT_FALSE(model.ceShiIfBOSS) << "no boss flag stored";
  EXPECT_EQ(model.ceShiPveBattleId, -1);

  // Saving what was just loaded writes both entries, the defaults as a full record and the flag as
  // the text "false".
  model.WhenCeShiSaveData();
  EXPECT_EQ(localStorage::getItem(BattleCeShiModel::ceShiKey), kFreshRecord);
  EXPECT_EQ(localStorage::getItem(kBossKey), "false");
}

TEST_F(BattleCeShiModelTest, ARecordOfTwentyOnePartsFillsEveryFieldInRecordOrder) {
  localStorage::setItem(BattleCeShiModel::ceShiKey, kCounted);
  model.WhenCeShiGetSaveLocalData();
  EXPECT_EQ(model.ceShiWeiJie, 1);
  EXPECT_EQ(model.ceShiXing, 2);
  EXPECT_EQ(model.ceShiMaxShenQi, 3);
  EXPECT_EQ(model.ceShiShouHuXingLv_0, 4);
  EXPECT_EQ(model.ceShiCamp1Pfb, 5);
  EXPECT_EQ(model.ceShiCamp2Pfb, 6);
  EXPECT_EQ(model.ceShiMainSkiLv, 7);
  EXPECT_EQ(model.ceShiToughnessDatas, (std::array<int32_t, 8>{8, 9, 10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(model.camp1MainSkiIds, (std::array<int32_t, 3>{16, 17, 18}));
  EXPECT_EQ(model.camp2MainSkiIds, (std::array<int32_t, 3>{19, 20, 21}));
  // The flag is set after the load, because a load without a stored flag turns it off.
  model.ceShiIfBOSS = true;
  model.WhenCeShiSaveData();
  EXPECT_EQ(localStorage::getItem(BattleCeShiModel::ceShiKey), kCounted);
  EXPECT_EQ(localStorage::getItem(kBossKey), "true");
}

// A record that is not 21 whole numbers leaves every field as it was, and says why.
TEST_F(BattleCeShiModelTest, ARecordOfOtherPartsOrNotWholeNumbersIsIgnoredWhole) {
  struct Case {
    const char* label;
    std::string record;
    const char* logged;
  };
  // The log counts parts from 0, so the word in third place is "part 2". An empty part still
  // counts as a part and is then refused as a number. 4294967296 is 2 to the 32nd and would turn
  // into 0 if it were cut to 32 bits, so it has to be refused as well.
  const Case cases[] = {
      {"20 parts", "9|9|9|9|9|9|9|9|9|9|9|9|9|9|9|9|9|9|9|9", "has 20 parts, not 21"},
      {"22 parts", kCounted + "|22", "has 22 parts, not 21"},
      {"a word", "46|30|x|0|100|100|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0", "part 2 is"},
      {"a fraction", "46|30|0|0|100|100|1|0|0|0|0|0|0|0|0|0|0|0|0|0|1.5", "part 20 is"},
      {"an empty part", "46|30|0|0||100|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0", "part 4 is"},
      {"past 32 bits", "46|30|0|0|100|100|1|0|0|0|0|0|0|0|0|0|0|0|0|0|4294967296", "part 20 is"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    BattleCeShiModel held;
    localStorage::setItem(BattleCeShiModel::ceShiKey, kCounted);
    // The good record is loaded first, so the fields hold 1 to 21. In two cases the fault is in
    // the last part, so fields written before the whole record was checked would show up in
    // RecordText.
    held.WhenCeShiGetSaveLocalData();
    localStorage::setItem(BattleCeShiModel::ceShiKey, c.record);
    // Recording starts after the good load, and the bad record may give only one warning.
    Engine::LogRecorder log;
    held.WhenCeShiGetSaveLocalData();
    EXPECT_EQ(held.RecordText(), kCounted);
    EXPECT_TRUE(log.Contains(c.logged));
    EXPECT_EQ(log.CountOf(Engine::LogType::Warning), 1u);
  }
}

TEST_F(BattleCeShiModelTest, TheBossFlagIsOnOnlyForTheExactTextTrue) {
  for (const char* stored : {"true", "True", "1", "", "true "}) {
    SCOPED_TRACE(stored);
    localStorage::setItem(kBossKey, stored);
    // The flag starts as true each time, so a text that is not accepted must switch it off and not
    // just leave it alone. It is read although no record is stored beside it.
    model.ceShiIfBOSS = true;
    model.WhenCeShiGetSaveLocalData();
    EXPECT_EQ(model.ceShiIfBOSS, std::string(stored) == "true");
  }
}

TEST_F(BattleCeShiModelTest, TheLineUpLineListsSevenSlotsPerCamp) {
  // A slot is written as id|cell and an empty one as 0|0. With one hero in each camp that makes
  // 1|12, six empty slots, 1|25 and six more. The fixed width means that camp 2 starts at the
  // eighth slot.
  model.heroesCamp1 = {Hero(1, 12)};
  model.heroesCamp2 = {Hero(1, 25)};
  Engine::LogRecorder log;
  model.MakeDebugLogDataString(7869786);
  const std::string expected = "随机数7869786布阵:#1|12#0|0#0|0#0|0#0|0#0|0#0|0#1|25#0|0#0|0#0|0#0|0#0|0#0|0";
  EXPECT_EQ(model.LineUpText(7869786), expected);
  EXPECT_TRUE(log.Contains(expected));

  // Eight in camp 1: the eighth is left out, camp 2's slots follow the seventh.
  model.heroesCamp1.clear();
  // Ids 101 to 108 on cells 0 to 7; 108|7 must not appear, or it would be read as camp 2's first
  // slot.
  for (int32_t k = 0; k < 8; ++k) model.heroesCamp1.push_back(Hero(101 + k, k));
  model.heroesCamp2.clear();
  EXPECT_EQ(model.LineUpText(0), "随机数0布阵:#101|0#102|1#103|2#104|3#105|4#106|5#107|6#0|0#0|0#0|0#0|0#0|0#0|0#0|0");
}

TEST_F(BattleCeShiModelTest, AHeroSlotTakesItsRowsIdOrMinusOne) {
  std::shared_ptr<CeShiHeroVo> slot = Hero(80300001, 33);
  EXPECT_EQ(slot->templateId, 80300001);
  EXPECT_EQ(slot->camp, 2);
  EXPECT_EQ(slot->posId, 33);
  // Without a row the slot falls back to -1 and drops the row it had.
  slot->UpdateByStaticVo(nullptr);
  EXPECT_EQ(slot->templateId, -1);
  EXPECT_EQ(slot->staticHeroVo, nullptr);
}

// Scores worked by hand: the average damage times the single-precision kill factor, cut.
TEST_F(BattleCeShiModelTest, ScoresFollowTheExactAverageKills) {
  struct Case {
    double kills;
    int64_t damage;
    double runs;
    int64_t score;
  };
  // The kill factor is picked by the exact average: 2.5 gives 4000, neither the 1399 of 2 kills
  // nor the 1799 of 3. 8 and -1 give that same 4000. The single-precision 1.4 lies just below 1.4,
  // so 1000 becomes 1399 after the cut, while 1.2 lies just above and gives a full 1200.
  const Case cases[] = {
      {2, 1000, 1, 1399},  // 1000 × 1.399999976158142
      {1, 1000, 1, 1200},  // 1000 × 1.2000000476837158
      {2.5, 1000, 1, 4000},
      {4, 2000, 2, 1399},  // averages: kills 2, damage 1000
      {0, 999, 1, 999},
      {3, 1000, 1, 1799},  // 1000 × 1.7999999523162842
      {4, 1000, 1, 2200},
      {5, 1000, 1, 3000},
      {6, 1000, 1, 4000},
      {7, 1000, 1, 7000},
      {8, 1000, 1, 4000},
      {-1, 1000, 1, 4000},
      {3, 1001, 3, 399},   // averages: kills 1, damage 333 (cut); 333 × 1.2000000476837158 = 399.6…
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kills) + " kills over " + std::to_string(c.runs));
    HeroCeShiBatDataVo vo(3, 80300001, 1);
    vo.heroKill = c.kills;
    vo.allOT_Dmg = c.damage;
    vo.UpdateFenShu(c.runs);
    EXPECT_EQ(vo.fenShu, c.score);
  }
}

TEST_F(BattleCeShiModelTest, AveragesCutTowardZeroAndAScoreStandsOnceAboveZero) {
  HeroCeShiBatDataVo vo(3, 80300001, 1);
  vo.heroKill = 4;
  vo.allOT_Dmg = 2001;
  vo.allOT_Heal = 7;
  vo.all_Dmg = 5;
  vo.all_BeDmg = -7;
  vo.all_Heal = 3;
  // Two runs halve the totals: 2001 becomes 1000, and -7 becomes -3 and not -4, since the cut goes
  // toward zero. The score is 1000 times the factor for 2 kills, which is 1399.
  vo.UpdateFenShu(2);
  EXPECT_EQ(vo.heroKill, 2);
  EXPECT_EQ(vo.allOT_Dmg, 1000);
  EXPECT_EQ(vo.allOT_Heal, 3);
  EXPECT_EQ(vo.all_Dmg, 2);
  EXPECT_EQ(vo.all_BeDmg, -3);
  EXPECT_EQ(vo.all_Heal, 1);
  EXPECT_EQ(vo.fenShu, 1399);
  // The score above zero marks the totals as already averaged. Without that check a second call
  // would halve them again, damage from 1000 to 500.
  vo.UpdateFenShu(2);
  EXPECT_EQ(vo.heroKill, 2);
  EXPECT_EQ(vo.allOT_Dmg, 1000);
  EXPECT_EQ(vo.all_Heal, 1);
  EXPECT_EQ(vo.fenShu, 1399);

  // A score of 0 does not stand: the next call divides again.
  HeroCeShiBatDataVo idle;
  // With neither kills nor damage the score is 0, so both calls divide: 100 becomes 50 and then
  // 25. Callers must not count on a repeated call being harmless for such a hero.
  idle.all_Heal = 100;
  idle.UpdateFenShu(2);
  EXPECT_EQ(idle.fenShu, 0);
  idle.UpdateFenShu(2);
  EXPECT_EQ(idle.all_Heal, 25);
}

TEST_F(BattleCeShiModelTest, FewerThanOneRunKeepsTheTotals) {
  // A count of 0 would divide by zero, -2 would flip the signs and 0.5 would double the totals, so
  // the count is refused before a field is touched and the score stays 0.
  for (double runs : {0.0, -2.0, 0.5}) {
    SCOPED_TRACE(runs);
    HeroCeShiBatDataVo vo(3, 80300001, 1);
    vo.heroKill = 2;
    vo.allOT_Dmg = 1000;
    Engine::LogRecorder log;
    vo.UpdateFenShu(runs);
    EXPECT_EQ(vo.heroKill, 2);
    EXPECT_EQ(vo.allOT_Dmg, 1000);
    EXPECT_EQ(vo.fenShu, 0);
    EXPECT_TRUE(log.Contains("give no averages"));
  }
}

}  // namespace
}  // namespace Veyrun

#endif
