/*
 * Drives SkillTool's settlement functions on two fighters, giver (index 1) and taker (index 2),
 * and checks what a buff add, dispel, heal or hit leaves behind. The effects are read from three
 * places: the fighters' own state and buff lists, the text trace in control->logData(), and the
 * records caught from SaveOnHitBattleInfo. Hotfix hooks stand in for real functions where a test
 * wants the arguments or has to disturb a nested call. The hooks outlast the scope that installs
 * them and capture locals or the fixture, so they must be emptied before those captures die. The
 * tables have to be in place before a battle object looks up its row.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>
#include "support/JsonInstances.h"

#include "base/HotFix.h"
#include "battle/BattleTestSupport.h"
#include "battle/core/BattleTrace.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/fighter/SupBuffVo.h"
#include "battle/settlement/SkillTool.h"
#include "core/defines/AttributeDefine.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BuffTables.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {
namespace {

using namespace Testing;

// Buff adds, dispels, heals and damage records on fighters with the real buff component and a
// small buff table.
class SettlementEffectsTest : public BattleTest {
 public:
  // One SaveOnHitBattleInfo call, cut down to three of its arguments. The hook in SetUp drops the
  // first and fourth, so a comparison of saved says nothing about them.
  struct Saved {
    int32_t index, type;
    int64_t parm;
    bool operator==(const Saved&) const = default;
  };

  // The order matters: the buff table is in the pool before InitBattle, and the trace mode and
  // both fighters come after it because they hang on the control and centre it sets up.
  void SetUp() override {
    BattleTest::SetUp();
    // An already existing pool is reused. The code below goes through StaticDataPool::instance, so
    // constructing the pool here has to set that pointer as well.
    if (!StaticDataPool::instance) ownTables = std::make_unique<StaticDataPool>();
    auto pool = std::make_shared<StaticBuffPool>();
    for (auto [id, type] : std::vector<std::array<int32_t, 2>>{{100, 7},
                                                               {101, 8},
                                                               {102, 60},
                                                               {103, 30},
                                                               {104, 15},
                                                               {105, 71},
                                                               {106, 20},
                                                               {107, 60},
                                                               {108, 23},
                                                               {109, 17},
                                                               {110, 68}}) {
      StaticBuffVo row = BuffRow(id, type, 1, 10);
      // Of the rows here only 104 has type 15, so it is the one control buff that the burst halo
      // test can use.
      row.ifKongZhi = type == 15;
      pool->datapool.push_back(row);
    }
    StaticDataPool::instance->staticBuffPool = pool;
    InitBattle();
    control->trace().SetMode(BattleTraceMode::Text);
    giver = Make({1, 1, 100, 2, 2});
    taker = Make({2, 2, 100, 3, 2});
    // The hook holds this, so TearDown must empty it before the fixture goes. It replaces the real
    // recorder, and saved keeps the calls in order.
    VEYRUN_HOTFIX_FILL(&BattleModel::SaveOnHitBattleInfo,
                       [this](BattleModel*, int32_t, int32_t index, int32_t, int32_t type, int64_t parm) {
                         saved.push_back({index, type, parm});
                       });
  }
  // Empties the hooks that SetUp and several tests install, whichever test ran. The hooks on
  // GetBuffVoByType and TongYongAddBuff are not in this list, so a test that fills one has to
  // empty it itself.
  void TearDown() override {
    VEYRUN_HOTFIX_FILL(&BattleModel::SaveOnHitBattleInfo, nullptr);
    VEYRUN_HOTFIX_FILL(&ActiveBuffComponent::AddBuffUnitToActor, nullptr);
    VEYRUN_HOTFIX_FILL(&SkillTool::TreatSettlement, nullptr);
    BattleTest::TearDown();
  }
  // The round numbers make expected values easy to work out: 10 % of the health bar is 1000 and 50
  // % of the attack is 500. Both fighters start at full health, so a test that heals must lower hp
  // first or it measures overflow.
  std::shared_ptr<ProbeFighter> Make(const FighterSpec& spec) {
    auto vo = Record(spec);
    vo->initHp = vo->hp = 10000;
    vo->infoIndex = spec.index;
    vo->atbVoList.emplace_back(AttributeDefine::Core_Attack, 1000);
    return AddPrepared(vo);
  }
  // Takes a finished record, so a caller can set fields such as the race before Create reads it.
  std::shared_ptr<ProbeFighter> AddPrepared(std::shared_ptr<BattleRoleVo> vo) {
    auto fighter = std::make_shared<ProbeFighter>();
    fighter->Create(vo, control);
    centre()->AddBaseActiveWhenBefore(fighter);
    return fighter;
  }
  // The search resumes one character after a match, not after its end, so overlapping matches
  // would count too. The trace is cumulative: clear it first when only the next step should be
  // counted.
  size_t Count(const std::string& piece) const {
    const std::string& text = control->logData();
    size_t n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
  }
  size_t Draws() const { return Count("fun:AddBuffUnitToActor"); }
  // A working buff of that row on `on`, placed by `from`, that no immunity refuses.
  void Hold(BaseActive& on, StaticBuffVo row, double parm, BaseActive* from) {
    // The row goes straight to the component, so its id need not be in the fixture's table.
    // Setting ifSurprise changes only this by-value copy. A failed ASSERT_TRUE here leaves Hold
    // but not the calling test, which carries on with the failure recorded.
    SupBuffVo request;
    request.from_actor = from;
    request.endlifeFrme = 999;
    request.eftGreen = 100;
    request.parm = parm;
    row.ifSurprise = true;
    ASSERT_TRUE(on.activeBuff->AddBuffUnitToActor(row, request));
  }
  // Heals are recorded, not applied: healer, target, kind, coefficient and base amount.
  struct Heal {
    int32_t from, on, kind;
    double xiShu;
    int64_t initNum;
    bool operator==(const Heal&) const = default;
    // Found by gtest through argument-dependent lookup, so a failed comparison prints readable
    // heals instead of raw bytes.
    friend void PrintTo(const Heal& h, std::ostream* os) {
      *os << "{" << h.from << "→" << h.on << " kind " << h.kind << " " << h.xiShu << " of " << h.initNum << "}";
    }
  };
  // With the hook in place no health changes, so several settlements can run on one target without
  // affecting each other. TearDown empties it.
  void RecordHeals() {
    VEYRUN_HOTFIX_FILL(&SkillTool::TreatSettlement, [this](BaseActive* from, BaseActive* on, int32_t kind, double xiShu,
                                                           int64_t initNum, BattleSkillVo*, BattleControl&) {
      heals.push_back({from->battleRoleVo->index, on->battleRoleVo->index, kind, xiShu, initNum});
    });
  }
  std::vector<Heal> heals;
  // Adds from the giver with strength 0, for tests that care whether a buff lands and not how
  // strong it is. A test that needs a strength calls TongYongAddBuff itself.
  void Add(BaseActive* on, double id, int32_t addNum, double chance = 100, BattleSkillVo* skill = nullptr) {
    SkillTool::TongYongAddBuff(giver.get(), on, id, 60, chance, 0, addNum, skill, *control);
  }

  std::shared_ptr<ProbeFighter> giver, taker;
  std::vector<Saved> saved;
};

// The refused adds cover a count of 0, a main player as target, a dying target and an id with no
// row. Id 999 is tried twice, so a repeated miss has to stay as quiet as the first one.
TEST_F(SettlementEffectsTest, AnAddThatCannotLandLooksNothingUpAndDrawsNothing) {
  auto player = AddMainPlayer(2, 0);
  auto dead = Make({2, 3, 100, 4, 2});
  dead->stateVo->state = StateDefine::DYING;
  Add(taker.get(), 100, 0);
  Add(player.get(), 100, 1);
  Add(dead.get(), 100, 1);
  Add(taker.get(), 999, 1);
  Add(taker.get(), 999, 1);
  EXPECT_EQ(Draws(), 0u);
  EXPECT_EQ(Count(" AddBuffUnitToActor:"), 0u);
  // At 50 % the number that lands is left to chance, so the test counts draws, which come to 3
  // whatever their outcome.
  Add(taker.get(), 100, 3, 50);
  EXPECT_EQ(Draws(), 3u) << "one draw per attempt";
}

// The base chance is 40. Buff 34 adds a flat 10 and buff 35 adds 5 for each of the three race 1
// fighters, so the normal attack asks for 40 + 10 + 3 × 5 = 65. The other skill stays at 40.
TEST_F(SettlementEffectsTest, ANormalAttackAddsTheGiversRateBuffsPerRaceOneFighter) {
  for (int32_t i = 0; i < 3; ++i) {
    auto vo = Record({1, 10 + i, 100, 0, static_cast<float>(i)});
    vo->zhongzu = 1;
    AddPrepared(vo);
  }
  giver->activeBuff->buffList.clear();
  SupBuffVo rate;
  rate.from_actor = giver.get();
  rate.endlifeFrme = 999;
  rate.eftGreen = 100;
  rate.parm = 10;
  ASSERT_TRUE(giver->activeBuff->AddBuffUnitToActor(BuffRow(34, 34, 1, 9), rate));
  rate.parm = 5;
  ASSERT_TRUE(giver->activeBuff->AddBuffUnitToActor(BuffRow(35, 35, 1, 9), rate));
  std::vector<double> chances;
  // Installed after the two rate buffs, which it would otherwise swallow. Returning false refuses
  // the add, so the second add meets the same target state as the first.
  VEYRUN_HOTFIX_FILL(&ActiveBuffComponent::AddBuffUnitToActor,
                     [&](ActiveBuffComponent*, const StaticBuffVo&, SupBuffVo& request) {
                       chances.push_back(request.eftGreen);
                       return false;
                     });
  auto normal = BareSkill(10001);
  normal->tempEft_actorCamp = 1;
  Add(taker.get(), 100, 1, 40, normal.get());
  auto skill = BareSkill(20001);
  skill->tempEft_actorCamp = 1;
  Add(taker.get(), 100, 1, 40, skill.get());
  EXPECT_EQ(chances, (std::vector<double>{65, 40}));
}

// The strength is a percentage of the giver's attack of 1000. The first layer gives 12.34 % =
// 123.4, stored as 123. The second layer starts from that 123 and not from 12.34, so it becomes
// 123 % = 1230.
TEST_F(SettlementEffectsTest, ALaterLayerConvertsTheConvertedStrengthAgain) {
  SkillTool::TongYongAddBuff(giver.get(), taker.get(), 103, 60, 100, 12.34, 2, nullptr, *control);
  std::vector<double> parms;
  for (const auto& b : taker->activeBuff->buffList) parms.push_back(b->parm);
  EXPECT_EQ(parms, (std::vector<double>{123, 1230}));
}

// Passive 1098 adds buff 101 to the target for each buff dispelled. The draw check has to come
// before the two layers of buff 100 are added, since those adds draw as well.
TEST_F(SettlementEffectsTest, ADispelOfNothingRunsNoRule) {
  AddPassive(*giver->battleRoleVo, 1098, {101, 60, 100, 0});
  auto skill = BareSkill(20001);
  SkillTool::QuSanMuBiaoBuff(giver.get(), taker.get(), true, 2, skill.get(), *control);
  EXPECT_EQ(skill->quSanBuffNum, 0);
  EXPECT_EQ(Draws(), 0u);
  Add(taker.get(), 100, 2);
  SkillTool::QuSanMuBiaoBuff(giver.get(), taker.get(), true, 2, skill.get(), *control);
  EXPECT_EQ(skill->quSanBuffNum, 2);
  EXPECT_EQ(taker->activeBuff->GetBuffNumByBuffId(101), 2) << "the on-dispel buff, once per buff dispelled";
}

TEST_F(SettlementEffectsTest, HealAmounts) {
  struct Case {
    const char* name;
    int32_t kind;
    double xiShu;
    int64_t initNum;
    double bonus;  // buff 50 on the target
    int64_t healed;
    int32_t skill = 0;  // the heal's skill, 0 for none
  };
  // The giver's attack is 1000. For an ultimate's heal from the attack (kind 1) only, 1014 adds 10
  // to the coefficient and 1028 20 to the heal percent.
  AddPassive(*giver->battleRoleVo, 1014, {10});
  AddPassive(*giver->battleRoleVo, 1028, {20});
  // Kind 3 heals xiShu % of initNum, kind 2 heals initNum itself, kind 1 takes xiShu % of the
  // attack and kind 4 takes xiShu % of the full bar: 10 % of 10000 is 1000, though hp stands at
  // 5000. The bonus multiplies the result, so 300 at 125 % is 375. For the ultimate's kind 1, (50
  // + 10) % of 1000 is 600, and 120 % of that is 720.
  const Case cases[] = {
      {"kind 3", 3, 30, 1000, 0, 300},
      {"kind 3 at 125 %", 3, 30, 1000, 25, 375},
      {"kind 2 ignores xiShu", 2, 77, 500, 0, 500},
      {"kind 1 from the attack", 1, 50, 0, 0, 500},
      {"kind 4 from the bar", 4, 10, 0, 0, 1000},
      {"rounds to 0", 3, 1, 10, 0, 0},
      {"an unknown kind", 9, 100, 1000, 0, 0},
      {"kind 1 of an ultimate: 60 % of 1000 at 120 %", 1, 50, 0, 0, 720, 50001},
      {"kind 1 of another skill", 1, 50, 0, 0, 500, 20001},
      {"kind 3 of an ultimate", 3, 30, 1000, 0, 300, 50001},
      {"kind 2 of an ultimate", 2, 0, 500, 0, 500, 50001},
      {"kind 4 of an ultimate", 4, 10, 0, 0, 1000, 50001},
  };
  for (const Case& c : cases) {
    saved.clear();
    control->trace().Clear();
    taker->activeBuff->buffList.clear();
    // Leaves 5000 points of room, more than the largest heal here, so no case runs into overflow.
    taker->battleRoleVo->hp = 5000;
    if (c.bonus != 0) Hold(*taker, BuffRow(50, 50, 1, 9), c.bonus, giver.get());
    auto skill = c.skill ? BareSkill(c.skill) : nullptr;
    SkillTool::TreatSettlement(giver.get(), taker.get(), c.kind, c.xiShu, c.initNum, skill.get(), *control);
    EXPECT_EQ(taker->battleRoleVo->hp, 5000 + c.healed) << c.name;
    EXPECT_EQ(Count("atk:1target:2value:"), c.healed > 0 ? 1u : 0u) << c.name;
    // A heal that lands leaves two records with the same amount, both under the healer's index.
    // One that comes to 0 leaves no record and no trace line.
    const std::vector<Saved> records =
        c.healed > 0 ? std::vector<Saved>{{1, 2, c.healed}, {1, 11, c.healed}} : std::vector<Saved>{};
    EXPECT_EQ(saved, records) << c.name;
  }
}

// The target is at full health, so the whole heal of 800 overflows. Passive 1092 turns 50 % of it
// into a shield of 400, and for an ultimate 1078 adds 25 %, which is 200. The passives are
// attached in the opposite order to the one in which their shields must appear.
TEST_F(SettlementEffectsTest, AFullTargetsOverflowBecomesAShield) {
  struct Case {
    const char* name;
    bool purple;                   // a full purple shield on the target too
    int32_t skill;                 // the heal's skill, 0 for none
    std::vector<int32_t> shields;  // the ids of the shield buffs added, in order
    int64_t nowShield;
  };
  const Case cases[] = {
      {"no purple shield", false, 0, {102}, 400},
      {"a full purple shield restores nothing either", true, 0, {102}, 400},
      {"an ultimate adds 1078's shield before 1092's", false, 50001, {107, 102}, 400 + 200},
  };
  for (const Case& c : cases) {
    // The cases share both fighters, so shields and passives from the previous case must go first
    // or they would add to this one's totals.
    taker->activeBuff->ClearAllBuff();
    taker->battleRoleVo->hp = taker->battleRoleVo->initHp;
    giver->battleRoleVo->beiDongEfts.clear();
    AddPassive(*giver->battleRoleVo, 1092, {102, 60, 100, 50});
    AddPassive(*giver->battleRoleVo, 1078, {107, 60, 100, 25});
    if (c.purple) {
      Add(taker.get(), 105, 1);
      ASSERT_EQ(taker->activeBuff->nowPurpleShield, taker->activeBuff->maxPurpleShield) << c.name;
    }
    auto skill = c.skill ? BareSkill(c.skill) : nullptr;
    SkillTool::TreatSettlement(giver.get(), taker.get(), 3, 100, 800, skill.get(), *control);
    std::vector<int32_t> shields;
    for (const auto& b : taker->activeBuff->buffList)
      if (b->buffType == 60) shields.push_back(b->buffId);
    EXPECT_EQ(shields, c.shields) << c.name;
    EXPECT_EQ(taker->activeBuff->nowShield, c.nowShield) << c.name << ": p3 % of the 800 that overflowed";
  }
}

TEST_F(SettlementEffectsTest, AnOverflowPastTheIntegerRangeWrapsBeforeItBecomesAShield) {
  AddPassive(*giver->battleRoleVo, 1092, {102, 60, 100, 50});
  std::vector<double> strengths;
  // Catches the strength handed to the shield buff before a component can convert it. The lambda
  // refers to a local vector, so the hook is emptied before the test ends.
  VEYRUN_HOTFIX_FILL(&SkillTool::TongYongAddBuff,
                     [&](BaseActive*, BaseActive*, double, double, double, double xiShu, int32_t, BattleSkillVo*,
                         BattleControl&) { strengths.push_back(xiShu); });
  // (2^63 − 1) − (−1) wraps to −2^63; 50 % of it saturates to −2^63 before / 100.
  SkillTool::WhenZhiLiaoJieShuShiYiChu(giver.get(), taker.get(), std::numeric_limits<int64_t>::max(), -1, nullptr,
                                       *control);
  SkillTool::WhenZhiLiaoJieShuShiYiChu(giver.get(), taker.get(), 800, 0, nullptr, *control);
  VEYRUN_HOTFIX_FILL(&SkillTool::TongYongAddBuff, nullptr);
  EXPECT_EQ(strengths, (std::vector<double>{static_cast<double>(std::numeric_limits<int64_t>::min() / 100), 400}));
}

// The hit is made by the summon, index 7, yet no record carries 7: they go to its owner, index 1.
// The first call splits 12 damage into 10 from health and 2 from shields.
TEST_F(SettlementEffectsTest, DamageRecordsCreditTheOwnerAndCountOneKill) {
  auto summon = Make({1, 7, 100, 1, 1});
  summon->stateVo->isWhoZhaoHuanWuActor = giver.get();
  taker->battleRoleVo->hp = 10;
  SkillTool::AddSendDmgData(summon.get(), taker.get(), 10, 12, 2, nullptr);
  // Record type 12 marks the kill. It is missing from the first call, made before the target is
  // dying, appears once in the second, and is not written again by the third although the target
  // is still dying.
  taker->stateVo->state = StateDefine::DYING;
  SkillTool::AddSendDmgData(summon.get(), taker.get(), 0, 5, 0, nullptr);
  SkillTool::AddSendDmgData(summon.get(), taker.get(), 0, 5, 0, nullptr);
  const std::vector<Saved> expected = {
      {1, 8, 10}, {2, 1, 10}, {1, 0, 12}, {1, 5, 2}, {1, 4, 10}, {1, 7, 2},  {1, 10, 12}, {1, 8, 0},
      {2, 1, 0},  {1, 0, 5},  {1, 5, 0},  {1, 4, 0}, {1, 7, 0},  {1, 10, 5}, {1, 12, 0},  {1, 8, 0},
      {2, 1, 0},  {1, 0, 5},  {1, 5, 0},  {1, 4, 0}, {1, 7, 0},  {1, 10, 5},
  };
  EXPECT_EQ(saved, expected);
}

TEST_F(SettlementEffectsTest, AHitTheShieldsTakeWhollyRecordsNoHpAndWritesItsLines) {
  Add(taker.get(), 102, 1);
  // The buff was added with strength 0, so its current and maximum shield are set by hand to far
  // more than the hit can deal. The component keeps its own totals, and the update call after this
  // carries the new values into them.
  taker->activeBuff->buffList.back()->remberNowShield = taker->activeBuff->buffList.back()->remberMaxShield = 1000000;
  taker->activeBuff->UpdateALlShieldWhenBuffNumChange();
  auto normal = BareSkill(10001);
  SkillTool::HurtSettlement(giver.get(), taker.get(), 7, 100, 0, normal.get(), false, *control);
  // An ASSERT, because the lines below index into saved and must not run on a shorter vector.
  ASSERT_GE(saved.size(), 7u);
  EXPECT_EQ(saved[0], (Saved{1, 8, 0}));
  EXPECT_EQ(saved[1], (Saved{2, 1, 0}));
  EXPECT_EQ(saved[4], (Saved{1, 3, 0}));
  EXPECT_EQ(saved[3].parm, normal->tempNowEftDmg) << "the shields took all of it";
  const std::string& text = control->logData();
  const size_t header = text.find(" MainSkill id:10001 dmgType7 battleJudgeLv:1\n");
  const size_t factors = text.find(" renXing_QuJian:");
  const size_t line = text.find(" attackIndex:1 targetIndex:2 skillId:10001 damage:");
  // npos is the largest size_t, so each of these comparisons also fails when its left-hand piece
  // is missing from the trace. Only the last piece needs a check of its own.
  EXPECT_LT(header, factors);
  EXPECT_LT(factors, line);
  EXPECT_NE(line, std::string::npos);
}

TEST_F(SettlementEffectsTest, AKillGivesAndDrainsAngerByTheKillersRace) {
  auto enemy = Make({2, 3, 100, 4, 2});
  auto summon = Make({2, 4, 100, 4, 3});
  summon->battleRoleVo->ifBuZhenHero = false;
  giver->battleRoleVo->zhongzu = 2;
  giver->battleRoleVo->atbVoList.emplace_back(66, 2.5);
  giver->battleRoleVo->atbVoList.emplace_back(70, 3.5);
  for (auto* f : {giver.get(), enemy.get(), summon.get()}) f->battleRoleVo->nuqiMax = 1000, f->battleRoleVo->nuqi = 100;
  // Zero health is what makes the settlement below count as a kill.
  taker->battleRoleVo->hp = 0;
  SkillTool::ExecuteWhenOneDmgEftEnd(nullptr, giver.get(), taker.get(), 7, 50, *control);
  EXPECT_EQ(giver->battleRoleVo->nuqi, 102);
  EXPECT_EQ(enemy->battleRoleVo->nuqi, 96);
  EXPECT_EQ(summon->battleRoleVo->nuqi, 100) << "not a formation hero";
  // A loss of 0 or of 1001, which is more than the bar of 1000, is ignored as a whole and not
  // clamped, so the enemy keeps its 96.
  for (int32_t points : {0, 1001}) SkillTool::MakeAllCampActorLoseNuQi(2, points, *control);
  EXPECT_EQ(enemy->battleRoleVo->nuqi, 96);
}

TEST_F(SettlementEffectsTest, EveryStrikeBackBuffStrikesWhileNestedSettlementsRefillTheList) {
  // Two reflections, and a charm that makes every attribute query of the striker refill its list.
  for (int32_t i = 0; i < 3; ++i) Hold(*taker, BuffRow(230 + i, i == 2 ? 36 : 23, 1, 9), 50, taker.get());
  int refills = 0;
  // The returned reference points at a list that the next query rebuilds. A caller that loops over
  // it while a strike-back settles would be left with dangling iterators, so it needs a copy of
  // its own.
  VEYRUN_HOTFIX_FILL(&ActiveBuffComponent::GetBuffVoByType,
                     [&](ActiveBuffComponent* self, int32_t type) -> const ActiveBuffComponent::BuffList& {
                       ++refills;
                       self->tmpPutBuffs.clear();
                       self->tmpPutBuffs.shrink_to_fit();  // a refill that moves the storage
                       for (const auto& b : self->buffList)
                         if (b->ifWorking && b->buffType == type) self->tmpPutBuffs.push_back(b);
                       return self->tmpPutBuffs;
                     });
  SkillTool::ExecuteWhenOneDmgEftEnd(nullptr, giver.get(), taker.get(), 7, 100, *control);
  VEYRUN_HOTFIX_FILL(&ActiveBuffComponent::GetBuffVoByType, nullptr);
  // Shows that the nested queries really took place; without them the count of two strike-backs
  // would prove nothing about refills.
  EXPECT_GT(refills, 2);
  EXPECT_EQ(Count(" MainSkill id:0 dmgType30 "), 2u);
}

TEST_F(SettlementEffectsTest, EveryLifeStealBuffHealsWhileNestedSettlementsRefillTheList) {
  for (auto [id, type, parm] : {std::tuple{170, 17, 10.0}, {171, 17, 30.0}, {172, 112, 5.0}, {173, 112, 7.0}})
    Hold(*giver, BuffRow(id, type, 1, 9), parm, giver.get());
  // Each heal queries the healer's buffs by type again, as a shield's own attack would.
  VEYRUN_HOTFIX_FILL(&SkillTool::TreatSettlement, [this](BaseActive* from, BaseActive* on, int32_t kind, double xiShu,
                                                         int64_t initNum, BattleSkillVo*, BattleControl&) {
    heals.push_back({from->battleRoleVo->index, on->battleRoleVo->index, kind, xiShu, initNum});
    from->activeBuff->GetBuffVoByType(36);
  });
  auto normal = BareSkill(10001);
  SkillTool::ExecuteWhenOneDmgEftEnd(normal.get(), giver.get(), taker.get(), 7, 1000, *control);
  EXPECT_EQ(heals,
            (std::vector<Heal>{{1, 1, 3, 10, 1000}, {1, 1, 3, 30, 1000}, {1, 1, 3, 5, 1000}, {1, 1, 3, 7, 1000}}));
}

TEST_F(SettlementEffectsTest, LifeStealPassivesLookUpTheirBuffIdRoundedHalfToEven) {
  // The attacker and its target both hold buff 900; 1073 heals 20 % of the hit, 1132 half of it.
  Hold(*giver, BuffRow(900, 7, 1, 9), 0, giver.get());
  Hold(*taker, BuffRow(900, 7, 1, 9), 0, giver.get());
  struct Case {
    double id;
    bool found;
  };
  // Both ties go to the even neighbour: 899.5 and 900.5 become 900, where rounding halves up would
  // turn the second into 901. 899.4 falls to 899 and 901.5 rises to 902, and nobody holds those
  // ids.
  const Case cases[] = {{899.6, true}, {900.4, true}, {899.5, true}, {900.5, true}, {899.4, false}, {901.5, false}};
  RecordHeals();
  auto normal = BareSkill(10001);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    heals.clear();
    giver->battleRoleVo->beiDongEfts.clear();
    AddPassive(*giver->battleRoleVo, 1073, {c.id, 20});
    AddPassive(*giver->battleRoleVo, 1132, {c.id, 50});
    SkillTool::ExecuteWhenOneDmgEftEnd(normal.get(), giver.get(), taker.get(), 7, 1000, *control);
    // 1073 passes on its percentage with the full hit as the base (kind 3), while 1132 works out
    // 50 % of 1000 itself and passes a flat 500 (kind 2).
    EXPECT_EQ(heals, c.found ? (std::vector<Heal>{{1, 1, 3, 20, 1000}, {1, 1, 2, 0, 500}}) : std::vector<Heal>{});
  }
}

TEST_F(SettlementEffectsTest, MainSkillDamage) {
  struct Case {
    int32_t dmgType;
    int64_t dealt;
  };
  // Attack 1000 at 200 % against a defence of 500 after its fivefold weight: 2000² / 2500.
  taker->battleRoleVo->atbVoList.emplace_back(AttributeDefine::Phy_Defence, 100);
  taker->battleRoleVo->atbVoList.emplace_back(AttributeDefine::Magic_Defence, 100);
  // Only type 16 reaches the 1600 of the formula. With the same inputs types 7 and 17 deal a
  // single point.
  for (const Case& c : {Case{7, 1}, Case{17, 1}, Case{16, 1600}}) {
    taker->battleRoleVo->hp = 10000;
    auto skill = BareSkill(60001);
    SkillTool::MainSkillHurtSettlement(giver.get(), taker.get(), c.dmgType, 200, 1000, 0, 0, 0, skill.get(), false,
                                       *control);
    EXPECT_EQ(skill->tempNowEftDmg, c.dealt) << c.dmgType;
    EXPECT_EQ(taker->battleRoleVo->hp, 10000 - c.dealt) << c.dmgType;
  }
}

// The halo limits the bursts and not the buffs: all three control buffs land on the target, but
// only the first two set off a hit of type 13.
TEST_F(SettlementEffectsTest, AControlBurstHaloStopsAfterItsUses) {
  HaloCentre& halos = UseHaloCentre();
  giver->battleRoleVo->zhongzu = 0;
  auto halo = halos.Add(2016, giver->battleRoleVo, {10, 50, 2.5});  // 2.5 rounds to 2 uses
  for (int i = 0; i < 3; ++i) Add(taker.get(), 104, 1);
  EXPECT_EQ(taker->activeBuff->GetBuffNumByBuffId(104), 3);
  EXPECT_EQ(Count(" dmgType13 "), 2u);
  EXPECT_EQ(halo->eftTakeNum, 2);
  Add(taker.get(), 100, 1);  // not a control buff
  EXPECT_EQ(Count(" dmgType13 "), 2u);
}

TEST_F(SettlementEffectsTest, EveryThirdMatchingAddGivesTheExtraBuff) {
  auto passive = AddPassive(*giver->battleRoleVo, 1177, {3, 100, 101});
  // AddPassive is given only the battle record, so the test also hands the passive to the state.
  giver->stateVo->beiDong1177 = passive;
  std::vector<int32_t> counts, extras;
  for (int i = 0; i < 4; ++i) {
    Add(taker.get(), 100, 1);
    counts.push_back(taker->stateVo->biMengBD1177Ceng);
    extras.push_back(taker->activeBuff->GetBuffNumByBuffId(101));
  }
  // The count goes back to 0 on the third matching add, the same add that brings buff 101, and
  // then starts again at 1.
  EXPECT_EQ(counts, (std::vector<int32_t>{1, 2, 0, 1}));
  EXPECT_EQ(extras, (std::vector<int32_t>{0, 0, 1, 1}));
  const auto extra = taker->activeBuff->GetOnlyBuffVoByType(8);
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(extra->endFrame - extra->startFrame, 30);
  Add(taker.get(), 102, 1);  // another id leaves the count alone
  EXPECT_EQ(taker->stateVo->biMengBD1177Ceng, 1);
}

TEST_F(SettlementEffectsTest, AnImmuneTargetStillGetsTheStepsThatNeedNoHit) {
  for (const bool boss : {false, true}) {
    SCOPED_TRACE(boss ? "boss" : "not a boss");
    // Each round starts a new battle, so the trace mode and both fighters have to be set up again.
    // The record hook from SetUp stays in force.
    InitBattle();
    control->trace().SetMode(BattleTraceMode::Text);
    giver = Make({1, 1, 100, 2, 2});
    taker = Make({2, 2, 100, 3, 2});
    taker->battleRoleVo->ifBoss = boss;
    HaloCentre& halos = UseHaloCentre();
    halos.Add(2010, taker->battleRoleVo, {106, 101, 60, 100, 0});
    AddPassive(*giver->battleRoleVo, 1040, {10});
    AddPassive(*giver->battleRoleVo, 1222, {100, 60, 100, 0});
    AddPassive(*giver->battleRoleVo, 1007, {50});
    SkillTool::TongYongAddBuff(taker.get(), taker.get(), 106, 600, 100, 0, 1, nullptr, *control);  // immunity
    SkillTool::TongYongAddBuff(taker.get(), taker.get(), 108, 600, 100, 50, 1, nullptr, *control);
    SkillTool::TongYongAddBuff(giver.get(), giver.get(), 109, 600, 100, 50, 1, nullptr, *control);
    // Drops the lines written by the preparing adds, so the counts below cover the hit alone.
    control->trace().Clear();
    auto ultimate = BareSkill(50001);
    SkillTool::HurtSettlement(giver.get(), taker.get(), 7, 100, 0, ultimate.get(), false, *control);
    EXPECT_EQ(taker->battleRoleVo->hp, 10000);
    // The giver also holds life-steal buff 109, so a second heal line here would mean that it
    // fired on a hit that dealt nothing. Against a boss even 1040's heal is left out.
    EXPECT_EQ(Count("atk:1target:1value:"), boss ? 0u : 1u) << "1040's heal, no life steal";
    EXPECT_EQ(taker->activeBuff->GetBuffNumByBuffId(100), boss ? 0 : 1) << "1222";
    EXPECT_EQ(giver->activeBuff->GetBuffNumByBuffId(101), boss ? 0 : 1) << "halo 2010";
    EXPECT_EQ(Count(" dmgType30 "), 0u) << "no strike-back";
  }
}

// The cases depend on their order, because the passive remembers the frame at which it last fired.
// After firing at 200 it needs more than 100 frames: 300 is too early and 301 is enough. The round
// at 301 without a kill must not use up the wait, or the last one could not fire.
TEST_F(SettlementEffectsTest, TheKillBonusOfAnUltimateWaitsItsFrames) {
  auto passive = AddPassive(*giver->battleRoleVo, 1013, {0, 100});
  giver->battleRoleVo->nuqiMax = 1000;
  struct Case {
    int64_t frame;
    bool kill;
    bool fires;
  };
  const Case cases[] = {{200, true, true}, {300, true, false}, {301, false, false}, {301, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    centre()->nowFrame = c.frame;
    taker->battleRoleVo->hp = c.kill ? 0 : 1;
    auto ultimate = BareSkill(50001);
    ultimate->oldUseFrame = 150;
    giver->battleRoleVo->nuqi = 0;
    SkillTool::ExecuteWhenOneDmgEftEnd(ultimate.get(), giver.get(), taker.get(), 7, 50, *control);
    EXPECT_EQ(ultimate->BoolHds1013, c.fires);
    // Firing sets the last-use frame far back and fills the anger bar from 0 to 1000. A round that
    // does not fire leaves the 150 set above.
    EXPECT_EQ(ultimate->oldUseFrame, c.fires ? -9999 : 150);
    EXPECT_EQ(giver->battleRoleVo->nuqi, c.fires ? 1000 : 0);
  }
  EXPECT_EQ(passive->oldTakeEftTime, 301);
}

// The whole trace of one hit of the fixture normal attack: a guaranteed critical hit, a fixed
// shield that takes part of it and a strike-back, line for line as the golden file holds it.
TEST_F(SettlementEffectsTest, TheTraceOfACriticalHitOnAShieldThatStrikesBack) {
  // Both tables must be loaded before the skill is built from its replay form, since its effect
  // entries come from them.
  StaticDataPool::instance->staticSkillPool = LoadBattleTable<StaticSkillPool>("Skill.csv");
  StaticDataPool::instance->staticEffectPool = LoadBattleTable<StaticEffectPool>("Effect.csv");
  const Json replayForm = {{"a", 10001}, {"b", 1}};
  auto normal = std::make_shared<BattleSkillVo>(replayForm);
  ASSERT_EQ(normal->skiEffectVos.size(), 1u);
  taker->battleRoleVo->atbVoList.emplace_back(AttributeDefine::Phy_Defence, 100);
  SkillTool::TongYongAddBuff(giver.get(), giver.get(), 110, 600, 100, 1, 1, nullptr, *control);    // one sure crit
  SkillTool::TongYongAddBuff(taker.get(), taker.get(), 102, 600, 100, 300, 1, nullptr, *control);  // shield 300
  SkillTool::TongYongAddBuff(taker.get(), taker.get(), 108, 600, 100, 50, 1, nullptr, *control);   // strike-back
  // The golden file holds the hit alone, so the lines of the three preparing adds are dropped
  // here.
  control->trace().Clear();
  // The coefficient is read from the skill's own effect row, so the hit follows the fixture table.
  // A change to that row changes the golden text too.
  const double xiShu = normal->skiEffectVos[0]->eftsParms.at(0).skiParms->at(0);
  SkillTool::HurtSettlement(giver.get(), taker.get(), 7, xiShu, 0, normal.get(), false, *control);
  const std::string& text = control->logData();
  // With the variable set, the current trace is written to the path it names. The comparison with
  // the fixture still runs, so a changed trace fails in that run as well.
  if (const char* out = std::getenv("VEYRUN_WRITE_GOLDEN")) std::ofstream(out) << text;
  EXPECT_EQ(text, ReadBattleFixture("hit_trace.txt"));
  EXPECT_EQ(Count(" dmgType30 "), 1u);
  EXPECT_EQ(taker->activeBuff->nowShield, 0);
  // The static pool may be one that SetUp found already in place, and SetUp replaces only the buff
  // table, so these two would otherwise remain for later tests.
  StaticDataPool::instance->staticSkillPool.reset();
  StaticDataPool::instance->staticEffectPool.reset();
}

}  // namespace
}  // namespace Veyrun
