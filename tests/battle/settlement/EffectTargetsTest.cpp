#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "base/HotFix.h"
#include "battle/SkillTestSupport.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/settlement/SkillTool.h"
#include "battle/skills/SkillTakeEffect.h"
#include "core/defines/AttributeDefine.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/PasSkiEftDefine.h"
#include "tables/battle/PasSkiEftVo.h"

namespace Veyrun {
namespace {

using namespace Testing;
using P = PasSkiEftDefine;

// The field (column, row), one cell 100 distance units:
//   camp 1: caster 1 (2, 1) attack 200; ally 2 (1, 1) attack 100; ally 3 (3, 1) attack 300;
//           ally 4 (0, 0) invisible, attack 50;
//   camp 2: enemy 5 (2, 3) attack 400; enemy 7 (2, 4) invisible, attack 500; enemy 6 (0, 6)
//           attack 300; enemy 8 (4, 6) attack 200.
class EffectTargetsTest : public SkillTest {
 public:
  void SetUp() override {
    SkillTest::SetUp();
    auto add = [&](int32_t camp, int32_t index, float column, float row, double atk) {
      by[index] = Fighter({camp, index, 100, row, column}, {},
                          [&](BattleRoleVo& vo) { vo.atbVoList.emplace_back(AttributeDefine::Core_Attack, atk); });
    };
    add(1, 1, 2, 1, 200);
    add(1, 2, 1, 1, 100);
    add(1, 3, 3, 1, 300);
    add(1, 4, 0, 0, 50);
    add(2, 5, 2, 3, 400);
    add(2, 7, 2, 4, 500);
    add(2, 6, 0, 6, 300);
    add(2, 8, 4, 6, 200);
    by[4]->stateVo->SetYinShenState(true);
    by[7]->stateVo->SetYinShenState(true);
    skill = std::make_shared<BattleSkillVo>(SkillRow(50001));
    skill->tempEft_actorCamp = 1;
    skill->tempEft_enemyCamp = 2;
    hit = std::make_shared<ProbeExecution>();
    hit->ownActive = by[1].get();
    hit->battleControl = control;
    hit->skillVo = skill;
    hit->targetData = std::make_shared<SkiLockTargetData>();
    hit->nowSkiPos = by[5]->stateVo->nowPosV2->Clone();
    hit->nowSkillForward = BattleV2::New(0, 1);
  }
  // The indices one hit of rule `find` reaches with `key` as the key actor (0: none).
  std::vector<int32_t> Hit(const std::string& find, int32_t key, const std::vector<PasSkiEftVo>& entries = {},
                           bool passives = false) {
    hit->targetData->keyActor = key ? by[key].get() : nullptr;
    const PasSkiEftVo rule(find);
    std::vector<int32_t> indices;
    for (BaseActive* a : skills().MakeTakeOnlySkiEffect(hit.get(), &rule, entries, passives))
      indices.push_back(a->battleRoleVo->index);
    return indices;
  }

  std::map<int32_t, std::shared_ptr<ProbeFighter>> by;
  std::shared_ptr<BattleSkillVo> skill;
  std::shared_ptr<ProbeExecution> hit;
};

TEST_F(EffectTargetsTest, EveryRuleOverTheField) {
  struct Case {
    const char* find;
    int32_t key;
    std::vector<int32_t> targets;
  };
  const Case cases[] = {
      {"2|0|100", 5, {}},                // fewer than three parameters
      {"1|1|0|0", 2, {}},                // the key target alone, but it is an ally
      {"1|1|0|0", 5, {5}},               //
      {"1|1|0|0", 7, {}},                // invisible
      {"1|0|100|0", 5, {5}},             // around the key: 7 is within reach but invisible
      {"1|1.5|400|0", 5, {5, 6, 8}},     // p0 is not 1: around the key actor
      {"1|0.99|400|0", 5, {5, 6, 8}},    //
      {"1001|1|0|0", 2, {2}},            // the key ally alone
      {"1001|1.5|150|0", 2, {1, 2, 4}},  // around the key ally, the invisible one too
      {"2|0|150|0", 0, {5}},             // around the execution's point
      {"9|0|2|0", 5, {5}},               // the invisible link is its own nearest from then on
      {"10|0|2|0", 5, {5}},              //
      {"4|0|0|0", 0, {5, 6, 8}},         // every visible enemy
      {"1004|0|0|0", 0, {1, 2, 3, 4}},   // every ally, the invisible one too
      {"1009|0|3|0", 2, {2, 1, 3}},      // a chain of three allies in all
      {"1011|0|2|0", 0, {1, 3, 2}},      // the caster, then the two strongest allies
      {"1017|0|0|0", 0, {1}},            //
      {"15|0|0|0", 0, {}},               // none of the strongest enemies
      {"15|0|2|0", 0, {5, 6}},           //
      {"77|0|0|0", 5, {}},               // an unknown rule
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.find) + " key " + std::to_string(c.key));
    EXPECT_EQ(Hit(c.find, c.key), c.targets);
  }
  // With the link visible the chain walks on: 5, then 7, then the nearest to 7 of the rest.
  by[7]->stateVo->SetYinShenState(false);
  EXPECT_EQ(Hit("9|0|2|0", 5), (std::vector<int32_t>{5, 7, 6}));
}

TEST_F(EffectTargetsTest, ARandomRuleTakesTheKeyFirstThenEnemiesNotYetPicked) {
  std::vector<int32_t> picked;
  for (int32_t n = 0; n < 3; ++n) {
    const std::vector<int32_t> one = Hit("16|0|0|0", 5);
    ASSERT_EQ(one.size(), 1u);
    picked.push_back(one[0]);
  }
  EXPECT_EQ(picked[0], 5);
  std::sort(picked.begin() + 1, picked.end());
  EXPECT_EQ(picked, (std::vector<int32_t>{5, 6, 8}));
  EXPECT_TRUE(Hit("16|0|0|0", 5).empty());
}

