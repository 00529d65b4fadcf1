// The passives at the end of an execution, by the skill's level: what each calls, in order, with
// which arguments, and the draws they make.

#include <gtest/gtest.h>

#include <deque>
#include <sstream>

#include "base/HotFix.h"
#include "battle/SkillTestSupport.h"
#include "battle/fighter/ActorLogicDataVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/settlement/SkillTool.h"
#include "battle/space/BatTool.h"

namespace Veyrun {
namespace {

using namespace Testing;

// A caster (index 1) and two enemies (indexes 2 and 3); the settlements, buffs, rage changes
// and draws are recorded as text instead of run.
class EndPassivesTest : public SkillTest {
 public:
  void SetUp() override {
    SkillTest::SetUp();
    caster = Fighter({1, 1, 100, 1, 2});
    enemyA = Fighter({2, 2, 100, 3, 1});
    enemyB = Fighter({2, 3, 100, 3, 3});
    VEYRUN_HOTFIX_FILL(&SkillTool::TongYongAddBuff,
                       [this](BaseActive* a, BaseActive* b, double id, double time, double chance, double xiShu,
                              int32_t, BattleSkillVo*, BattleControl&) {
                         // Reads as id, time, chance, coefficient, giver>receiver: "buff 402 30
                         // 100 1 2>2" is enemy A giving itself buff 402 for 30 frames.
                         Say("buff ", id, ' ', time, ' ', chance, ' ', xiShu, ' ', Who(a), '>', Who(b));
                       });
    VEYRUN_HOTFIX_FILL(&SkillTool::HurtSettlement, [this](BaseActive* a, BaseActive* t, int32_t kind, double xiShu,
                                                          int64_t extra, BattleSkillVo*, bool, BattleControl&) {
      Say("hurt ", kind, ' ', xiShu, ' ', extra, ' ', Who(a), '>', Who(t));
    });
    VEYRUN_HOTFIX_FILL(&SkillTool::TreatSettlement, [this](BaseActive* a, BaseActive* t, int32_t kind, double xiShu,
                                                           int64_t amount, BattleSkillVo*, BattleControl&) {
      Say("heal ", kind, ' ', xiShu, ' ', amount, ' ', Who(a), '>', Who(t));
    });
    VEYRUN_HOTFIX_FILL(&BaseActive::BaoNuAngerPointChange,
                       [this](BaseActive* a, int32_t n) { Say("rage ", n, ' ', Who(a)); });
    VEYRUN_HOTFIX_FILL(&BattleCenter::GetBattleRandom, [this](BattleCenter*, std::string_view tag, int32_t id) {
      // The draw is recorded before its value is taken, so it also shows up when nothing is
      // queued. Queued values are used once each, front first, and an empty queue answers 0.
      Say("draw ", tag, ' ', id);
      const double r = rolls.empty() ? 0 : rolls.front();
      if (!rolls.empty()) rolls.pop_front();
      return r;
    });
  }
  // The slots belong to the functions and not to this fixture, and the hooks capture this. Left
  // filled, they would call into a destroyed test object.
  void TearDown() override {
    VEYRUN_HOTFIX_FILL(&SkillTool::TongYongAddBuff, nullptr);
    VEYRUN_HOTFIX_FILL(&SkillTool::HurtSettlement, nullptr);
    VEYRUN_HOTFIX_FILL(&SkillTool::TreatSettlement, nullptr);
    VEYRUN_HOTFIX_FILL(&BaseActive::BaoNuAngerPointChange, nullptr);
    VEYRUN_HOTFIX_FILL(&BattleCenter::GetBattleRandom, nullptr);
    SkillTest::TearDown();
  }
  template <class... Pieces>
  void Say(const Pieces&... pieces) {
    // Default stream formatting drops a zero fraction, so 100.0 is written as 100 while 1.5 stays
    // 1.5. The expected strings rely on this.
    std::ostringstream line;
    (line << ... << pieces);
    calls.push_back(line.str());
  }
  // A null fighter reads as 0, an index that no fighter here uses.
  static int32_t Who(BaseActive* a) { return a ? a->battleRoleVo->index : 0; }
  // An execution of skill `id` (judge level id / 10000) that has hit `hit`, locked on `key`.
  std::shared_ptr<ProbeExecution> Ended(int32_t id, std::vector<BaseActive*> hit, BaseActive* key = nullptr) {
    auto unit = std::make_shared<ProbeExecution>();
    unit->ownActive = caster.get();
    unit->battleControl = control;
    // The skill is kept while the id stays the same, because streak counters and damage totals
    // live on it and must carry over from one execution to the next. Another id replaces it.
    unit->skillVo =
        skill && skill->staticSkillVo->id == id ? skill : (skill = std::make_shared<BattleSkillVo>(SkillRow(id)));
    unit->targetData = std::make_shared<SkiLockTargetData>();
    // The lock data exists even when key is null, so "no key actor" means a null field and not
    // missing lock data.
    unit->targetData->keyActor = key;
    unit->keYiChuFaBeiDong = true;
    unit->remberTargets = std::move(hit);
    return unit;
  }
  BattleRoleVo& role(const std::shared_ptr<ProbeFighter>& f) { return *f->battleRoleVo; }
  // Sets the hit points and nothing else: no death handling runs, and the fighter keeps its buffs,
  // passives and links.
  static void Kill(BaseActive& a) { a.battleRoleVo->hp = 0; }

