// The balance test runs: random line-ups into the bench model from a scripted generator, the
// totals of the model-less test battles (event 110001) and the totals panel (1925). Expected
// values are worked by hand.

#if VEYRUN_DEV_TOOLS

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/EventCenter.h"
#include "battle/core/BattleCenter.h"
#include "battle/fighter/BattleRoleInfo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/ui/PanelId.h"
#include "models/formation/BattleCeShiModel.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/dev/BenchHeroFixture.h"
#include "ui/battle/dev/CeShiBalanceRuns.h"

namespace Veyrun::Testing {
namespace {

constexpr int32_t kEvent = GameEventTypeDefine::ZhanDouCeShiShuaXinJiLu;

// The four amounts are neighbouring integers of one type, so the compiler won't notice a swap:
// damage comes before healing, and within each pair the OT value comes first.
std::shared_ptr<BattleRoleInfo> Role(int32_t index, int32_t heroId, int32_t camp, int32_t kills, int64_t otDmg,
                                     int64_t dmg, int64_t otHeal, int64_t heal, int64_t beDmg = 0) {
  auto info = std::make_shared<BattleRoleInfo>();
  info->index = index, info->heroId = heroId, info->initCamp = camp, info->hero_killNum = kills;
  info->hero_AllOT_Dmg = otDmg, info->heroShangHai = dmg, info->hero_OT_ZhiLiao = otHeal, info->heroZhiLiao = heal;
  info->heroChengShang = beDmg;
  return info;
}

// The tests read the totals straight after this without running a frame, so they rely on the
// handlers having run when CallEvent returns. A result of 1 counts as a win for camp 1, 2 for camp
// 2.
void Report(int32_t result, std::vector<std::shared_ptr<BattleRoleInfo>> roles) {
  EventCenter::instance().CallEvent(kEvent, Payload::Of(TestBattleStats{result, 1, 900, std::move(roles)}));
}

class CeShiBalanceRunsTest : public BenchHeroTest {
 protected:
  // Rows 0..count-1 with ids 1000 + position and duty (position % 7) + 1.
  void HeroTable(int32_t count) {
    // The id gives the position back, which the range checks below rely on: 1020 is position 20,
    // with duty 20 % 7 + 1 = 7.
    auto heroes = std::make_shared<StaticHeroPool>();
    for (int32_t k = 0; k < count; ++k) {
      StaticHeroVo hero;
      hero.id = 1000 + k, hero.duty = k % 7 + 1, hero.icon = "h10", hero.name = "英雄" + std::to_string(k);
      heroes->datapool.push_back(hero);
    }
    tables->staticHeroPool = heroes;
  }

