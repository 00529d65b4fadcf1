/*
 * Checks the values a fighter derives during battle: attack, defences, speeds, chances, anger, and
 * what it may do at the moment. Most tests walk a table of cases, start a new battle for each, put
 * attributes on the fighter's record, then add buffs, passives or state to the finished fighter
 * and ask its actorLogAsb for the result. Percentages start from 100 and fixed points are added
 * after them. Some getters also leave something behind, such as a stored attack, a trace line or a
 * spent buff, so the order of the calls matters in those tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "battle/BattleTestSupport.h"
#include "battle/fighter/ActorLogicDataVo.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

using namespace Testing;

class ActorLogicDataVoTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    InitBattle();
  }
  // The index doubles as the column, modulo 5, so fighters with the indexes 1 to 3 used here stand
  // on different cells. The edit may be null when the default record will do.
  std::shared_ptr<ProbeFighter> Fighter(const std::function<void(BattleRoleVo&)>& edit, int32_t index = 1) {
    return AddArmed({1, index, 100, 1, static_cast<float>(index % 5)}, edit);
  }
};

TEST_F(ActorLogicDataVoTest, BattleAttackFollowsItsSteps) {
  // The expected value is fixed points plus the rounded base times the percentage. The team
  // passive shows the percentage alone: with 30 and one undead in camp, the fighter itself, 1000 x
  // 130 % = 1300.
  struct Case {
    const char* name;
    int32_t race;
    double attack;
    std::function<void(ProbeFighter&)> setup;
    int64_t expected;
  };
  const Case cases[] = {
      // 234567.8 rounds to 234568, / 100 = 2345; percentage 100, no points.
      {"attribute only", 0, 2345.678, nullptr, 2345},
      {"undead: points 100 x 1.5, percentage 100 + 2 x 10", 2, 1000,
       [](ProbeFighter& f) {
         BattleTest::Buffs(f).Add(B::SaiRenGongJiBuff, 100);
         BattleTest::Buffs(f).Add(B::BaiYuZhuanYongAtkBfbBuff, 10);
       },
       150 + 1200},
      {"beast: 2 x sum 44 and sum 47", 1, 1000,
       [](ProbeFighter& f) {
         // The beast gets 100 + 2 x 5 + 3 = 113 %, so 1000 becomes 1130.
         BattleTest::Buffs(f).Add(B::NuoNuoZhuanYongAtkBfbBuff, 5);
         BattleTest::Buffs(f).Add(B::GongJiXiaoGuoJinShouRen, 3);
       },
       1130},
      {"human: sum 44 once, sum 47 not at all", 0, 1000,
       [](ProbeFighter& f) {
         // The same two buffs as for the beast, but a human counts the 5 once and ignores the 3:
         // 105 % of 1000 is 1050.
         BattleTest::Buffs(f).Add(B::NuoNuoZhuanYongAtkBfbBuff, 5);
         BattleTest::Buffs(f).Add(B::GongJiXiaoGuoJinShouRen, 3);
       },
       1050},
      {"team passive at 100 adds nothing", 2, 1000,
       [](ProbeFighter& f) { AddPassive(*f.battleRoleVo, P::UpAtk_BySiLingFirNum, {100}); }, 1000},
      {"team passive below 100 counts the undead in camp, itself included", 2, 1000,
       [](ProbeFighter& f) { AddPassive(*f.battleRoleVo, P::UpAtk_BySiLingFirNum, {30}); }, 1300},
      {"1066 after 7 deaths is capped at p1", 0, 1000,
       [this](ProbeFighter& f) {
         // Parameter 0 is the percentage per death and parameter 1 the cap: 7 x 2 = 14 is cut to
         // 10, giving 1100. With 3 deaths the 6 stays below the cap, giving 1060.
         AddPassive(*f.battleRoleVo, P::JiaoRouShengGongJi, {2, 10});
         centre()->allDeadActorNum = 7;
       },
       1100},
      {"1066 after 3 deaths", 0, 1000,
       [this](ProbeFighter& f) {
         AddPassive(*f.battleRoleVo, P::JiaoRouShengGongJi, {2, 10});
         centre()->allDeadActorNum = 3;
       },
       1060},
      {"lost hit points raise the percentage", 0, 1000,
       [](ProbeFighter& f) {
         // 600 of 1000 hit points are left, so 40 % are lost; times 0.5 that adds 20 to the
         // percentage.
         AddPassive(*f.battleRoleVo, P::UpAttackPerByLoseHpPer, {0.5});
         f.battleRoleVo->hp = 600;
       },
       1200},
      {"an attack that is not a number meets the defined conversion: 0", 0, std::nan(""), nullptr, 0},
      // round(inf) saturates to the long limit; / 100 and the percent chain stay in range.
      {"an infinite attack saturates", 0, HUGE_VAL, nullptr, 92233720368547758},
      {"a negative total is 0", 0, 1000,
       [](ProbeFighter& f) { BattleTest::Buffs(f).Add(B::BuffEWaiGuDingGongJi, -5000); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new battle per case keeps buffs, passives and the count of the dead from reaching the next
    // one.
    InitBattle();
    auto f = Fighter([&](BattleRoleVo& vo) {
      vo.zhongzu = c.race;
      vo.atbVoList.emplace_back(A::Core_Attack, c.attack);
    });
    // Runs on the finished fighter, after its attributes are in place. Cases that need nothing
    // more leave it null, and calling an empty std::function would throw.
    if (c.setup) c.setup(*f);
    EXPECT_EQ(f->actorLogAsb->GetShowAtk(), c.expected);
    // The getter also stores its result in the state, so this check has to follow the call above.
    EXPECT_EQ(f->stateVo->tempTheShowAtk, c.expected);
  }
}

TEST_F(ActorLogicDataVoTest, AttackHalosCountForTheirCampOnly) {
  HaloCentre& halos = UseHaloCentre();
  auto f = Fighter([](BattleRoleVo& vo) {
    vo.zhongzu = 0;
    vo.atbVoList.emplace_back(A::Core_Attack, 1000);
  });
  // A halo needs no fighter on the field, just a record whose now_camp says which side it serves.
  // This one is in camp 2, so its 50 must not reach the fighter in camp 1.
  auto enemy = std::make_shared<BattleRoleVo>();
  enemy->now_camp = 2;
  halos.Add(P::TiShengGongJiRenZuFanBei, f->battleRoleVo, {10});  // doubled for a human
  halos.Add(P::TiShengGongJiRenZuFanBei, enemy, {50});
  halos.Add(P::UpAtkPerByZhongZu, f->battleRoleVo, {40});  // undead only
  auto owner = std::make_shared<BattleRoleVo>();
  owner->now_camp = 1;
  owner->atbVoList.emplace_back(A::Core_Attack, 300);
  halos.Add(P::TiShengGongJiDianShuRenZuFanBei, owner, {10});  // 10 % of 2 x 300
  // The 10 doubled for a human makes 120 % of 1000 = 1200, and 10 % of twice the owner's 300 adds
  // 60 points. The enemy's 50 and the 40 for the undead add nothing.
  EXPECT_EQ(f->actorLogAsb->GetShowAtk(), 60 + 1200);
}

TEST_F(ActorLogicDataVoTest, TheAttackTraceLineHasItsParts) {
  // Text mode is set before the battle is started, so the trace is on when the fighter is made.
  control->trace().SetMode(BattleTraceMode::Text);
  InitBattle();
  auto f = Fighter([](BattleRoleVo& vo) { vo.atbVoList.emplace_back(A::Core_Attack, 2345.678); });
  // The results are dropped on purpose: each getter writes its own part of the trace, and the
  // expected text follows the order of these four calls.
  f->actorLogAsb->GetShowAtk();
  f->actorLogAsb->GetUsePhyDef();
  f->actorLogAsb->GetUseMagDef();
  f->actorLogAsb->GetNolAtkSpeed();
  EXPECT_EQ(control->logData(),
            "1800 endA:2345 tA:2345 tB:100 tP:0\n"
            "PhyDef:1800 endD:0 tD:0 tB:100 tP:0\n"
            "MagDef:1800 endM:0 tD:0 tB:100 tP:0\n"
            " putAtkSpeed:100\n");
}

TEST_F(ActorLogicDataVoTest, DefencesRoundTheirBaseToATenth) {
  // Both defences are asked in each case, so a rule for one kind also shows that it leaves the
  // other alone. Race 1 is the neutral choice where no fixed points are involved, since a human
  // doubles those.
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, double>> attributes;
    std::vector<std::pair<int32_t, double>> buffs;
    int32_t race;
    int64_t phy;
    int64_t mag;
  };
  // In the second case 150 % of 333 is 499.5 and the fraction is cut off. With 85 and 89 together
  // the base is halved to 50 and the 5 points come on top, giving 55. Without 85 the -50 has no
  // effect. A percentage of 100 - 300 would give -200, which ends as 0.
  const Case cases[] = {
      // round(3333.5) = 3334 is even, / 10 = 333.
      {"333.35 rounds to 333", {{A::Phy_Defence, 333.35}, {A::Magic_Defence, 333.35}}, {}, 1, 333, 333},
      {"150 % of 333", {{A::Phy_Defence, 333.35}, {A::Phy_Defence_Percent, 50}}, {}, 1, 499, 0},
      {"human: fixed points doubled", {{A::Phy_Defence, 100}}, {{B::TianShiGuDingPhyDefBuff, 10}}, 0, 120, 0},
      {"beast: sum 45 doubled for physical only",
       {{A::Phy_Defence, 100}, {A::Magic_Defence, 100}},
       {{B::NuoNuoZhuanYongPhyDefBuff, 10}},
       1,
       120,
       100},
      {"85 adds points and opens 89",
       {{A::Phy_Defence, 100}, {A::Magic_Defence, 100}},
       {{B::BuffShuangFangDefPoint, 5}, {B::BuffGuanLian85JianFang, -50}},
       1,
       55,
       55},
      {"89 without 85 is nothing", {{A::Phy_Defence, 100}}, {{B::BuffGuanLian85JianFang, -50}}, 1, 100, 0},
      {"negative gives 0", {{A::Phy_Defence, 100}}, {{B::PhyDef_Percent, -300}}, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InitBattle();
    auto f = Fighter([&](BattleRoleVo& vo) {
      vo.zhongzu = c.race;
      for (auto [code, value] : c.attributes) vo.atbVoList.emplace_back(code, value);
    });
    for (auto [type, parm] : c.buffs) Buffs(*f).Add(type, parm);
    EXPECT_EQ(f->actorLogAsb->GetUsePhyDef(), c.phy);
    EXPECT_EQ(f->actorLogAsb->GetUseMagDef(), c.mag);
  }
}

TEST_F(ActorLogicDataVoTest, SpeedsAngerAndChances) {
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, double>> attributes;
    std::vector<std::pair<int32_t, double>> buffs;
    // Picks the getter under test, so one table serves four values that are built alike.
    std::function<int32_t(ActorLogicDataVo&)> value;
    int32_t expected;
  };
  auto speed = [](ActorLogicDataVo& v) { return v.GetNolAtkSpeed(); };
  auto cd = [](ActorLogicDataVo& v) { return v.GetSkillCdSpeed(); };
  auto rage = [](ActorLogicDataVo& v) { return v.GetFengNuGaiLv(); };
  auto crit = [](ActorLogicDataVo& v) { return v.GetBaoJiLv(); };
  // The sums start from 100 for both speeds and from 0 for both chances, and fractions are cut
  // off: 100 - 87.5 gives 12, and 12.345 + 3 gives 15. The speeds have a floor of 10, the chances
  // one of 0.
  const Case cases[] = {
      {"speed 5 is floored at 10", {{A::AtkSpeed_Up, -95}}, {}, speed, 10},
      {"speed 12.5 is 12", {{A::AtkSpeed_Up, -87.5}}, {}, speed, 12},
      {"speed buffs add", {}, {{B::GongSuGaiBian, 20}, {B::GongSuGaiBianTwoTimes, 5}}, speed, 125},
      {"cooldown percentage floored", {{A::Skill_CD_Down_Percent, -95}}, {}, cd, 10},
      {"cooldown percentage", {{A::Skill_CD_Down_Percent, 30}}, {}, cd, 130},
      {"rage chance of -0.5 is 0", {}, {{B::ChangeFengNuGaiLv, -0.5}}, rage, 0},
      {"rage chance far below is 0", {}, {{B::ChangeFengNuGaiLv, -30}}, rage, 0},
      {"rage chance", {}, {{B::ChangeFengNuGaiLv, 7.5}}, rage, 7},
      {"critical chance", {{A::Cri, 12.345}}, {{B::ExcCir, 3}}, crit, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InitBattle();
    auto f = Fighter([&](BattleRoleVo& vo) {
      for (auto [code, value] : c.attributes) vo.atbVoList.emplace_back(code, value);
    });
    for (auto [type, parm] : c.buffs) Buffs(*f).Add(type, parm);
    EXPECT_EQ(c.value(*f->actorLogAsb), c.expected);
  }
}

TEST_F(ActorLogicDataVoTest, NormalAttackAngerIsPercentTimesBase) {
  auto f = Fighter([](BattleRoleVo& vo) {
    vo.huiNuPuGong = 10;
    vo.huiNuBeHat = 7;
    vo.atbVoList.emplace_back(A::Atk_NuQi, 0);
    vo.atbVoList.emplace_back(A::Atk_NuQi_Percent, 50);
  });
  // The 50 % raises the anger for attacking, 10 x 150 % = 15. The anger for being hit stays at its
  // 7.
  EXPECT_EQ(f->actorLogAsb->GetAtk_NuQi(), 15);
  EXPECT_EQ(f->actorLogAsb->GetBeAtk_NuQi(), 7);
}

TEST_F(ActorLogicDataVoTest, TheOneTimeDebuffProtectionIsSpentOnlyWhenItProtects) {
  auto f = Fighter(nullptr);
  // The handle to the buff is kept so that its state can be read after the getter has used it.
  auto once = Buffs(*f).Add(B::MianYiYiCiDebuff, 0);
  f->stateVo->SetYinShenState(true);
  EXPECT_TRUE(f->actorLogAsb->GetIfMianYiDeBuff());
  EXPECT_TRUE(once->ifWorking);  // invisible: immune without spending it
  f->stateVo->SetYinShenState(false);
  // Now nothing else protects, so asking spends the buff. The getter changes state and must not be
  // called just to look: the same question below is answered with false.
  EXPECT_TRUE(f->actorLogAsb->GetIfMianYiDeBuff());
  EXPECT_FALSE(once->ifWorking);
  // Spending the buff also sets its end to frame 0, which is already past.
  EXPECT_EQ(once->endFrame, 0);
  EXPECT_FALSE(f->actorLogAsb->GetIfMianYiDeBuff());
  // This protection is not used up by asking; it is a second, separate way to be immune.
  Buffs(*f).Add(B::MianYiDebuffOnlyByTime, 0);
  EXPECT_TRUE(f->actorLogAsb->GetIfMianYiDeBuff());
}

TEST_F(ActorLogicDataVoTest, CapabilitiesByRuleStateAndBuff) {
  struct Case {
    const char* name;
    int32_t state;
    std::vector<int32_t> buffs;
    bool channelPassive;
    bool boss;
    // The last flag says whether a control buff may still be added, not whether the fighter is
    // under one. A stunned fighter therefore has true here, while one that is immune to control,
    // or a boss, has false.
    bool move, ultimate, normal, control;
  };
  const Case cases[] = {
      {"idle", 0, {}, false, false, true, true, true, true},
      {"dying", 8, {}, false, false, false, false, false, false},
      {"reviving", 7, {}, false, false, false, false, false, false},
      {"stunned", 0, {B::XuanYun}, false, false, false, false, false, true},
      {"stunned but immune to control", 0, {B::XuanYun, B::MianYiKongZhi}, false, false, true, true, true, false},
      {"silenced", 0, {B::ChenMo}, false, false, true, false, true, true},
      {"taunted", 0, {B::ChaoFeng}, false, false, true, false, true, true},
      {"charmed", 0, {B::BaiYuMeiHuo}, false, false, true, false, true, true},
      {"entangled", 0, {B::BuffChanRaoXianZhi}, false, false, false, true, false, true},
      {"rooted only", 0, {B::SpeOnlyCanNotMove}, false, false, false, true, true, true},
      {"plague hands", 0, {B::WenYiLingZhuChuShou, B::MianYiKongZhi}, false, false, false, false, true, false},
      {"no-attack buff beats immunity",
       0,
       {B::AGUAZhuanYongNoAtkBuff, B::MianYiKongZhi},
       false,
       false,
       false,
       false,
       false,
       false},
      {"channelling with 1038 under a stun", 3, {B::XuanYun}, true, false, false, true, false, false},
      {"channelling without 1038", 3, {B::XuanYun}, false, false, false, false, false, true},
      {"boss", 0, {}, false, true, true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InitBattle();
    auto f = Fighter([&](BattleRoleVo& vo) {
      vo.ifBoss = c.boss;
      if (c.channelPassive) AddPassive(vo, P::KangDaDuan_JiNengYinDaoZhong, {});
    });
    // The state is written directly, after the fighter is made, so the rules are tested without
    // playing a battle up to that state.
    f->stateVo->state = c.state;
    // The parameter is 0 because these rules ask whether a buff of the type is present, not how
    // strong it is.
    for (int32_t type : c.buffs) Buffs(*f).Add(type, 0);
    const ActorLogicDataVo& v = *f->actorLogAsb;
    EXPECT_EQ(v.GetIfCouldMove(), c.move);
    EXPECT_EQ(v.GetIFCouldDaZhao(), c.ultimate);
    EXPECT_EQ(v.GetIfCouldPuGong(), c.normal);
    EXPECT_EQ(v.GetIfCouldBeAddKongZhiBuff(), c.control);
  }
  // Held by a grab: out of play, but control buffs look at the state only.
  InitBattle();
  auto held = Fighter(nullptr);
  held->stateVo->ifBeiZhuaBu = true;
  EXPECT_FALSE(held->actorLogAsb->GetIfCouldMove());
  EXPECT_FALSE(held->actorLogAsb->GetIfCouldPuGong());
  EXPECT_TRUE(held->actorLogAsb->GetIfCouldBeAddKongZhiBuff());
  // Without hit points there is no ultimate.
  held->stateVo->ifBeiZhuaBu = false;
  held->battleRoleVo->hp = 0;
  EXPECT_FALSE(held->actorLogAsb->GetIFCouldDaZhao());
}

TEST_F(ActorLogicDataVoTest, HumanLossesRaiseTheAttackOfPassive1227) {
  auto f = Fighter([](BattleRoleVo& vo) {
    vo.zhongzu = 0;
    AddPassive(vo, P::OenWhileUpAtkWhenManFirLoseTrueHp, {10, 2, 100});
  });
  auto other = Fighter([](BattleRoleVo& vo) { vo.zhongzu = 0; }, 2);
  auto beast = Fighter([](BattleRoleVo& vo) { vo.zhongzu = 1; }, 3);
  // Full steps of 10 % are counted for each human separately and then added: 2 + 3 = 5 steps of 2
  // each make 10. Adding the losses first would give 64 % and 6 steps. The beast's 90 % is left
  // out.
  f->battleRoleVo->allloseHp = 250;      // 25 % -> 2
  other->battleRoleVo->allloseHp = 390;  // 39 % -> 3
  beast->battleRoleVo->allloseHp = 900;  // not human
  EXPECT_EQ(f->actorLogAsb->GetBeiDong1227Take(), 2.0 * 5);
  other->battleRoleVo->allloseHp = 100000;  // 10000 % -> 1000: capped at p2
  EXPECT_EQ(f->actorLogAsb->GetBeiDong1227Take(), 100);
  // Not exactly three parameters, or a puppet summon: nothing.
  f->battleRoleVo->beiDongEfts.clear();
  AddPassive(*f->battleRoleVo, P::OenWhileUpAtkWhenManFirLoseTrueHp, {10, 2});
  EXPECT_EQ(f->actorLogAsb->GetBeiDong1227Take(), 0);
}

TEST_F(ActorLogicDataVoTest, AParameterTheRowLacksReadsZeroAndIsLoggedOncePerRowAndCode) {
  Engine::LogRecorder log;
  auto f = Fighter([](BattleRoleVo& vo) {
    vo.atbVoList.emplace_back(A::Core_Attack, 1000);
    // The missing cap reads as 0, so the 7 x 2 = 14 % is cut to nothing and the attack stays at
    // 1000.
    AddPassive(vo, P::JiaoRouShengGongJi, {2});  // no cap: it reads 0
  });
  centre()->allDeadActorNum = 7;
  EXPECT_EQ(f->actorLogAsb->GetShowAtk(), 1000);
  // Asked a second time on purpose: the parameter is missing again, but the log must hold a single
  // line for it.
  EXPECT_EQ(f->actorLogAsb->GetShowAtk(), 1000);
  EXPECT_EQ(log.Count("has no parameter 1"), 1u);
}

}  // namespace
}  // namespace Veyrun