  std::shared_ptr<ProbeFighter> caster, enemyA, enemyB;
  std::shared_ptr<BattleSkillVo> skill;
  std::vector<std::string> calls;
  std::deque<double> rolls;
};

TEST_F(EndPassivesTest, AnExecutionThatMayNotTriggerPassivesRunsNone) {
  AddPassive(role(caster), P::AddBuffToOwnWhenPuGongEnd, {401, 30, 100, 1});
  AddPassive(role(enemyA), P::WhenBeiPuGongGiveBuffToOwn, {402, 30, 100, 1});
  auto unit = Ended(10001, {enemyA.get()});
  unit->keYiChuFaBeiDong = false;
  unit->OnDestroy();
  EXPECT_TRUE(calls.empty());
  unit = Ended(10001, {enemyA.get()});
  unit->OnDestroy();
  // The same passives do run once the flag is left on, so the empty list above is the flag's
  // doing. The caster's own buff comes before the target's.
  EXPECT_EQ(calls, (std::vector<std::string>{"buff 401 30 100 1 1>1", "buff 402 30 100 1 2>2"}));
}

TEST_F(EndPassivesTest, ADeadFirstTargetSkipsTheFirstTargetStepsButNotThoseOfTheOthers) {
  auto source = std::make_shared<BattleSkillVo>(SkillRow(20001));
  AddPassive(role(caster), P::YuRenShenQiPuGongExcEft, {100}, source);
  AddPassive(role(caster), P::XueShiPuGongWithPFbHpPhyDmg, {10, 100});
  AddPassive(role(enemyB), P::WhenBeiPuGongGiveBuffToOwn, {402, 30, 100, 1});
  // Enemy A comes first in the hit list. With it dead, the steps meant for the first target are
  // dropped and not passed on to enemy B, although B is alive.
  Kill(*enemyA);
  Ended(10001, {enemyA.get(), enemyB.get()})->OnDestroy();
  EXPECT_EQ(calls, (std::vector<std::string>{"buff 402 30 100 1 3>3"}));

  // Alive, the same first target draws for the extra execution and takes the capped damage.
  calls.clear();
  role(enemyA).hp = 100;
  rolls = {99.5};
  Ended(10001, {enemyA.get(), enemyB.get()})->OnDestroy();
  // The checks below index into calls, so a short list must stop the test here.
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls[0], "draw ZhiXingJiNengJieShuShiBeiDong 1");
  // Only the head of the line is compared; the rest holds a damage figure that this test leaves
  // open.
  EXPECT_EQ(calls[1].substr(0, 7), "hurt 3 ");
  EXPECT_EQ(calls.back(), "buff 402 30 100 1 3>3");
}

TEST_F(EndPassivesTest, ATargetHitTwiceGetsItsBuffAndTheCastersDamageTwice) {
  AddPassive(role(enemyA), P::WhenBeiPuGongGiveBuffToOwn, {402, 30, 100, 1});
  AddPassive(role(caster), P::BePuGongZheHaveBuffIDFormAtkWhileMakeInitHpDmg, {77, 30});
  AddPassive(role(caster), P::PuGongWhileWithTakeInitHpDmg, {40, 1.5});
  // The bleed passive looks for buff 77 on the target, so the buff has to be there before the
  // execution ends.
  Buffs(*enemyA).Add(1, 0, 77, caster.get());
  const int64_t atk = caster->actorLogAsb->GetShowAtk();
  // 1111: capped at liuXueBuffUpperLimitParm (20) × attack / 100; 1211: nearest(1.5 × attack) / 100.
  const std::string bleed = "hurt 5 30 " + std::to_string(20 * atk / 100) + " 1>2";
  // Rounding comes first and the integer division second. With an attack of 1001, 1501.5 rounds to
  // 1502 and the division leaves 15.
  const std::string initHp =
      "hurt 5 40 " + std::to_string(static_cast<int64_t>(std::nearbyint(1.5 * static_cast<double>(atk))) / 100) +
      " 1>2";
  // The same pointer stands twice in the hit list. Each entry is worked through completely, the
  // target's buff and then both damages, before the next one, so the calls are not grouped by
  // passive.
  Ended(10001, {enemyA.get(), enemyA.get()})->OnDestroy();
  EXPECT_EQ(calls,
            (std::vector<std::string>{"buff 402 30 100 1 2>2", bleed, initHp, "buff 402 30 100 1 2>2", bleed, initHp}));
}

TEST_F(EndPassivesTest, TheCounterBuffDrawsOnlyAfterItsCooldownAndRemembersItsFrame) {
  // A cooldown of 10 frames, buff 403 for 20 frames at coefficient 2, a chance of 40.
  auto counter = AddPassive(role(enemyA), P::WhenBeiPuGongXianZhiGiveBuffToAtk, {10, 403, 20, 40, 2});
  centre()->nowFrame = 100;
  // A draw equal to the chance of 40 still succeeds; the 40.5 used further down is the nearest
  // case that fails.
  rolls = {40};
  Ended(10001, {enemyA.get()})->OnDestroy();
  EXPECT_EQ(calls, (std::vector<std::string>{"draw ZhiXingJiNengJieShuShiBeiDong 2", "buff 403 20 100 2 2>1"}));
  EXPECT_EQ(counter->oldTakeEftTime, 100);
  // 100 + 10 is not below 110: no draw; at 111 it draws, and a draw above the chance gives nothing.
  calls.clear();
  centre()->nowFrame = 110;
  Ended(10001, {enemyA.get()})->OnDestroy();
  EXPECT_TRUE(calls.empty());
  centre()->nowFrame = 111;
  rolls = {40.5};
  Ended(10001, {enemyA.get()})->OnDestroy();
  EXPECT_EQ(calls, (std::vector<std::string>{"draw ZhiXingJiNengJieShuShiBeiDong 2"}));
  // The stored frame is still 100, so a failed draw does not start the cooldown again and a later
  // attack may draw at once.
  EXPECT_EQ(counter->oldTakeEftTime, 100);
}

TEST_F(EndPassivesTest, ASummonsMarksStrikeForItsSummonerEveryNthAttackAndItsBuffGoesToTheSummoner) {
  auto summoner = Fighter({1, 4, 100, 0, 2});
  caster->stateVo->ifZhaoHuanWu = true;
  caster->stateVo->isWhoZhaoHuanWuActor = summoner.get();
  AddPassive(role(caster), P::QiangWeiDuoCengBiaoJiShangHai, {2.5, 60});
  AddPassive(role(caster), P::EndNormalAtkAddBuffToZhaoHuanZhe, {404, 30, 100, 1});
  // nearest(2.5) is 2: every second attack on the same target, the count back to 0.
  const std::vector<std::string> strike{"buff 404 30 100 1 1>4", "hurt 7 60 0 4>2"};
  const std::vector<std::string> mark{"buff 404 30 100 1 1>4"};
  for (const auto* expected : {&mark, &strike, &mark, &strike}) {
    calls.clear();
    Ended(10001, {enemyA.get()})->OnDestroy();
    EXPECT_EQ(calls, *expected);
  }
  EXPECT_EQ(enemyA->stateVo->qiangWeiBiaoJi1164, 0);
  // A dead summoner gets no buff; a caster that is no summon and owns none leaves no mark.
  Kill(*summoner);
  calls.clear();
  Ended(10001, {enemyA.get()})->OnDestroy();
  EXPECT_TRUE(calls.empty());
  caster->stateVo->ifZhaoHuanWu = false;
  Ended(10001, {enemyA.get()})->OnDestroy();
  // The 1 was left by the attack made while the summoner was dead, which still counted. The attack
  // after it, with the summon flag off, added nothing.
  EXPECT_EQ(enemyA->stateVo->qiangWeiBiaoJi1164, 1);
}

TEST_F(EndPassivesTest, AChargeByTheLockedTargetsStateNeedsItInAction) {
  AddPassive(role(caster), P::LuoJieLianXuKaiDa, {2});
  struct Step {
    BaseActive* key;
    int32_t charges;
    int32_t streak;
  };
  // With a limit of 2, the first end gives a charge and a null key ends the streak. The next two
  // ends give charges 2 and 3, and the fifth finds the limit reached: no charge, and the streak
  // returns to 0.
  for (const Step& s : {Step{enemyA.get(), 1, 1}, Step{nullptr, 1, 0}, Step{enemyA.get(), 2, 1},
                        Step{enemyA.get(), 3, 2}, Step{enemyA.get(), 3, 0}}) {
    Ended(50001, {}, s.key)->OnDestroy();
    // The charges belong to the caster and only ever grow here, while the streak is kept on the
    // skill that Ended reuses.
    EXPECT_EQ(caster->stateVo->mianFeiKaiDaTime, s.charges);
    EXPECT_EQ(skill->luoJieLianXuCiShu, s.streak);
  }
  // The streak is at 0, so a charge would be due again; only the target's state holds it back.
  enemyA->stateVo->state = StateDefine::REVIVE;
  Ended(50001, {}, enemyA.get())->OnDestroy();
  EXPECT_EQ(caster->stateVo->mianFeiKaiDaTime, 3);
}

TEST_F(EndPassivesTest, FreeUltimateChargesComeAtMostTwiceInARowAndAFailedDrawEndsTheStreak) {
  AddPassive(role(caster), P::BuLuSiLianXuKaiDa, {50, 2});
  struct Step {
    double roll;  // -1: no draw expected
    int32_t charges;
    int32_t streak;
  };
  // The chance is 50 and the limit 2. After two wins the third end makes no draw and just resets
  // the streak, so the fourth starts again at 1. The 90 then fails, which keeps the charges at 3
  // and clears the streak.
  const Step steps[] = {{10, 1, 1}, {10, 2, 2}, {-1, 2, 0}, {10, 3, 1}, {90, 3, 0}, {49.9, 4, 1}};
  for (const Step& s : steps) {
    // Packs both expectations into one number: 31 is the step with three charges and a streak of
    // 1.
    SCOPED_TRACE(s.charges * 10 + s.streak);
    calls.clear();
    if (s.roll >= 0) rolls = {s.roll};
    Ended(50001, {})->OnDestroy();
    // An unexpected draw would still be answered, with 0 from the empty queue, so the number of
    // calls is what exposes it.
    EXPECT_EQ(calls.size(), s.roll >= 0 ? 1u : 0u);
    if (s.roll >= 0) {
      EXPECT_EQ(calls[0], "draw ZhiXingJiNengJieShuShiBeiDong 0");
    }
    EXPECT_EQ(caster->stateVo->mianFeiKaiDaTime, s.charges);
    EXPECT_EQ(skill->buLuSiLianXuCiShu, s.streak);
  }
}

TEST_F(EndPassivesTest, TheUltimatesLifeStealHealsAPercentOfItsDamageCutTo32Bits) {
  struct Case {
    double percent;
    int64_t damage;
    int64_t heal;
  };
  // 100 × 30,000,000 passes the 32-bit range: it saturates before the division.
  for (const Case& c :
       {Case{10, 12345, 1234}, Case{100, 30'000'000, 21'474'836}, Case{-100, 30'000'000, -21'474'836}}) {
    SCOPED_TRACE(c.damage);
    calls.clear();
    // The caster lives through the whole loop, so passives from the previous case would heal
    // again.
    role(caster).beiDongEfts.clear();
    AddPassive(role(caster), P::jiNengJieShuShiXiXue, {50001, c.percent});
    // The first parameter names the skill the passive belongs to. This one is for 50002 and must
    // stay silent, hence a single heal line.
    AddPassive(role(caster), P::jiNengJieShuShiXiXue, {50002, c.percent});
    auto unit = Ended(50001, {});
    // Set after Ended, which creates the skill on the first round. The unit holds the same object,
    // so it sees the damage.
    skill->allDmgInThisUnit = c.damage;
    unit->OnDestroy();
    EXPECT_EQ(calls, (std::vector<std::string>{"heal 2 0 " + std::to_string(c.heal) + " 1>1"}));
  }
}

TEST_F(EndPassivesTest, RageWithoutALivingKeyActorOnlyLosesItsHundredPoints) {
  // The settlement reads the passive from this cached pointer, so it is set by hand along with the
  // points.
  caster->stateVo->beiDong1190 = AddPassive(role(caster), P::BaoNuCostPointToExcTrueDmg, {2});
  caster->stateVo->baoNuPointData[0] = 3;
  Ended(50001, {}, nullptr)->OnDestroy();
  EXPECT_EQ(calls, (std::vector<std::string>{"rage -100 1"}));
  calls.clear();
  Kill(*enemyA);
  Ended(50001, {}, enemyA.get())->OnDestroy();
  EXPECT_EQ(calls, (std::vector<std::string>{"rage -100 1"}));
  calls.clear();
  role(enemyA).hp = 10;
  const int32_t race3 = BatTool::GetEqualCampMouZuNum(role(caster).initCamp, 3, *control);
  // Attack times the 3 points times the parameter 2, divided by 100 in integers. The rage hook
  // only records, so the 3 points are still there after the two executions above.
  const int64_t amount = caster->actorLogAsb->GetShowAtk() * 3 * 2 / 100;
  Ended(50001, {}, enemyA.get())->OnDestroy();
  // With a living key actor the gain for the camp's race 3 comes first, then the damage, and the
  // loss of a hundred last.
  EXPECT_EQ(calls, (std::vector<std::string>{"rage " + std::to_string(race3) + " 1",
                                             "hurt 20 100 " + std::to_string(amount) + " 1>2", "rage -100 1"}));
}

TEST_F(EndPassivesTest, AFurtherActiveLevelRecastsAfterAKillAndOtherwiseOnlyOutsidePvp) {
  HaloCentre& centreOfSkills = UseHaloCentre();
  // Run first for its side effect: it creates the skill that the passives below must name as their
  // source to be considered.
  auto unit = Ended(60001, {});
  AddPassive(role(caster), P::OnlySkiToEnemy_YouJiShaZaiCiShiFang, {811}, skill);
  AddPassive(role(caster), P::OnlySkiToEnemy_ZaiCiShiFang, {812}, skill);
  // Of another skill: never.
  AddPassive(role(caster), P::OnlySkiToEnemy_ZaiCiShiFang, {813}, std::make_shared<BattleSkillVo>(SkillRow(60002)));
  struct Case {
    bool kill;
    bool pvp;
    std::vector<int32_t> rows;
  };
  // A kill casts 811 even in PvP. Without one, 812 is cast outside PvP and nothing inside it.
  for (const Case& c : {Case{true, true, {811}}, Case{false, false, {812}}, Case{false, true, {}}}) {
    SCOPED_TRACE(c.rows.empty() ? 0 : c.rows[0]);
    centreOfSkills.effectCasts.clear();
    centre()->ifPVP = c.pvp;
    unit = Ended(60001, {});
    unit->ifHaveKill = c.kill;
    unit->ZhiXingJiNengJieShuShiBeiDong();
    std::vector<int32_t> rows;
    for (const auto& cast : centreOfSkills.effectCasts) {
      rows.push_back(cast.id);
      // The recast gets the very lock object of the finished execution, so it aims at the same
      // target.
      EXPECT_EQ(cast.lock, unit->targetData);
    }
    EXPECT_EQ(rows, c.rows);
  }
  centre()->ifPVP = false;
}

TEST_F(EndPassivesTest, AForgingBuffGivesItsLivingSourceEnergyPoints) {
  std::vector<std::pair<int32_t, int32_t>> points;  // who, how many
  // This hook captures a local by reference, so its slot is emptied inside the test and not in
  // TearDown.
  VEYRUN_HOTFIX_FILL(&BaseActive::AddExcessEnergyPoint, [&](BaseActive* a, int32_t n) {
    points.push_back({Who(a), n});
  });
  AddPassive(role(enemyB), P::DuanZaoBuffGuanLianPower, {1.5});
  AddPassive(role(enemyB), P::DuanZaoBuffGuanLianPower, {2});
  // The buffs sit on the caster, but the points go to whoever gave them. Both passives of enemy B
  // are added up into one call.
  Buffs(*caster).Add(BuffTypeDefine::DuanZaoQiangLiFuMoBuff, 0, 1, enemyB.get());
  Buffs(*caster).Add(BuffTypeDefine::DuanZaoQiangLiFuMoBuff, 0, 2, enemyA.get());
  Ended(10001, {})->OnDestroy();
  VEYRUN_HOTFIX_FILL(&BaseActive::AddExcessEnergyPoint, nullptr);
  // 1.5 + 2 = 3.5 points, truncated; enemy A has none of the passive.
  EXPECT_EQ(points, (std::vector<std::pair<int32_t, int32_t>>{{3, 3}}));
}

}  // namespace
}  // namespace Veyrun