  GuDingZhenRongCeShi* Strength() {
    auto* runs = host.get()->AddComponent<GuDingZhenRongCeShi>();
    // The component subscribes when it starts, so a frame must pass before the first Report or
    // that battle would be missed.
    RunFrames(1);
    return runs;
  }
  BattleShuLiangCeShi* Bulk(CeShiRandomRange random) {
    auto* bulk = host.get()->AddComponent<BattleShuLiangCeShi>();
    bulk->random = std::move(random);
    return bulk;
  }
  static CeShiRandomRange Seeded(uint32_t seed) {
    // The engine is shared so that copies of the function continue one sequence instead of each
    // repeating it from the seed.
    auto engine = std::make_shared<std::mt19937>(seed);
    // The callers' upper bound is exclusive but the distribution's is inclusive, hence hi - 1. The
    // standard doesn't fix which values a distribution yields for a seed, so tests must check
    // ranges and not exact draws.
    return [engine](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi - 1)(*engine); };
  }
  // The shown rows below `path`, in order.
  static std::vector<UiObject> Rows(const UiObject& panel, const char* path) {
    std::vector<UiObject> rows;
    Engine::Transform* content = panel.Find(path).get()->transform();
    for (int k = 0; k < content->childCount(); ++k)
      if (UiObject row(content->GetChild(k)->gameObject()); row.Active()) rows.push_back(row);
    return rows;
  }
  static float FillOf(const UiObject& row, const char* path) {
    auto* sprite = row.Find(path).get()->GetComponent<Ui::Sprite>();
    // A missing sprite gives -1, which no fill expectation uses, so it can't pass for an empty
    // bar.
    return sprite ? sprite->fillAmount : -1;
  }
};

TEST_F(CeShiBalanceRunsTest, AFighterSeenThreeTimesSumsTheSecondAndThirdAndAveragesOverMaxTimes) {
  GuDingZhenRongCeShi* runs = Strength();
  // The large amounts make it obvious if the opening battle leaks into the sums: kills would be 12
  // instead of 1 + 2 = 3. Its win does count, so camp 1 has two wins from three reports.
  Report(1, {Role(5, 10, 1, 9, 9000, 9000, 900, 900, 900)});
  Report(2, {Role(5, 10, 1, 1, 3000, 2000, 400, 300, 500)});
  Report(1, {Role(5, 10, 1, 2, 5000, 4000, 600, 500, 700)});
  EXPECT_EQ(runs->camp1VinNum, 2);
  EXPECT_EQ(runs->camp2VinNum, 1);
  const HeroCeShiBatDataVo& vo = runs->ceShiBatDtaDic.at(5);
  EXPECT_EQ(vo.heroKill, 3) << "the first battle only opens the record";
  // 3000 + 5000; the other totals likewise add only the second and third reports.
  EXPECT_EQ(vo.allOT_Dmg, 8000);
  EXPECT_EQ(vo.all_Dmg, 6000);
  EXPECT_EQ(vo.allOT_Heal, 1000);
  EXPECT_EQ(vo.all_Heal, 800);
  EXPECT_EQ(vo.all_BeDmg, 1200);

  const auto camps = runs->AverageByCamp();
  ASSERT_EQ(camps[0].roles.size(), 1u);
  const HeroCeShiBatDataVo& avg = camps[0].roles[0];
  EXPECT_DOUBLE_EQ(avg.heroKill, 0.03) << "3 kills over maxTimes 100, not over the 2 counted battles";
  EXPECT_EQ(avg.allOT_Dmg, 80);
  EXPECT_EQ(avg.all_Dmg, 60);
  EXPECT_EQ(avg.fenShu, 320) << "0.03 kills is no whole count: factor 4 times 80";
  // The maxima come from the OT values: 8000 / 100 = 80 and 1000 / 100 = 10, not the 60 and 8 of
  // the other pair.
  EXPECT_EQ(camps[0].maxDmg, 80);
  EXPECT_EQ(camps[0].maxHeal, 10);
  // The result is indexed from 0, so entry 1 is camp 2; a camp without fighters has an empty list.
  EXPECT_TRUE(camps[1].roles.empty());
}

TEST_F(CeShiBalanceRunsTest, BadResultsAreLoggedAndKeepTheTotals) {
  GuDingZhenRongCeShi* runs = Strength();
  // Opens the record for index 2, so only the reports after it add to the sums.
  Report(1, {Role(2, 10, 1, 0, 0, 0, 0, 0)});
  Report(1, {Role(2, 10, 1, 1, 100, 100, 0, 0)});
  EventCenter::instance().CallEvent(kEvent, Payload::Of(std::string("not stats")));
  EXPECT_TRUE(log->Contains("no TestBattleStats"));
  // The null entry comes first on purpose: a handler that gave up on it would miss the 50 behind
  // it, and the total would stay at 100.
  Report(2, {nullptr, Role(2, 10, 1, 1, 50, 50, 0, 0)});
  EXPECT_TRUE(log->Contains("null fighter record"));
  // Two and one make the three real reports; the payload of the wrong type counted for nobody.
  EXPECT_EQ(runs->camp1VinNum, 2);
  EXPECT_EQ(runs->camp2VinNum, 1);
  EXPECT_EQ(runs->ceShiBatDtaDic.at(2).allOT_Dmg, 150) << "the record after the null one still counts";
}

TEST_F(CeShiBalanceRunsTest, TheHandlerListensOnceWhileTheComponentLives) {
  // Measured against the count before, since other parts of the program may listen to the same
  // event.
  const size_t before = EventCenter::instance().ListenerCount(kEvent);
  GuDingZhenRongCeShi* runs = Strength();
  runs->Start();  // a second start replaces its own subscription
  EXPECT_EQ(EventCenter::instance().ListenerCount(kEvent), before + 1);
  Engine::Object::Destroy(runs);
  RunFrames(1);
  EXPECT_EQ(EventCenter::instance().ListenerCount(kEvent), before);
}

TEST_F(CeShiBalanceRunsTest, TheTotalsPanelSortsByScoreAndBarsAgainstTheCampMaxima) {
  GuDingZhenRongCeShi* runs = Strength();
  // Two identical battles leave the sums of one, because the first only opens the records. Hero 11
  // thus has 2000 OT damage, an average of 20, and the camp 2 fighter 400 OT healing, an average
  // of 4.
  for (int battle = 0; battle < 2; ++battle)
    Report(1, {Role(0, 10, 1, 0, 1000, 500, 0, 0), Role(1, 11, 1, 1, 2000, 1000, 0, 0),
               Role(20, 12, 2, 0, 0, 0, 400, 100)});
  runs->OpenShowXuNiZhanDouInfoPanel();
  UiObject panel = Shown(PANEL_ID::XuNiZhanDouTongJiPanel);
  ASSERT_TRUE(panel);
  RunFrames(2);
  // Camp 1, averaged over 100: hero 11 has 0.01 kills, 20 dmg (score 4 * 20 = 80); hero 10
  // has 0 kills, 10 dmg (score 10). Hero 11 goes first.
  const std::vector<UiObject> rowsA = Rows(panel, "scrollViewA/Content");
  ASSERT_EQ(rowsA.size(), 2u);
  EXPECT_EQ(rowsA[0].Find("txtName").Text(), "十一");
  EXPECT_EQ(rowsA[0].Find("txtFenShu").Text(), "平均得分80");
  EXPECT_EQ(rowsA[0].Find("txtKillNum").Text(), "平均杀敌0.01");
  EXPECT_EQ(rowsA[0].Find("txtShowDmg").Text(), "伤害10/20");
  EXPECT_EQ(rowsA[1].Find("txtFenShu").Text(), "平均得分10");
  // All damage bars of a camp share its highest OT damage, here 20: hero 11 fills 20 / 20, while
  // hero 10 has 10 / 20 for its OT bar and 5 / 20 for the other.
  EXPECT_FLOAT_EQ(FillOf(rowsA[0], "imgAllOTDmg"), 1.0f);
  EXPECT_FLOAT_EQ(FillOf(rowsA[1], "imgAllOTDmg"), 0.5f);
  EXPECT_FLOAT_EQ(FillOf(rowsA[1], "imgAllDmg"), 0.25f);
  EXPECT_FLOAT_EQ(FillOf(rowsA[0], "imgAllOTZhiLiao"), 0.0f) << "0 healed against 1000";

  // Camp 2 heals 4 (1 effective) and deals nothing: damage bars empty, heal against 4.
  const std::vector<UiObject> rowsB = Rows(panel, "scrollViewB/Content");
  ASSERT_EQ(rowsB.size(), 1u);
  EXPECT_EQ(rowsB[0].Find("txtShowZhiLiao").Text(), "治疗1/4");
  EXPECT_FLOAT_EQ(FillOf(rowsB[0], "imgAllOTDmg"), 0.0f);
  EXPECT_FLOAT_EQ(FillOf(rowsB[0], "imgAllOTZhiLiao"), 1.0f);
  EXPECT_FLOAT_EQ(FillOf(rowsB[0], "imgAllZhiLiao"), 0.25f);
  // The golden is the panel's own output and only detects change; the values above are the
  // worked ones.
  ExpectDump(panel, "XuNiZhanDouTongJiPanel.txt");
  EXPECT_TRUE(panel.Find("btnLeave").Click());
  // The handle turns false once the panel is destroyed, which takes some frames after the click.
  EXPECT_TRUE(RunUntil([&] { return !panel; }));
}

TEST_F(CeShiBalanceRunsTest, ACampThatHealsNothingHasHealBarsAgainstAThousand) {
  XuNiZhanDouTongJiBar* bar = host.get()->AddComponent<XuNiZhanDouTongJiBar>();
  HeroCeShiBatDataVo vo(0, 10, 1);
  vo.all_Heal = 250, vo.allOT_Heal = 500;
  bar->Create(Payload::Of(XuNiZhanDouTongJiRow{std::make_shared<const HeroCeShiBatDataVo>(vo), 0, 0}));
  // Only a healing maximum of 0 is replaced by 1000; the damage maximum stays 0.
  EXPECT_EQ(bar->maxHeal, 1000);
  EXPECT_EQ(bar->maxDmg, 0);
  bar->Create(Payload::Of(7));
  EXPECT_TRUE(log->Contains("no totals row"));
  // A payload of the wrong type also clears the row set before, so the bar doesn't keep the
  // previous hero's data.
  EXPECT_EQ(bar->dataVo, nullptr);
}

TEST_F(CeShiBalanceRunsTest, FiveFixedIdsStartBothCampsWithTwoRandomHeroesEach) {
  // Seventy rows cover positions 0-69, so both camps' ranges, which end at 66 and 60, lie fully
  // inside the table.
  HeroTable(70);
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    BattleShuLiangCeShi* bulk = Bulk(Seeded(seed));
    // Six ids of which one is unknown leave five fixed heroes, and two random ones bring each camp
    // to seven.
    bulk->guDingHeroIds = {1003, 1020, 1040, 1999, 1017, 1050};  // 1999 has no row
    bulk->AddSuiJi24Hero();
    for (int camp : {1, 2}) {
      SCOPED_TRACE("seed " + std::to_string(seed) + " camp " + std::to_string(camp));
      const auto& lineUp = camp == 1 ? Bench().heroesCamp1 : Bench().heroesCamp2;
      ASSERT_EQ(lineUp.size(), 7u);
      std::vector<int32_t> ids;
      std::set<int32_t> cells, distinct;
      for (const auto& slot : lineUp) {
        ids.push_back(slot->templateId);
        cells.insert(slot->posId);
        distinct.insert(slot->templateId);
        EXPECT_EQ(slot->camp, camp);
        EXPECT_FALSE(slot->ifTiBu);
        EXPECT_EQ(slot->posId / 20 + 1, camp);
        // The last cell of each camp's half is never used, because the ranges for drawing cells
        // end before 19 and 39.
        EXPECT_NE(slot->posId, camp == 1 ? 19 : 39);
        const int32_t duty = slot->staticHeroVo->duty;
        // The duties left over are 4, 5 and 7, which in camp 1 are confined to cells 0-8.
        if (camp == 1 && duty != 1 && duty != 2 && duty != 3 && duty != 6) {
          EXPECT_LE(slot->posId, 8);
        }
      }
      EXPECT_EQ(std::vector<int32_t>(ids.begin(), ids.begin() + 5),
                (std::vector<int32_t>{1003, 1020, 1040, 1017, 1050}));
      // A random hero may not repeat a fixed one in the same camp, though both camps start with
      // the same five.
      EXPECT_EQ(distinct.size(), 7u);
      EXPECT_EQ(cells.size(), 7u) << "each hero has its own cell";
      // Camp 1 draws from table positions 3-66 and camp 2 from 17-60; with ids of 1000 + position
      // the limits can be read off the id.
      const int32_t lo = camp == 1 ? 1003 : 1017, hi = camp == 1 ? 1066 : 1060;
      for (size_t k = 5; k < 7; ++k) EXPECT_TRUE(ids[k] >= lo && ids[k] <= hi) << ids[k];
    }
    // Cells are remembered only while a line-up is being filled; leftovers would block cells in
    // the next run.
    EXPECT_TRUE(bulk->remberPosIds.empty());
    Engine::Object::Destroy(bulk);
  }
}

