/*
 * Checks what one call of `SkillTool::HurtSettlement` does: the amount it computes, what it
 * records on the skill, what the target loses, and whether the after-hit step follows. Two helpers
 * that it relies on, for critical hits and for defence, are also called directly. `Field` builds a
 * new attacker and target, a test adjusts them, and `Hit` settles with a skill of its own. The
 * after-hit step is replaced by a recorder for the whole test, so its own effects cannot alter the
 * numbers. Random draws are counted through the tags they leave in the battle's text trace.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>
#include "support/JsonInstances.h"

#include "base/HotFix.h"
#include "battle/BattleTestSupport.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/settlement/SkillTool.h"
#include "core/defines/SkillDefine.h"
#include "platform/engine/Debug.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {
namespace {

using namespace Testing;

// Skill ids, one for each kind the settlement tells apart. The kind decides whether a hit can be
// critical, which passives cut the defence and whether the after-hit step runs.
constexpr int32_t kNormal = 10001;  // judge level 1
constexpr int32_t kSkill = 20001;   // judge level 2
constexpr int32_t kUltimate = 50001;
constexpr int32_t kMainSkill = 60001;

// `SetUp` fills the after-hit slot with a lambda that holds `this`, so `TearDown` must empty it
// before the fixture goes away.
class HurtSettlementTest : public BattleTest {
 public:
  void SetUp() override {
    BattleTest::SetUp();
    InitBattle();
    VEYRUN_HOTFIX_FILL(&SkillTool::ExecuteWhenOneDmgEftEnd, [this](BattleSkillVo*, BaseActive*, BaseActive* target,
                                                                   int32_t, int64_t endDmg, BattleControl&) {
      afterHits.push_back({target, endDmg});
    });
  }
  void TearDown() override {
    VEYRUN_HOTFIX_FILL(&SkillTool::ExecuteWhenOneDmgEftEnd, nullptr);
    BattleTest::TearDown();
  }
  // Starts over with a new battle, since hit points, buffs and passives left by one case would
  // change the next. The target has physical defence but no magic defence, and its 100000 hit
  // points outlast ordinary hits. Pointers to fighters taken before the call no longer belong to
  // the current field.
  void Field() {
    InitBattle();
    afterHits.clear();
    attacker = AddArmed({1, 1, 100, 2, 2}, [](BattleRoleVo& vo) {
      vo.atbVoList.emplace_back(A::Core_Attack, 1000);
      vo.templateId = 11;
    });
    target = AddArmed({2, 2, 100, 3, 2}, [](BattleRoleVo& vo) {
      vo.initHp = vo.hp = 100000;
      vo.atbVoList.emplace_back(A::Phy_Defence, 100);
      vo.templateId = 22;
    });
  }
  // Settles one hit; the amount is what the skill records.
  int64_t Hit(int32_t dmgType, int32_t skillId, double xiShu = 100, int64_t extra = 0, bool buff = false) {
    // A new skill for each hit, so its counters hold this settlement alone. A test that must
    // prepare the skill first cannot use `Hit` and calls `HurtSettlement` itself.
    skill = BareSkill(skillId);
    SkillTool::HurtSettlement(attacker.get(), target.get(), dmgType, xiShu, extra, skill.get(), buff, *control);
    return skill->tempNowEftDmg;
  }

  struct AfterHit {
    BaseActive* target;
    int64_t amount;
  };
  std::vector<AfterHit> afterHits;
  std::shared_ptr<ProbeFighter> attacker, target;
  std::shared_ptr<BattleSkillVo> skill;
};

// Each case settles one hit on a new field. Without shields or a kill, the recorded amount, the
// true damage and the lost hit points must agree.
TEST_F(HurtSettlementTest, TheAmountOfOneHit) {
  struct Case {
    const char* name;
    int32_t dmgType;
    int32_t skillId;
    double xiShu;
    int64_t extra;
    bool buff;
    std::function<void(HurtSettlementTest&)> setup;
    int64_t amount;
    // Also the expected `shengXingBeAtkNum`, which rises together with the after-hit step.
    int32_t afterHitsRun;
  };
  auto attr = [](BaseActive& f, int32_t code, double v) { f.battleRoleVo->atbVoList.emplace_back(code, v); };
  // The percentages are applied one after another, and each result is cut to a whole number. 1000²
  // / 1500 = 666.67 becomes 666 before the critical 150 %, which gives 999 and not 1000. Ignoring
  // 50 % of the defence makes D 250: 1000² / 1250 = 800.
  const Case cases[] = {
      // D = 100 x 5 = 500: 1000² / 1500.
      {"physical skill damage", D::NewWuShang, kSkill, 100, 0, false, nullptr, 666, 1},
      {"magic skill damage uses magic defence", D::NewFaShang, kSkill, 100, 0, false, nullptr, 1000, 1},
      {"a critical normal attack: 150 %", D::NewWuShang, kNormal, 100, 0, false,
       [&](HurtSettlementTest& t) { attr(*t.attacker, A::Cri, 100); }, 999, 1},
      {"critical damage attribute", D::NewWuShang, kNormal, 100, 0, false,
       [&](HurtSettlementTest& t) {
         // A chance of 100 makes the critical hit certain. The attribute below adds its 50 to the
         // base of 150 %, so 666 doubles to 1332.
         attr(*t.attacker, A::Cri, 100);
         attr(*t.attacker, A::Cri_Damage_Percent, 50);
       },
       1332, 1},
      {"attack times coefficient at most 99 still gives attack 1", D::NewWuShang, kSkill, 100, 0, false,
       [&](HurtSettlementTest& t) {
         // Without attributes attack and defence are both 0. The attack is raised to 1, so the
         // formula gives 1² / (1 + 0) = 1 and does not divide by 0.
         t.attacker->battleRoleVo->atbVoList.clear();
         t.target->battleRoleVo->atbVoList.clear();
       },
       1, 1},
      {"a sum of 0 deals 1", D::GuDingWuShang, kSkill, 100, 0, false, nullptr, 1, 1},
      {"a negative extra reads 0", D::GuDingWuShang, kSkill, 100, -50, false, nullptr, 1, 1},
      {"final multiplier 100 keeps the amount", D::GuDingWuShang, kUltimate, 100, 101, false,
       [](HurtSettlementTest& t) { BattleTest::Buffs(*t.attacker).Add(B::DaZhaoShangHaiFanBei, 100); }, 101, 1},
      {"final multiplier 250 truncates", D::GuDingWuShang, kUltimate, 100, 101, false,
       [](HurtSettlementTest& t) { BattleTest::Buffs(*t.attacker).Add(B::DaZhaoShangHaiFanBei, 250); }, 252, 1},
      {"ignored defence 50 %", D::NewWuShang, kSkill, 100, 0, false,
       [&](HurtSettlementTest& t) { attr(*t.attacker, A::WuShi_WuFang, 50); }, 800, 1},
      // No crit, no coefficient bonus, 5 x the unreduced defence, no final multiplier, no after-hit.
      {"buff damage", D::NewWuShang, kNormal, 100, 0, true,
       [&](HurtSettlementTest& t) {
         // Each of these three would raise a normal attack; the critical hit alone gives 999. As
         // buff damage the hit stays at the plain 666.
         attr(*t.attacker, A::Cri, 100);
         attr(*t.attacker, A::WuShi_WuFang, 50);
         AddPassive(*t.attacker->battleRoleVo, P::AddPuGongXiShu, {50});
       },
       666, 0},
      {"buff damage without final multiplier", D::GuDingWuShang, kUltimate, 100, 101, true,
       [](HurtSettlementTest& t) { BattleTest::Buffs(*t.attacker).Add(B::DaZhaoShangHaiFanBei, 250); }, 101, 0},
      {"physical reflection: coefficient, brackets, no crit, no after-hit", D::WuLiFanTanDmg, kNormal, 150, 200, false,
       [&](HurtSettlementTest& t) { attr(*t.attacker, A::Cri, 100); }, 300, 0},
      {"penetration after the brackets", D::NewWuShang, kSkill, 100, 0, false,
       [&](HurtSettlementTest& t) {
         // The order shows in the number: 666 halved is 333, then the penetration of 10.5 adds 10.
         // Added before the halving it would give 676 / 2 = 338.
         attr(*t.attacker, A::Phy_ChuanTou, 10.5);
         BattleTest::Buffs(*t.target).Add(B::ShengXingWuLiMianShang, 50);
       },
       333 + 10, 1},
      {"magic penetration has no effect", D::NewFaShang, kSkill, 100, 0, false,
       [&](HurtSettlementTest& t) { attr(*t.attacker, A::Magic_ChuanTou, 100); }, 1000, 1},
      {"fixed holy damage", D::FixedShenShengDmg, kSkill, 100, 77, false, nullptr, 77, 1},
      {"share of the bar maximum is capped by the extra", D::ShengMingBiWuShang, kSkill, 1, 500, false, nullptr, 500,
       1},
      {"share of the current hit points", D::NowTargetHPPfbPhyDmg, kSkill, 1, 5000, false,
       [](HurtSettlementTest& t) { t.target->battleRoleVo->hp = 50000; }, 500, 1},
      {"a type outside the table deals 1", 12, kSkill, 100, 0, false, nullptr, 1, 1},
      {"main-player skills record but have no after-hit step", D::NewWuShang, kMainSkill, 100, 0, false, nullptr, 666,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Field();
    if (c.setup) c.setup(*this);
    EXPECT_EQ(Hit(c.dmgType, c.skillId, c.xiShu, c.extra, c.buff), c.amount);
    EXPECT_EQ(target->battleRoleVo->allloseHp, c.amount);
    EXPECT_EQ(skill->alltrueShangHai, c.amount);
    EXPECT_EQ(static_cast<int32_t>(afterHits.size()), c.afterHitsRun);
    // Both follow the same condition: buff damage, reflection and main-player skills leave the
    // counter at 0.
    EXPECT_EQ(target->stateVo->shengXingBeAtkNum, c.afterHitsRun);
  }
}

// `tempNowEftDmg` is taken before the shield and `alltrueShangHai` after it: 666 recorded, 600
// absorbed, 66 lost.
TEST_F(HurtSettlementTest, ShieldsTakeTheirPartOfTheRecordedAmount) {
  Field();
  Buffs(*target).shield = 600;
  EXPECT_EQ(Hit(D::NewWuShang, kSkill), 666);
  EXPECT_EQ(skill->alltrueShangHai, 66);
  EXPECT_EQ(target->battleRoleVo->allloseHp, 66);
}

// An execution's amount is what the target has left, not something computed from attack. A boss
// keeps its hit points, but the skill records the amount as if the kill had happened.
TEST_F(HurtSettlementTest, ExecutionKillsANonBossAndSparesABossButRecordsBoth) {
  Field();
  EXPECT_EQ(Hit(D::YaSeZhiSiDmg, kSkill), 100000);
  EXPECT_EQ(target->battleRoleVo->hp, 0);
  EXPECT_EQ(target->stateVo->state, StateDefine::DYING);
  EXPECT_TRUE(afterHits.empty());
  Field();
  target->battleRoleVo->ifBoss = true;
  // The purple shield belongs to the amount: 100000 + 5.
  target->activeBuff->nowPurpleShield = 5;
  EXPECT_EQ(Hit(D::YaSeZhiSiDmg, kSkill), 100005);
  EXPECT_EQ(target->battleRoleVo->hp, 100000);
  // Never blocked by immunity.
  Field();
  Buffs(*target).Add(B::WuDi, 0);
  EXPECT_EQ(Hit(D::YaSeZhiSiDmg, kSkill), 100000);
}

// Immunity brings the amount to 0, but on a target that is not a boss the after-hit step still
// runs, with amount 0. That holds for buff damage and reflection too, which without immunity skip
// the step.
TEST_F(HurtSettlementTest, ImmuneTargets) {
  struct Case {
    const char* name;
    bool boss;
    int32_t dmgType;
    bool buff;
  };
  const Case cases[] = {
      {"non-boss, skill damage", false, D::NewWuShang, false},
      {"non-boss, buff damage", false, D::NewWuShang, true},
      {"non-boss, reflection", false, D::WuLiFanTanDmg, false},
      {"boss", true, D::NewWuShang, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Field();
    target->battleRoleVo->ifBoss = c.boss;
    Buffs(*target).Add(B::WuDi, 0);
    // The extra of 100 gives the reflection something to lose: without the buff it would deal 100
    // × 100 %.
    EXPECT_EQ(Hit(c.dmgType, kSkill, 100, 100, c.buff), 0);
    EXPECT_EQ(target->battleRoleVo->allloseHp, 0);
    ASSERT_EQ(afterHits.size(), c.boss ? 0u : 1u);
    if (!c.boss) {
      EXPECT_EQ(afterHits[0].amount, 0);
    }
  }
  // Passive immunity by school: 1150 stops physical damage only.
  Field();
  AddPassive(*target->battleRoleVo, P::WhenGetPhyDmgNoDmg, {});
  EXPECT_EQ(Hit(D::NewWuShang, kSkill), 0);
  // The passive is still on the target, so the full 1000 shows that it lets magic damage pass.
  EXPECT_EQ(Hit(D::NewFaShang, kSkill), 1000);
}

// The three cases are a main player, a reviving fighter and an invisible one. All are refused
// before anything is computed.
TEST_F(HurtSettlementTest, MainPlayersAndFightersOutOfPlayAreNeverHit) {
  for (int32_t which : {0, 1, 2}) {
    SCOPED_TRACE(which);
    Field();
    control->trace().SetMode(BattleTraceMode::Text);
    control->trace().Clear();
    if (which == 0) target->battleRoleVo->ifPlayer = true;
    if (which == 1) target->stateVo->state = StateDefine::REVIVE;
    if (which == 2) target->stateVo->SetYinShenState(true);
    EXPECT_EQ(Hit(D::NewWuShang, kNormal), 0);
    EXPECT_EQ(target->battleRoleVo->hp, 100000);
    EXPECT_TRUE(afterHits.empty());
    // A normal attack draws for a critical hit even at chance 0, and the draw leaves a trace line.
    // An empty trace therefore means that the hit was turned away before the first draw.
    EXPECT_EQ(control->logData(), "");
  }
}

// The buff on the target names its protector, and the protector's own two passives give the range
// and the percentage. The share is settled as a second hit, with a record and an after-hit step of
// its own.
TEST_F(HurtSettlementTest, SharedDamageSettlesOnTheProtectorInFull) {
  struct Case {
    const char* name;
    double sharePercent;
    int64_t targetLoses;
    int64_t protectorLoses;
  };
  // 666 × 50 % = 333 for each; 0.001 % truncates to 0, and the protector still takes 1.
  const Case cases[] = {{"half", 50, 333, 333}, {"a share that truncates to 0", 0.001, 666, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Field();
    auto protector = AddArmed({2, 3, 100, 4, 2}, [&](BattleRoleVo& vo) {
      vo.templateId = 33;
      AddPassive(vo, P::JieKeXiShangFanWeiWithBuffA, {300});
      AddPassive(vo, P::JieKeXiShangAPfbDmgWithBuffA, {c.sharePercent});
    });
    Buffs(*target).Add(B::JieKeXiShangBuff, 0, 0, protector.get());
    // The skill records both settlements.
    EXPECT_EQ(Hit(D::NewWuShang, kSkill), c.targetLoses + c.protectorLoses);
    EXPECT_EQ(protector->battleRoleVo->allloseHp, c.protectorLoses);
    EXPECT_EQ(target->battleRoleVo->allloseHp, c.targetLoses);
    EXPECT_EQ(afterHits.size(), 2u);
  }
  // Out of range, or buff damage: nothing is shared.
  Field();
  // Row 7 is four rows from the target's row 3. With cells of 100 units that is 400, past the
  // range of 300; the protector in row 4 above was 100 away.
  auto far = AddArmed({2, 3, 100, 7, 2}, [](BattleRoleVo& vo) {
    vo.templateId = 33;
    AddPassive(vo, P::JieKeXiShangFanWeiWithBuffA, {300});
    AddPassive(vo, P::JieKeXiShangAPfbDmgWithBuffA, {50});
  });
  Buffs(*target).Add(B::JieKeXiShangBuff, 0, 0, far.get());
  EXPECT_EQ(Hit(D::NewWuShang, kSkill), 666);
  EXPECT_EQ(far->battleRoleVo->allloseHp, 0);
}

// Each of the two passes half of what it gets to the other, so the settlement calls itself again
// and again. The share does not die out, since one that truncates to 0 still settles 1. The depth
// guard is what ends the chain.
TEST_F(HurtSettlementTest, MutualProtectorsStopAtTheDepthGuard) {
  Field();
  auto other = AddArmed({2, 3, 100, 4, 2}, [](BattleRoleVo& vo) { vo.templateId = 33; });
  for (BaseActive* f : {target.get(), other.get()}) {
    AddPassive(*f->battleRoleVo, P::JieKeXiShangFanWeiWithBuffA, {300});
    AddPassive(*f->battleRoleVo, P::JieKeXiShangAPfbDmgWithBuffA, {50});
  }
  Buffs(*target).Add(B::JieKeXiShangBuff, 0, 0, other.get());
  Buffs(*other).Add(B::JieKeXiShangBuff, 0, 0, target.get());
  Engine::LogRecorder log;
  Hit(D::NewWuShang, kSkill);
  EXPECT_EQ(log.Count("nested deeper than 64"), 1u);
  // The depth must be back at 0 after the guard has stopped the chain, or later hits would start
  // with part of the limit used up.
  EXPECT_EQ(centre()->settlementDepth, 0);
  // Every level settles at least 1 on its way back.
  EXPECT_GE(target->battleRoleVo->allloseHp + other->battleRoleVo->allloseHp, 64);
}

// The order of the draws is what is checked here, not the amount. Moving one of these steps within
// the settlement changes the list even if the damage stays the same.
TEST_F(HurtSettlementTest, ASummonsNormalAttackOnAReducerDrawsCritThenReductionThenAnger) {
  Field();
  control->trace().SetMode(BattleTraceMode::Text);
  control->trace().Clear();
  attacker->stateVo->ifZhaoHuanWu = true;
  attacker->stateVo->isWhoZhaoHuanWuActor = attacker.get();
  AddPassive(*target->battleRoleVo, P::GaiLvJianShangWhenBeHit, {50, 20});
  Hit(D::NewWuShang, kNormal);
  std::vector<std::string> tags;
  const std::string& text = control->logData();
  // A draw's tag is the word after " fun:". That marker is five characters long, hence `at + 5`,
  // and the tag ends at the next space.
  for (size_t at = text.find(" fun:"); at != std::string::npos; at = text.find(" fun:", at + 1))
    tags.push_back(text.substr(at + 5, text.find(' ', at + 5) - at - 5));
  EXPECT_EQ(tags,
            (std::vector<std::string>{"GetIFBaoJiInBattle", "PuTongQuJianInBattle", "MakeTargetChangeHpAndNuQi"}));
}

// The first case is the plain one; the others each change one condition, and that alone must bring
// the gain from 7 to 0.
TEST_F(HurtSettlementTest, OnlyAPlainNormalAttackGivesTheTargetAnger) {
  struct Case {
    const char* name;
    int32_t skillId;
    bool enhanced;
    bool buff;
    bool puppet;
    int32_t anger;
  };
  const Case cases[] = {
      {"plain normal attack", kNormal, false, false, false, 7},
      {"enhanced normal attack", kNormal, true, false, false, 0},
      {"skill", kSkill, false, false, false, 0},
      {"buff damage", kNormal, false, true, false, 0},
      {"by a puppet", kNormal, false, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Field();
    // Gains are limited by this maximum, so it is set explicitly to leave room for the 7.
    target->battleRoleVo->nuqiMax = 1000;
    target->battleRoleVo->huiNuBeHat = 7;
    attacker->stateVo->ifKuiLei = c.puppet;
    // Built here and not by `Hit`, because the enhanced flag has to be on the skill before it
    // settles.
    skill = BareSkill(c.skillId);
    skill->ifPuGongQiangHua = c.enhanced;
    SkillTool::HurtSettlement(attacker.get(), target.get(), D::NewWuShang, 100, 0, skill.get(), c.buff, *control);
    EXPECT_EQ(target->battleRoleVo->nuqi, c.anger);
  }
}

TEST_F(HurtSettlementTest, AnAttackWhoseSquarePassesTheLongRangeWrapsAsTheOriginal) {
  Field();
  attacker->battleRoleVo->atbVoList = {{A::Core_Attack, 4294967296.0}};  // 2^32
  target->battleRoleVo->atbVoList.clear();
  // A² = 2^64 wraps to 0; 0 / (A + 0) = 0, so the hit deals its minimum.
  EXPECT_EQ(Hit(D::NewWuShang, kSkill), 1);
  // Half of that attack squares within range: (2^31)² / 2^31.
  Field();
  // The square is 2^62, which still fits into 64 signed bits, and 2^62 / 2^31 gives 2^31.
  attacker->battleRoleVo->atbVoList = {{A::Core_Attack, 2147483648.0}};
  target->battleRoleVo->atbVoList.clear();
  // The usual 100000 hit points would not survive a hit of 2^31; 2^40 do.
  target->battleRoleVo->initHp = target->battleRoleVo->hp = int64_t{1} << 40;
  EXPECT_EQ(Hit(D::NewWuShang, kSkill), int64_t{2147483648});
}

// The settlement offers the killing hit to the protector first. The hook answers `true`, meaning
// taken, and everything after that point is skipped: record, loss and after-hit step.
TEST_F(HurtSettlementTest, AProtectorThatTakesAKillingHitEndsTheSettlement) {
  Field();
  auto guard = AddArmed({2, 3, 100, 4, 2});
  target->stateVo->bd1212Actor = guard.get();
  target->battleRoleVo->hp = 500;
  // Reset to 0 before the second hit, so that it also shows that the protector was not asked.
  int64_t offered = 0;
  VEYRUN_HOTFIX_FILL(&BaseActive::ChuFaShenSFYBeiDong,
                     [&](BaseActive*, int64_t dmg, BaseActive*, BaseActive*, int64_t) {
                       offered = dmg;
                       return true;
                     });
  EXPECT_EQ(Hit(D::NewWuShang, kSkill), 0);  // nothing recorded
  // The protector is offered the full 666, not the 500 hit points that the target has left.
  EXPECT_EQ(offered, 666);
  EXPECT_EQ(target->battleRoleVo->hp, 500);
  EXPECT_TRUE(afterHits.empty());
  // A hit the target survives, or an execution, never asks.
  offered = 0;
  target->battleRoleVo->hp = 5000;
  EXPECT_EQ(Hit(D::NewWuShang, kSkill), 666);
  EXPECT_EQ(offered, 0);
  VEYRUN_HOTFIX_FILL(&BaseActive::ChuFaShenSFYBeiDong, nullptr);
}

// Checks the result together with the number of draws. A draw that is added or dropped would leave
// the result of a certain or impossible critical hit unchanged, and only the count shows it.
TEST_F(HurtSettlementTest, CriticalHitsByJudgeLevel) {
  struct Case {
    const char* name;
    int32_t skillId;
    int32_t dmgType;
    std::function<void(HurtSettlementTest&)> setup;
    bool crit;
    size_t draws;
  };
  const Case cases[] = {
      {"ultimate with 1069: certain, no draw", kUltimate, D::NewWuShang,
       [](HurtSettlementTest& t) { AddPassive(*t.attacker->battleRoleVo, P::ZhengYiHeroSkillBiDingBaoJi, {}); }, true,
       0},
      {"ultimate with a chance that rounds below 1: no draw", kUltimate, D::NewWuShang,
       [](HurtSettlementTest& t) { AddPassive(*t.attacker->battleRoleVo, P::SkillCanCirAndHadX, {0.5}); }, false, 0},
      {"artifact skill with a chance: one draw", 40001, D::NewWuShang,
       [](HurtSettlementTest& t) { AddPassive(*t.attacker->battleRoleVo, P::ShenQiSkillCanCirAndHadX, {100}); }, true,
       1},
      {"other skills never", kSkill, D::NewWuShang,
       [](HurtSettlementTest& t) { t.attacker->battleRoleVo->atbVoList.emplace_back(A::Cri, 100); }, false, 0},
      {"normal attack of fixed damage never", kNormal, D::GuDingWuShang,
       [](HurtSettlementTest& t) { t.attacker->battleRoleVo->atbVoList.emplace_back(A::Cri, 100); }, false, 0},
      {"normal attack: chance less resistance, always drawn", kNormal, D::NewWuShang,
       [](HurtSettlementTest& t) {
         // Chance 100 less resistance 100 is 0. The draw is made all the same and fails, unlike
         // the ultimate above, whose 0.5 rounds to 0 and skips it.
         t.attacker->battleRoleVo->atbVoList.emplace_back(A::Cri, 100);
         t.target->battleRoleVo->atbVoList.emplace_back(A::Cri_Kang, 100);
       },
       false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Field();
    control->trace().SetMode(BattleTraceMode::Text);
    control->trace().Clear();
    c.setup(*this);
    skill = BareSkill(c.skillId);
    // Called directly and not through a whole settlement, so the trace holds no other draws.
    EXPECT_EQ(SkillTool::GetIFBaoJiInBattle(skill.get(), *attacker, *target, c.dmgType, false, *control), c.crit);
    size_t draws = 0;
    for (size_t at = control->logData().find("fun:GetIFBaoJiInBattle"); at != std::string::npos;
         at = control->logData().find("fun:GetIFBaoJiInBattle", at + 1))
      ++draws;
    EXPECT_EQ(draws, c.draws);
  }
}

// Three buffs of the same kind lie on the attacker in this order: used up, fresh, fresh. The
// used-up one is ended in passing, the next one pays for the critical hit, and the search stops
// there, so the last keeps its uses.
TEST_F(HurtSettlementTest, GuaranteedCriticalBuffsAndTheCriticalRewards) {
  Field();
  auto spent = Buffs(*attacker).Add(B::GiveMaxCirButByUseNum, 2);
  spent->hadUseCiShu = 2;
  auto fresh = Buffs(*attacker).Add(B::GiveMaxCirButByUseNum, 2);
  auto later = Buffs(*attacker).Add(B::GiveMaxCirButByUseNum, 2);
  attacker->battleRoleVo->nuqiMax = 1000;
  AddPassive(*attacker->battleRoleVo, P::GetNuQiPointWhenBaoJi, {30.9});
  attacker->stateVo->Bd1130Parm = 5;
  attacker->stateVo->Bd1130MaxParm = 8;
  skill = BareSkill(kNormal);
  // Chance 0: the draw fails, the first buff with uses left forces the hit.
  EXPECT_TRUE(SkillTool::GetIFBaoJiInBattle(skill.get(), *attacker, *target, D::NewWuShang, false, *control));
  EXPECT_FALSE(spent->ifWorking);
  EXPECT_EQ(spent->endFrame, 0);
  EXPECT_EQ(fresh->hadUseCiShu, 1);
  EXPECT_EQ(later->hadUseCiShu, 0);
  // The reward of 30.9 is cut to 30.
  EXPECT_EQ(attacker->battleRoleVo->nuqi, 30);
  EXPECT_EQ(attacker->stateVo->nowBd1130Parm, 5);
  EXPECT_TRUE(SkillTool::GetIFBaoJiInBattle(skill.get(), *attacker, *target, D::NewWuShang, false, *control));
  // The parameter grows by 5 with each critical hit and stops at its maximum: 5 + 5 = 10 is held
  // at 8. This second hit takes the last use of `fresh`.
  EXPECT_EQ(attacker->stateVo->nowBd1130Parm, 8);
  // Buff damage never crits.
  EXPECT_FALSE(SkillTool::GetIFBaoJiInBattle(skill.get(), *attacker, *target, D::NewWuShang, true, *control));
}

// The percentages that apply to a kind of skill are added up first and then taken from the 500 in
// one step.
TEST_F(HurtSettlementTest, IgnoredDefenceByJudgeLevel) {
  struct Case {
    const char* name;
    int32_t skillId;
    int32_t school;
    bool pvp;
    std::function<void(HurtSettlementTest&)> setup;
    int64_t defence;
  };
  // Used defence 100 weighs 5 x: 500 less the ignored percent.
  const Case cases[] = {
      {"nothing ignored", kSkill, 0, false, nullptr, 500},
      {"main skill: 1117 of this skill, not in player-versus-player", kMainSkill, 0, false,
       [](HurtSettlementTest& t) {
         // Tied to the very skill that is settling, so its 20 % counts: 500 - 100 = 400. The next
         // passive belongs to another skill object with the same id, and its 50 % is left out.
         AddPassive(*t.attacker->battleRoleVo, P::OnlySkiToEnemy_WuShiFangYu, {20}, t.skill);
         AddPassive(*t.attacker->battleRoleVo, P::OnlySkiToEnemy_WuShiFangYu, {50}, BareSkill(kMainSkill));
       },
       400},
      {"main skill in player-versus-player", kMainSkill, 0, true,
       [](HurtSettlementTest& t) {
         AddPassive(*t.attacker->battleRoleVo, P::OnlySkiToEnemy_WuShiFangYu, {20}, t.skill);
       },
       500},
      {"ultimate: 1015, charge seconds of 1041, buff 51", kUltimate, 0, false,
       [](HurtSettlementTest& t) {
         // The sum is 10, plus 5 for each of the two charged seconds, plus 10 from the buff: 30 %,
         // which leaves 350 of 500.
         AddPassive(*t.attacker->battleRoleVo, P::AddWuShiFangWhenSkilHat, {10});
         AddPassive(*t.attacker->battleRoleVo, P::XuLiShiJian_DaZhaoWuShiFangYu, {5});
         t.skill->tempXuLi = 65;  // two whole seconds
         BattleTest::Buffs(*t.attacker).Add(B::JiNengWuShiHuJiaBuff, 10);
       },
       350},
      {"normal attack: buff 49, 1133 against its buff, the first 1163", kNormal, 0, false,
       [](HurtSettlementTest& t) {
         // 10 from the buff, 20 from passive 1133 and 10 from the first 1163 make 40 %, which
         // leaves 300. The second 1163 with its 40 does not count.
         BattleTest::Buffs(*t.attacker).Add(B::PuGongWuShiHuJiaBuff, 10);
         AddPassive(*t.attacker->battleRoleVo, P::XueZhuaSiLieWuShiFangHu, {77, 20});
         // Passive 1133 asks for buff 77 on the target; this one fulfils the condition.
         BattleTest::Buffs(*t.target).Add(B::ExcCir, 0, 77);
         AddPassive(*t.attacker->battleRoleVo, P::QiangWeiPuGongWuShiFangYu, {10});
         AddPassive(*t.attacker->battleRoleVo, P::QiangWeiPuGongWuShiFangYu, {40});
       },
       300},
      {"an ignore above 100 % gives 0", kSkill, 0, false,
       [](HurtSettlementTest& t) { AddPassive(*t.attacker->battleRoleVo, P::LongWangWuShiFangYu, {150}); }, 0},
      {"holy damage has no defence", kSkill, 2, false, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Field();
    // Set after `Field`, which starts a new battle, and written in each case, so that `false` is
    // explicit as well.
    centre()->ifPVP = c.pvp;
    // The skill must exist before `setup` runs, because some cases tie a passive to it or set its
    // charge time.
    skill = BareSkill(c.skillId);
    if (c.setup) c.setup(*this);
    EXPECT_EQ(SkillTool::GetEndFangYuInBattle(skill.get(), *attacker, *target, c.school, false, 0, *control),
              c.defence);
  }
}

// Runs the settlement with a skill read from the tables instead of a bare one. The coefficient
// comes from the effect row, and the amount must equal the 666 of the hand-made case.
TEST_F(HurtSettlementTest, ASkillRowsEffectFromTheTablesSettlesItsDamage) {
  // The pool is one shared object. The fixture creates its own only if there is none yet, and then
  // keeps it alive.
  if (!StaticDataPool::instance) ownTables = std::make_unique<StaticDataPool>();
  StaticDataPool::instance->staticSkillPool = LoadBattleTable<StaticSkillPool>("Skill.csv");
  StaticDataPool::instance->staticEffectPool = LoadBattleTable<StaticEffectPool>("Effect.csv");
  Field();
  // Skill 10001 names effect 501: physical damage (effect code 1) at coefficient 100.
  const Json replayForm = {{"a", 10001}, {"b", 1}};
  auto normal = std::make_shared<BattleSkillVo>(replayForm);
  ASSERT_EQ(normal->skiEffectVos.size(), 1u);
  const PasSkiEftVo& damage = normal->skiEffectVos[0]->eftsParms.at(0);
  ASSERT_EQ(damage.skiLogType, SkillDefine::SkiEft_PhyDmg);
  SkillTool::HurtSettlement(attacker.get(), target.get(), D::NewWuShang, damage.skiParms->at(0), 0, normal.get(), false,
                            *control);
  EXPECT_EQ(normal->tempNowEftDmg, 666);
  EXPECT_EQ(normal->battleJudgeLv, 1);
  // The two tables are dropped only after the last use of the skill's effect rows, and later tests
  // do not find them loaded.
  StaticDataPool::instance->staticSkillPool.reset();
  StaticDataPool::instance->staticEffectPool.reset();
}

}  // namespace
}  // namespace Veyrun
