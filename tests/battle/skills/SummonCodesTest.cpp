/*
 * Runs summon entries through a real SkillTakeEffect and checks the fighters that come out. The
 * fixture installs a small table of summon rows, builds a caster and a target, and wires the
 * applier to the caster, the skill and the battle. A test may then add passives, edit the skill or
 * replace a map query before it applies an entry, since the applier sees these shared objects as
 * they are at that moment. Code 11 derives a summon's body from the caster, while code 30 takes it
 * from the row. New summons are read from the end of the caster's own list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "base/HotFix.h"
#include "battle/SkillTestSupport.h"
#include "battle/skills/SkillTakeEffect.h"
#include "battle/space/BattleMapModel.h"
#include "tables/battle/BuffTables.h"
#include "tables/battle/PasSkiEftVo.h"

namespace Veyrun {
namespace {

using namespace Testing;

// Returns a copy, so a list read earlier doesn't follow later changes to the fighter.
std::vector<AttributeVo> Attributes(const BaseActive& f) { return f.battleRoleVo->atbVoList; }

// The caster A (camp 1) with hit points 1000.4, attack 301, defences 50 and 41, crit 15 and
// speed 7; its target T (camp 2) two rows ahead. Summon rows 900 (no crit values) and 901
// (crit 30, crit damage 0) exist; the battle makes the summons for real.
class SummonCodesTest : public SkillTest {
 protected:
  void SetUp() override {
    SkillTest::SetUp();
    rows = std::make_shared<StaticZhaoHuanPool>();
    StaticZhaoHuanVo plain;
    plain.zhaoHuanId = 900;
    plain.maxHp = 4000;
    plain.attack = 700;
    plain.phyDef = 60;
    plain.magDef = 70;
    plain.ifCanGetZhiLiao = true;
    rows->datapool.push_back(plain);
    // Copied from the plain row, so 901 has the same body as 900 and differs only in its id, its
    // crit and the healing flag.
    StaticZhaoHuanVo critical = plain;
    critical.zhaoHuanId = 901;
    critical.zhwBaoJi = 30;
    critical.ifCanGetZhiLiao = false;
    rows->datapool.push_back(critical);
    // The pool shares this table with the fixture, so a test can still edit a row through `rows`
    // after SetUp.
    StaticDataPool::instance->staticZhaoHuanPool = rows;
    // The order of the attribute list matters: tests address the crit entry by its index, 4.
    A = Fighter({1, 1, 100, 1, 2}, {}, [](BattleRoleVo& vo) {
      vo.atbVoList = {{AttributeDefine::HP, 1000.4},      {AttributeDefine::Core_Attack, 301, 3},
                      {AttributeDefine::Phy_Defence, 50}, {AttributeDefine::Magic_Defence, 41},
                      {AttributeDefine::Cri, 15},         {AttributeDefine::Speed_Percent, 7, 1}};
      vo.infoIndex = 11;
      vo.infoHeroId = 2345;
    });
    T = Fighter({2, 5, 100, 3, 2});
    skill = std::make_shared<BattleSkillVo>(SkillRow(50001));
    // A level other than 0 shows whether a summon takes it over: code 11 does, code 30 leaves its
    // own at 0.
    skill->battleJudgeLv = 3;
    // A plain pointer, so the fixture's A has to outlive every use of the applier.
    applier.ownActive = A.get();
    applier.skillVo = skill;
    applier.battleControl = control;
    applier.targetNum = 1;
  }
  void TearDown() override {
    StaticDataPool::instance->staticZhaoHuanPool.reset();
    SkillTest::TearDown();
  }

  // The summons A made by this entry.
  std::vector<BaseActive*> Apply(const std::string& entry) {
    // The result is whatever was appended after this count. That relies on a summon killed during
    // the call staying in the list; were it removed, the range would start too late.
    const size_t before = A->stateVo->ownSummoneds.size();
    applier.ExecutreEftToOneTag(T.get(), PasSkiEftVo(entry), 0);
    const auto& own = A->stateVo->ownSummoneds;
    return {own.begin() + static_cast<std::ptrdiff_t>(before), own.end()};
  }

  std::shared_ptr<StaticZhaoHuanPool> rows;
  std::shared_ptr<ProbeFighter> A, T;
  std::shared_ptr<BattleSkillVo> skill;
  SkillTakeEffect applier;
};

TEST_F(SummonCodesTest, ASummonNearTheTargetTakesAShareOfTheCastersBody) {
  AddPassive(*A->battleRoleVo, PasSkiEftDefine::ZhaoHuanWuShuXingEWaiTiSheng, {10});
  AddPassive(*A->battleRoleVo, PasSkiEftDefine::GeiZhaoHuanWuChuShiNuQi, {20.5});
  const auto made = Apply("11|900|300|40.5|9|9");
  ASSERT_EQ(made.size(), 1u);
  BaseActive& s = *made[0];
  EXPECT_EQ(centre()->GetWaitActiveList().back().get(), &s) << "it joins the battle at the frame's end";
  // nearest(40.5 + 10) = 50 percent of the rounded values; the others copied as they are.
  const std::vector<AttributeVo> expected = {
      {AttributeDefine::HP, 500},         {AttributeDefine::Core_Attack, 150},
      {AttributeDefine::Phy_Defence, 25}, {AttributeDefine::Magic_Defence, 20},
      {AttributeDefine::Cri, 15},         {AttributeDefine::Speed_Percent, 7, 1}};
  // Hit points 1000.4 count as 1000 and give 500. Attack 301 gives 150.5 and magic defence 41
  // gives 20.5, and both are expected without the half.
  EXPECT_EQ(Attributes(s), expected);
  EXPECT_EQ(s.battleRoleVo->hp, 500);
  EXPECT_EQ(s.battleRoleVo->now_camp, 1);
  EXPECT_EQ(s.battleRoleVo->nuqi, 20) << "nearest(20.5) percent of its anger maximum 100";
  EXPECT_EQ(s.battleRoleVo->infoIndex, 11);
  EXPECT_EQ(s.battleRoleVo->infoHeroId, 2345);
  const StateVo& st = *s.stateVo;
  EXPECT_TRUE(st.ifZhaoHuanWu);
  EXPECT_FALSE(st.ifKuiLei);
  EXPECT_EQ(st.isWhoKuiLeiActor, nullptr);
  EXPECT_EQ(st.isWhoZhaoHuanWuActor, A.get());
  EXPECT_EQ(st.limitedLifeTime, 300);
  EXPECT_TRUE(st.ifCanBeZhiLiao);
  EXPECT_EQ(st.ls_SLTypeActorLv, 3);
}

TEST_F(SummonCodesTest, ThePlaceIsTheCellTheMapAnswers) {
  // A fixed answer, unrelated to where caster and target stand, proves that the summon's start
  // cell comes from this query.
  VEYRUN_HOTFIX_FILL(&BattleMapModel::GetZhaoHuanPosByActor,
                     [](BattleMapModel*, const BattleV2&, const BattleV2&) { return BattleV2::New(4, 6); });
  const auto made = Apply("11|900|300|50|9|9");
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->battleRoleVo->initPosV2->x, 4);
  EXPECT_EQ(made[0]->battleRoleVo->initPosV2->y, 6);
}

TEST_F(SummonCodesTest, TheOldestLivingSummonMakesRoomFirst) {
  // With a limit of 9 the first two summons live side by side; only the third entry carries the
  // limit of 2. `at(0)` throws if nothing was summoned, so the test fails there instead of reading
  // past the end.
  const BaseActive* first = Apply("11|900|300|50|9|9").at(0);
  const BaseActive* second = Apply("11|900|300|50|9|9").at(0);
  const auto third = Apply("11|900|300|50|9|2");
  EXPECT_EQ(first->battleRoleVo->hp, 0) << "two living summons reach the limit of 2: the older dies";
  EXPECT_GT(second->battleRoleVo->hp, 0);
  EXPECT_EQ(third.size(), 1u) << "then the new one comes";
  EXPECT_EQ(A->stateVo->ownSummoneds.back(), third.at(0));
}

TEST_F(SummonCodesTest, TheOldestDiesEvenWhenNothingCanBeSummoned) {
  BaseActive* first = Apply("11|900|300|50|9|9").at(0);
  EXPECT_TRUE(Apply("11|999|300|50|9|1").empty()) << "no row 999";
  EXPECT_EQ(first->battleRoleVo->hp, 0) << "kept: the room was made before the row was looked up";
}

TEST_F(SummonCodesTest, ReleasesBeyondTheLimitSummonNothing) {
  // The applier holds this same skill object, so the new release number reaches it without further
  // wiring. The limit is inclusive: 3 passes a limit of 3, 4 does not.
  skill->allUseNum = 3;
  EXPECT_EQ(Apply("11|900|300|50|3|9").size(), 1u) << "the third release";
  skill->allUseNum = 4;
  EXPECT_TRUE(Apply("11|900|300|50|3|9").empty()) << "the fourth";
}

TEST_F(SummonCodesTest, TheRowsCritOverwritesTheCastersOwnAndIsAppended) {
  const auto made = Apply("11|901|300|50|9|9");
  ASSERT_EQ(made.size(), 1u);
  const std::vector<AttributeVo> own = Attributes(*A);
  EXPECT_EQ(own[4], AttributeVo(AttributeDefine::Cri, 30)) << "kept: the caster's own entry is overwritten";
  const std::vector<AttributeVo> got = Attributes(*made[0]);
  // Six values copied from the caster plus the row's crit of 30; the row's crit damage of 0 adds
  // no entry.
  ASSERT_EQ(got.size(), 7u);
  EXPECT_EQ(got[4], AttributeVo(AttributeDefine::Cri, 15)) << "the caster's former value";
  EXPECT_EQ(got[6], AttributeVo(AttributeDefine::Cri, 30));
  EXPECT_FALSE(made[0]->stateVo->ifCanBeZhiLiao);
}

TEST_F(SummonCodesTest, ACritValueTheCasterLacksIsNotAppended) {
  // Index 4 is the crit entry set up for the caster, which leaves five values to copy.
  A->battleRoleVo->atbVoList.erase(A->battleRoleVo->atbVoList.begin() + 4);
  const auto made = Apply("11|901|300|50|9|9");
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(Attributes(*made[0]).size(), 5u);
}

TEST_F(SummonCodesTest, SummonSkillPassivesArmTheSummonsNormalAttacks) {
  StaticDataPool::instance->staticSkillPool = LoadBattleTable<StaticSkillPool>("Skill.csv");
  rows->datapool[0].skillIds = {10001, 20001};
  rows->datapool[0].skillLeves = {1, 1};
  // The address is kept because the count below compares pointers: it finds this very table row,
  // not an equal one.
  const StaticEffectVo* extra = &Row(6001);
  AddPassive(*A->battleRoleVo, PasSkiEftDefine::GeiZhaoHuanWuJiNeng, {6001});
  AddPassive(*A->battleRoleVo, PasSkiEftDefine::GeiZhaoHuanWuJiNeng, {6009});  // no such row
  // The fraction is dropped: 6001.7 finds row 6001 again, which makes the expected count 2.
  AddPassive(*A->battleRoleVo, PasSkiEftDefine::GeiZhaoHuanWuJiNeng, {6001.7});
  const auto made = Apply("11|900|300|50|9|9");
  // Reset before the assertion, because a failing ASSERT returns at once and TearDown clears only
  // the summon table.
  StaticDataPool::instance->staticSkillPool.reset();
  ASSERT_EQ(made.size(), 1u);
  const auto& skills = made[0]->battleRoleVo->battleSkillVos;
  ASSERT_EQ(skills.size(), 2u);
  const auto count = [&](const BattleSkillVo& s) {
    return std::count(s.skiEffectVos.begin(), s.skiEffectVos.end(), extra);
  };
  EXPECT_EQ(skills[0]->battleJudgeLv, 1);
  EXPECT_EQ(count(*skills[0]), 2) << "one row for each passive whose row exists";
  EXPECT_EQ(count(*skills[1]), 0) << "only normal attacks";
}

TEST_F(SummonCodesTest, APuppetTakesTheRowsBodyAndTheCastersOtherValues) {
  AddPassive(*A->battleRoleVo, PasSkiEftDefine::ZhaoHuanWuShuXingEWaiTiSheng, {50});
  const auto made = Apply("30|901|300");
  ASSERT_EQ(made.size(), 1u);
  BaseActive& s = *made[0];
  // The caster's four body values are left out and the rest keep their order; the row's four
  // follow at full size, so the 50 percent passive changes nothing.
  const std::vector<AttributeVo> expected = {{AttributeDefine::Cri, 15},         {AttributeDefine::Speed_Percent, 7, 1},
                                             {AttributeDefine::HP, 4000},        {AttributeDefine::Core_Attack, 700},
                                             {AttributeDefine::Phy_Defence, 60}, {AttributeDefine::Magic_Defence, 70}};
  EXPECT_EQ(Attributes(s), expected) << "no percentage and no crit value of the row";
  // Unlike code 11 with the same row, a puppet leaves the caster's crit entry alone.
  EXPECT_EQ(Attributes(*A)[4], AttributeVo(AttributeDefine::Cri, 15));
  EXPECT_TRUE(s.stateVo->ifZhaoHuanWu);
  EXPECT_FALSE(s.stateVo->ifKuiLei);
  EXPECT_EQ(s.stateVo->isWhoZhaoHuanWuActor, A.get());
  EXPECT_EQ(s.stateVo->limitedLifeTime, 300);
  EXPECT_EQ(s.stateVo->ls_SLTypeActorLv, 0) << "not set by a puppet";
  EXPECT_EQ(s.battleRoleVo->infoHeroId, 2345);
}

TEST_F(SummonCodesTest, ALongerLifePassiveAddsToTheLifetime) {
  AddPassive(*A->battleRoleVo, PasSkiEftDefine::YanChangZhaoHuanWuShiJian, {90});
  EXPECT_EQ(Apply("11|900|300|50|9|9").at(0)->stateVo->limitedLifeTime, 390);
  EXPECT_EQ(Apply("30|900|300").at(0)->stateVo->limitedLifeTime, 390);
  // The passive is added before rounding: 299.5 + 90 = 389.5. Together with 20.5 becoming 20 for
  // the anger, this shows that halves go to the even neighbour.
  EXPECT_EQ(Apply("30|900|299.5").at(0)->stateVo->limitedLifeTime, 390) << "nearest(389.5) is 390";
}

TEST_F(SummonCodesTest, NothingWithoutARowOrAFreeCell) {
  EXPECT_TRUE(Apply("11|999|300|50|9|9").empty());
  EXPECT_TRUE(Apply("30|999|300").empty());
  // From here on both map queries answer with the no-cell constant, so the existing row 900 fails
  // for want of a place alone.
  VEYRUN_HOTFIX_FILL(&BattleMapModel::GetZhaoHuanPosByActor,
                     [](BattleMapModel*, const BattleV2&, const BattleV2&) { return BattleV2::left(); });
  VEYRUN_HOTFIX_FILL(&BattleMapModel::GetMinDesFreePos,
                     [](BattleMapModel*, const BattleV2&, const BattleV2&) { return BattleV2::left(); });
  EXPECT_TRUE(Apply("11|900|300|50|9|9").empty());
  EXPECT_TRUE(Apply("30|900|300").empty());
  // Covers all four attempts: a refused summon must not leave a fighter queued to join the battle.
  EXPECT_TRUE(centre()->GetWaitActiveList().empty());
  EXPECT_EQ(Attributes(*A)[4], AttributeVo(AttributeDefine::Cri, 15));
}

}  // namespace
}  // namespace Veyrun