TEST_F(CeShiBalanceRunsTest, CellRangesByCampAndDuty) {
  struct Case {
    int32_t camp, duty, lo, hi;  // the half-open range drawn; lo -1: no draw, -1
  };
  // clang-format off
  const Case cases[] = {
      {1, 1, 10, 19}, {1, 2, 10, 19}, {1, 3, 0, 19}, {1, 6, 0, 19}, {1, 4, 0, 9}, {1, 5, 0, 9}, {1, 7, 0, 9},
      {2, 1, 20, 29}, {2, 2, 20, 29}, {2, 3, 20, 39}, {2, 6, 20, 39}, {2, 4, 30, 39}, {2, 7, 30, 39},
      {3, 1, -1, -1}, {0, 4, -1, -1},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.camp) + "/" + std::to_string(c.duty));
    std::vector<std::pair<int32_t, int32_t>> draws;
    BattleShuLiangCeShi* bulk = Bulk([&draws](int32_t lo, int32_t hi) {
      draws.emplace_back(lo, hi);
      return hi - 1;
    });
    const int32_t cell = bulk->GetRandomPosIdByType(c.camp, c.duty);
    if (c.lo < 0) {
      EXPECT_EQ(cell, -1);
      // An unknown camp must be turned away before the generator is asked.
      EXPECT_TRUE(draws.empty());
    } else {
      ASSERT_EQ(draws.size(), 1u);
      EXPECT_EQ(draws[0], std::make_pair(c.lo, c.hi));
      EXPECT_EQ(cell, c.hi - 1);
      // The generator would return the same cell again, so marking it as taken must turn the
      // answer into -1; finding another cell is left to the caller.
      bulk->remberPosIds = {cell};
      EXPECT_EQ(bulk->GetRandomPosIdByType(c.camp, c.duty), -1) << "a taken cell";
    }
    Engine::Object::Destroy(bulk);
  }
}

