/*
 * Checks the four damage brackets of SkillTool, integer percentages that stand at 100 when nothing
 * modifies them and do not drop below 10 in the reductions tested here. Field starts a battle with
 * two fighters of chosen races, the tests then add passives, buffs or attributes, and the short
 * helpers ask for one bracket each. Field must come first, as it replaces the fighters and the
 * skill. Two tests also read the trace, one for the running totals and one for the random draws.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/BattleTestSupport.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/settlement/SkillTool.h"

namespace Veyrun {
namespace {

using namespace Testing;

class DamageBracketsTest : public BattleTest {
 public:
  void SetUp() override {
    BattleTest::SetUp();
    Field(-1, -1);
  }
  // Starts a new battle, so that nothing added for one case reaches the next. The race tests use 0
  // for human, 1 for beast, 2 for undead and 3 for demon; -1 matches none of them.
  void Field(int32_t attackerRace, int32_t targetRace) {
    InitBattle();
    attacker = AddArmed({1, 1, 100, 2, 2}, [&](BattleRoleVo& vo) { vo.zhongzu = attackerRace; });
    target = AddArmed({2, 2, 100, 3, 2}, [&](BattleRoleVo& vo) { vo.zhongzu = targetRace; });
    skill = BareSkill(20001);
  }
  // School 0 is physical, 1 magic and 2 holy. The buff flag marks damage that comes from a buff
  // and not from a direct hit.
  int32_t T(int32_t school, bool buff = false) {
    return SkillTool::PuTongQuJianInBattle(skill.get(), *attacker, *target, school, buff, 0, *control);
  }
  int32_t Z() { return SkillTool::ZhongZuQuJianInBattle(skill.get(), *attacker, *target, 0, false, *control); }
  int32_t S(int32_t school) {
    return SkillTool::ShengXingZheQuJianInBattle(skill.get(), *attacker, *target, school, false);
  }
  int32_t J() { return SkillTool::JieKeQuJianInBattle(skill.get(), *attacker, *target, 0, false); }
  // Counts the traced random draws made under one tag. The spaces around the needle keep a longer
  // tag that begins with the same text from being counted.
  size_t Draws(const char* tag) const {
    size_t n = 0;
    const std::string needle = std::string(" fun:") + tag + " ";
    for (size_t at = control->logData().find(needle); at != std::string::npos;
         at = control->logData().find(needle, at + 1))
      ++n;
    return n;
  }

  std::shared_ptr<ProbeFighter> attacker, target;
  std::shared_ptr<BattleSkillVo> skill;
};

TEST_F(DamageBracketsTest, UnmodifiedBracketsAreExactlyOneHundred) {
  for (int32_t school : {0, 1, 2}) {
    SCOPED_TRACE(school);
    EXPECT_EQ(T(school), 100);
    EXPECT_EQ(S(school), 100);
  }
  EXPECT_EQ(Z(), 100);
  EXPECT_EQ(J(), 100);
}

TEST_F(DamageBracketsTest, TheCommonBracket) {
  struct Case {
    const char* name;
    int32_t school;
    // The set-up receives the test as an argument and looks up the fighters when it runs, since
    // the loop replaces them after this table is built.
    std::function<void(DamageBracketsTest&)> setup;
    int32_t expected;
  };
  auto attr = [](BaseActive& f, int32_t code, double v) { f.battleRoleVo->atbVoList.emplace_back(code, v); };
  const Case cases[] = {
      {"physical result less its defence", 0,
       [&](DamageBracketsTest& t) {
         attr(*t.attacker, A::Phy_Result, 30);
         // The defence is subtracted from the bonus: 100 + 30 - 10 = 120.
         attr(*t.target, A::Phy_Result_Defence, 10);
       },
       120},
      {"magic uses the magic attributes", 1,
       [&](DamageBracketsTest& t) {
         // Must have no effect: the magic school adds only its own 5.
         attr(*t.attacker, A::Phy_Result, 30);
         attr(*t.attacker, A::Magic_Result, 5);
       },
       105},
      {"holy skips the attributes", 2, [&](DamageBracketsTest& t) { attr(*t.attacker, A::Phy_Result, 30); }, 100},
      {"holy still takes the later rules", 2,
       [&](DamageBracketsTest& t) {
         // The passive names a buff id and an amount. The target holds buff 7, so 25 is added even
         // for the holy school.
         AddPassive(*t.attacker->battleRoleVo, P::AnyDmgWhileExcWhenHaveBuffID, {7, 25});
         BattleTest::Buffs(*t.target).Add(B::WuLiJianShang, 40, 7);  // a physical reduction: not for holy
       },
       125},
      {"reductions floor at 10", 0,
       [](DamageBracketsTest& t) { BattleTest::Buffs(*t.target).Add(B::WuLiJianShang, 500); }, 10},
      {"the rounded percent of 100.555", 0,
       [](DamageBracketsTest& t) { BattleTest::Buffs(*t.attacker).Add(B::ExcPhyDmg_Per, 0.555); }, 100},
      {"the human-doubled reduction", 1,
       [](DamageBracketsTest& t) {
         // Being human doubles the reduction of 15 to 30, which leaves 70.
         t.target->battleRoleVo->zhongzu = 0;
         BattleTest::Buffs(*t.target).Add(B::QuanJianShangRenZuFanBeiBuff, 15);
       },
       70},
      {"stacks of a buff id, capped", 0,
       [](DamageBracketsTest& t) {
         AddPassive(*t.attacker->battleRoleVo, P::XueShiDmgUpWhenTagHaveBuffId, {9, 4, 10});
         // Three stacks at 4 each would add 12; the third parameter holds them to 10.
         for (int k = 0; k < 3; ++k) BattleTest::Buffs(*t.target).Add(B::ExcCir, 0, 9);
       },
       110},
      {"low health of the target, capped", 0,
       [](DamageBracketsTest& t) {
         AddPassive(*t.attacker->battleRoleVo, P::JiaoRouQuanZengShang, {0.5, 100});
         t.target->battleRoleVo->hp = 400;
       },
       130},
      {"the ultimate reduction needs the target to be casting an ultimate", 0,
       [](DamageBracketsTest& t) {
         AddPassive(*t.target->battleRoleVo, P::PhyDmgReduceInSkillState, {20});
         // Only the state is set and no ultimate is under way, so the reduction of 20 must not
         // apply.
         t.target->stateVo->state = StateDefine::USESKILL_START;
       },
       100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Field(-1, -1);
    c.setup(*this);
    EXPECT_EQ(T(c.school), c.expected);
  }
}

TEST_F(DamageBracketsTest, AnUltimatesBonusesAreTracedAfterEachGroupCutToAnInteger) {
  Field(1, -1);  // the attacker is the one beast of its camp
  // The test compares the log as text, so this mode has to be on before the bracket is computed.
  control->trace().SetMode(BattleTraceMode::Text);
  BattleRoleVo& a = *attacker->battleRoleVo;
  AddPassive(a, P::UpDmgPer_ByShouRenYouJun, {5});        // × 1 beast: 105
  AddPassive(a, P::AddExcZengShangMeiXuLiYiMiao, {2.5});  // × 3 charged seconds: 112.5
  AddPassive(a, P::InitCDAddExcDmgWhenKillTag, {7});      // armed
  AddPassive(a, P::DaZhaoZengShangHuoZengZhiLiao, {3});   // 122.5
  AddPassive(a, P::ZengShangByDaZhaoCeng, {4});           // × 2 hits: 130.5
  AddPassive(a, P::LongWangLianJiZengShang, {1.5});       // × 3: 135
  // The same passives and marks meet an ultimate and then an ordinary skill, which must gain
  // nothing and trace nothing.
  for (int32_t id : {50001, 20001}) {
    SCOPED_TRACE(id);
    skill = BareSkill(id);
    skill->tempEft_actorCamp = 1;
    // 90 frames count as three charged seconds, worth 2.5 each.
    skill->tempXuLi = 90;
    skill->BoolHds1013 = true;
    skill->nowUnitHadTakeTime = 2;
    skill->longWangLianJi = 3;
    control->trace().Clear();
    const int32_t t = T(2);
    // Only the traced figures are cut; the sum itself keeps its halves. From 112.5 it goes to
    // 122.5, 130.5 and 135, while cutting at each step would end at 134.
    const std::string line = std::to_string(centre()->surplusFrame) +
                             " putData0:100 putData1:105 putData2:112 putData3:122 putData4:130 putData5:135\n";
    if (id == 50001) {
      EXPECT_EQ(t, 135);
      EXPECT_EQ(control->logData(), line);
      EXPECT_FALSE(skill->BoolHds1013) << "the kill bonus is used";
    } else {
      EXPECT_EQ(t, 100);
      EXPECT_EQ(control->logData(), "");
    }
  }
}

TEST_F(DamageBracketsTest, TheReductionPassiveDrawsOnlyForDirectHitsAndArmsTheCounterStrike) {
  control->trace().SetMode(BattleTraceMode::Text);
  // One roll of the reduction passive: its chance, the kind of damage, and the bracket, mark and
  // number of draws expected.
  struct Case {
    const char* name;
    double chance;
    bool buff;
    int32_t expected;
    bool armed;
    size_t draws;
  };
  // Before the start the random gives 0: a chance of 0 succeeds, -1 fails.
  const Case cases[] = {
      {"success arms", 0, false, 80, true, 1},
      {"failure disarms", -1, false, 100, false, 1},
      {"buff damage does not draw and leaves the mark", 0, true, 100, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Field(-1, -1);
    control->trace().Clear();
    AddPassive(*target->battleRoleVo, P::GaiLvJianShangWhenBeHit, {c.chance, 20});
    auto counter = AddPassive(*target->battleRoleVo, P::MakeBdGLJSWhenBeHitExcRebDmg, {1});
    target->stateVo->beiDong1225 = c.buff ? counter : nullptr;
    // A direct hit starts from the opposite of the expected mark, so a mark left untouched would
    // fail the test. For buff damage the mark is set beforehand and has to survive.
    if (!c.armed) target->stateVo->beiDong1225 = counter;
    EXPECT_EQ(T(0, c.buff), c.expected);
    EXPECT_EQ(target->stateVo->beiDong1225 == counter, c.armed);
    EXPECT_EQ(Draws("PuTongQuJianInBattle"), c.draws);
  }
  // Without the passive nothing is drawn.
  Field(-1, -1);
  // Removes the draws of the last case, which would otherwise be counted here.
  control->trace().Clear();
  T(0);
  EXPECT_EQ(Draws("PuTongQuJianInBattle"), 0u);
}

TEST_F(DamageBracketsTest, TheRaceBracket) {
  struct Case {
    const char* name;
    int32_t attackerRace, targetRace;
    int32_t expected;
  };
  // Target buff 27 of 30 and same-camp halos 2002 and 2005 of 10; an enemy's halos count never.
  const Case cases[] = {
      {"undead against a human: 100 + 30, 2002 twice", 2, 0, 150},
      {"beast against a human: 2002 once, no buff 27", 1, 0, 110},
      {"undead against a beast: buff 27 only", 2, 1, 130},
      {"human against a beast", 0, 1, 100},
      {"human against the undead: 2005 twice", 0, 2, 120},
      {"beast against the undead: 2005 once", 1, 2, 110},
      {"demon against the undead: 2005 once", 3, 2, 110},
      {"undead against the undead: buff 27 and 2005 once", 2, 2, 140},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Field(c.attackerRace, c.targetRace);
    // Comes after Field, which begins a new battle, so the halos belong to the battle under test.
    HaloCentre& halos = UseHaloCentre();
    // The halos of this camp 2 owner carry 1000 each, so counting even one would be plain in the
    // result.
    auto enemyOwner = std::make_shared<BattleRoleVo>();
    enemyOwner->now_camp = 2;
    for (int32_t code : {P::UpDmgPerForFirToRenZu, P::XiLeDuiWangLingZengShang}) {
      halos.Add(code, attacker->battleRoleVo, {10});
      // The first race row adds 30 from the buff and 10 twice from halo 2002: 150.
      halos.Add(code, enemyOwner, {1000});
    }
    Buffs(*target).Add(B::MoreDmgFromWangLing, 30);
    EXPECT_EQ(Z(), c.expected);
  }
  // The attacker's race passives, each summed over its passives: 1008 against humans, 1039
  // against the undead, 1046 against all but the undead and not for normal attacks.
  struct Passives {
    const char* name;
    int32_t targetRace, skill;
    int32_t expected;
  };
  const Passives byRace[] = {
      {"a human target: 1008 and 1046", 0, 20001, 100 + 2 * 3 + 5},
      {"a beast target: 1046", 1, 20001, 105},
      {"an undead target: 1039", 2, 20001, 100 + 2 * 7},
      {"a human target of a normal attack: 1008 only", 0, 10001, 106},
      {"an undead target of a normal attack: 1039", 2, 10001, 114},
  };
  for (const Passives& c : byRace) {
    SCOPED_TRACE(c.name);
    Field(1, c.targetRace);
    skill = BareSkill(c.skill);
    // Each of these passives is added twice to show that the amounts are summed: two of 3 give 6
    // and two of 7 give 14.
    for (int k = 0; k < 2; ++k) {
      AddPassive(*attacker->battleRoleVo, P::ExcDmgToRenZuTagert, {3});
      AddPassive(*attacker->battleRoleVo, P::DuiYiWangZuEWaiQuanZengShang, {7});
    }
    AddPassive(*attacker->battleRoleVo, P::MaiGeNiDuiFeiSILingZengShang, {5});
    AddPassive(*target->battleRoleVo, P::ExcDmgToRenZuTagert, {40});  // the target's own count never
    EXPECT_EQ(Z(), c.expected);
  }
  // 1048 reads its one parameter as the race and the amount, on ultimates only.
  Field(0, 2);
  skill = BareSkill(50001);
  // The 2 does both jobs: it matches the race of the undead target and is the amount added, giving
  // 102.
  AddPassive(*attacker->battleRoleVo, P::DaZhaoDuiMouZuZengShang, {0, 2});
  EXPECT_EQ(Z(), 102);
  // Demon attackers meet the target's reduction; floored at 10.
  Field(3, 1);
  // 100 - 95 would leave 5, so the floor decides the result.
  AddPassive(*target->battleRoleVo, P::ShengXingZheEMoJianShang, {95});
  EXPECT_EQ(Z(), 10);
}

TEST_F(DamageBracketsTest, TheShengXingZheBracketCutsEverySchool) {
  Buffs(*target).Add(B::ShengXingWuLiMianShang, 40);
  // The holy school is cut like the others, although the common bracket spares it the physical
  // reduction.
  for (int32_t school : {0, 1, 2}) EXPECT_EQ(S(school), 60) << school;
  // The second buff adds to the first: 40 + 55 = 95 would leave 5, and the floor raises it to 10.
  Buffs(*target).Add(B::ShengXingWuLiMianShang, 55);
  EXPECT_EQ(S(1), 10);
}

TEST_F(DamageBracketsTest, TheJieKeBracketOnlyUnderItsBuff) {
  AddPassive(*target->battleRoleVo, P::GetJKAllDmgPfbPdfWhenHaveJKBF, {30});
  EXPECT_EQ(J(), 100);
  // The buff has the value 0 and only opens the way: the reduction of 30 comes from the passive,
  // which did nothing without it.
  Buffs(*target).Add(B::JieKeXiShangBuff, 0);
  EXPECT_EQ(J(), 70);
  // The two passives sum to 95, which again ends at the floor of 10.
  AddPassive(*target->battleRoleVo, P::GetJKAllDmgPfbPdfWhenHaveJKBF, {65});
  EXPECT_EQ(J(), 10);
}

}  // namespace
}  // namespace Veyrun