TEST_F(EffectTargetsTest, TheAbsorbedHitsListTheirAttackersWithRepeats) {
  skill->remDmgLongHou = {{10, by[6].get()}, {20, by[6].get()}, {5, by[8].get()}};
  EXPECT_EQ(Hit("13|0|0|0", 0), (std::vector<int32_t>{6, 6, 8}));
}

class HitPassivesTest : public EffectTargetsTest {
 public:
  void SetUp() override {
    EffectTargetsTest::SetUp();
    VEYRUN_HOTFIX_FILL(&SkillTool::TongYongAddBuff,
                       [this](BaseActive*, BaseActive* on, double id, double, double, double xiShu, int32_t layers,
                              BattleSkillVo*, BattleControl&) {
                         buffs.push_back({on->battleRoleVo->index, id, xiShu, layers});
                       });
    VEYRUN_HOTFIX_FILL(&SkillTool::TreatSettlement, [this](BaseActive*, BaseActive* on, int32_t kind, double xiShu,
                                                           int64_t amount, BattleSkillVo*, BattleControl&) {
      heals.push_back({on->battleRoleVo->index, kind, xiShu, amount});
    });
  }
  void TearDown() override {
    VEYRUN_HOTFIX_FILL(&SkillTool::TongYongAddBuff, nullptr);
    VEYRUN_HOTFIX_FILL(&SkillTool::TreatSettlement, nullptr);
    EffectTargetsTest::TearDown();
  }
  BattleRoleVo& caster() { return *by[1]->battleRoleVo; }

  struct Buff {
    int32_t on;
    double id, xiShu;
    int32_t layers;
    bool operator==(const Buff&) const = default;
  };
  struct Heal {
    int32_t on, kind;
    double xiShu;
    int64_t amount;
    bool operator==(const Heal&) const = default;
  };
  std::vector<Buff> buffs;
  std::vector<Heal> heals;
};

TEST_F(HitPassivesTest, AnUltimatesBuffByTargetsIsOneBuffOfAsManyLayers) {
  AddPassive(caster(), P::AddBuffToOwnWhenHitWithCengShu, {300, 60, 100, 5});
  ASSERT_EQ(Hit("4|0|0|0", 0, {}, true).size(), 3u);
  EXPECT_EQ(buffs, (std::vector<Buff>{{1, 300, 5, 3}}));
}

TEST_F(HitPassivesTest, AHitHealOfTheCasterIsTracedAndScaledByTheTargets) {
  struct Case {
    const char* find;
    int64_t maxHp;
    size_t targets;
    int64_t amount;
  };
  // targets × trunc(5 × maximum) / 100, multiplied before it is divided: 3 × 50035 / 100.
  const Case cases[] = {
      {"1|0|100|0", 10000, 1, 500},
      {"15|0|2|0", 10000, 2, 1000},
      {"4|0|0|0", 10007, 3, 1501},
  };
  AddPassive(caster(), P::DaZhaoMingZhongHuiPfbHp, {5});
  centre()->surplusFrame = 1700;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.find);
    heals.clear();
    control->trace().Clear();
    caster().initHp = c.maxHp;
    ASSERT_EQ(Hit(c.find, 5, {}, true).size(), c.targets);
    EXPECT_EQ(heals, (std::vector<Heal>{{1, 2, 100, c.amount}}));
    EXPECT_EQ(control->logData(), "1700 guDingZhiLiao:" + std::to_string(c.amount) + "\n");
  }
}

TEST_F(HitPassivesTest, ReactionsPerTargetRunForEveryEntryOnEveryTarget) {
  AddPassive(caster(), P::EachSKillEftTakeAddNuQiToOwn, {2.5});
  caster().nuqi = 0;
  const std::vector<PasSkiEftVo> entries = {PasSkiEftVo("13|0"), PasSkiEftVo("13|0")};
  by[7]->stateVo->SetYinShenState(false);
  ASSERT_EQ(Hit("1|0|100|0", 5, entries, true).size(), 2u);
  // nearest(2.5) is 2, four times.
  EXPECT_EQ(caster().nuqi, 8);
  // Without the passives flag nothing reacts.
  Hit("1|0|100|0", 5, entries, false);
  EXPECT_EQ(caster().nuqi, 8);
  // A normal attack has no such reaction.
  skill->battleJudgeLv = 1;
  Hit("1|0|100|0", 5, entries, true);
  EXPECT_EQ(caster().nuqi, 8);
}

TEST_F(HitPassivesTest, TheStrengthOfTheRaceBuffCountsLossesOfTheRacesHeroes) {
  AddPassive(caster(), P::GiveBuffJianShangAboutELongZhiMuBuff, {10, 2, 30});
  for (auto [index, lost] : {std::pair{2, 450}, std::pair{3, 1000}}) {
    BattleRoleVo& vo = *by[index]->battleRoleVo;
    vo.zhongzu = 3;
    vo.initHp = 1000;
    vo.allloseHp = lost;
  }
  SkillTakeEffect take;
  take.ownActive = by[1].get();
  take.battleControl = control;
  // a = 45 / 10 + 100 / 10 = 14: min(30, 2 × 14).
  EXPECT_EQ(take.GetBeiDong1229AboutParm(), 28);
  // A third parameter short: none.
  caster().beiDongEfts.back()->skiParms = std::make_shared<const std::vector<double>>(std::vector<double>{10, 2});
  EXPECT_EQ(take.GetBeiDong1229AboutParm(), 0);
}

}  // namespace
}  // namespace Veyrun