TEST_F(CeShiBalanceRunsTest, AThinHeroTableEndsTheDrawOnceEveryPositionWasTried) {
  HeroTable(6);  // positions 3-5 only; camp 2's 17-60 none
  std::set<std::pair<int32_t, int32_t>> ranges;
  int draws = 0;
  BattleShuLiangCeShi* bulk = Bulk([&, next = Seeded(5)](int32_t lo, int32_t hi) {
    ranges.emplace(lo, hi);
    ++draws;
    return next(lo, hi);
  });
  bulk->AddSuiJi24Hero();
  // Positions 3, 4 and 5 are the only ones in camp 1's range that have a row, so it gets heroes
  // 1003, 1004 and 1005.
  EXPECT_EQ(Bench().heroesCamp1.size(), 3u) << "the three heroes found";
  EXPECT_TRUE(Bench().heroesCamp2.empty());
  EXPECT_TRUE(log->Contains("table positions 3-66 hold 3 distinct heroes; camp 1 gets only those"));
  EXPECT_TRUE(log->Contains("table positions 17-60 hold 0 distinct heroes; camp 2 gets only those"));
  // The upper bound of a draw is exclusive, so positions 3-66 are asked for as 3 to 67.
  EXPECT_TRUE(ranges.count({3, 67}) && ranges.count({17, 61}));
  // Seven heroes can't be found here, so a loop that waited for them would never end. The limit is
  // generous, as random draws repeat positions before each has been tried.
  EXPECT_LT(draws, 100000);
}

TEST_F(CeShiBalanceRunsTest, SevenDistinctRandomCells) {
  GuDingZhenRongCeShi* runs = Strength();
  // Ten draws for seven cells: the second 4, the third 4 and the second 19 are repeats and must be
  // skipped. The script holds exactly as many values as are needed, so the search has to stop at
  // 12.
  std::deque<int32_t> script = {4, 4, 19, 0, 4, 7, 8, 9, 19, 12};
  runs->random = [&script](int32_t lo, int32_t hi) {
    EXPECT_EQ(std::make_pair(lo, hi), std::make_pair(0, 20));
    const int32_t v = script.front();
    script.pop_front();
    return v;
  };
  runs->FindSevenFromByRandom();
  // The cells keep the order in which they were drawn, and 19 is allowed here, unlike in the
  // ranges by duty above.
  EXPECT_EQ(runs->tempPosIds, (std::vector<int32_t>{4, 19, 0, 7, 8, 9, 12}));
}

}  // namespace
}  // namespace Veyrun::Testing

#endif
