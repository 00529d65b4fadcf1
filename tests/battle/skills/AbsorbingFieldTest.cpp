// The absorbing field (code 13): its maximum from the caster's passive, the share of each hit
// it takes and records, who it protects, how it ends, and the end passives that strike back at
// the recorded attackers.

#include <gtest/gtest.h>

#include "battle/SkillTestSupport.h"
#include "battle/fighter/RemDmgVo.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/settlement/SkillTool.h"
#include "battle/skills/executions/channel/SkillLongHouMoFaServer.h"
#include "battle/space/BattleV2.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/SkillDefine.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

using namespace Testing;
using S = SkillDefine;

constexpr int32_t kFieldPassive = P::AbsorbMagDmgWhenAtSkiContinueBelowPoint;

// A channelling caster of camp 1 at (2, 1), an ally at the field's centre (2, 3) and an enemy
// attacker at (2, 6).
class AbsorbingFieldTest : public SkillTest {
 public:
  void SetUp() override {
    SkillTest::SetUp();
    caster = Caster(1, 5000, {30, 80, 20});
    ally = Fighter({1, 2, 100, 3, 2});
    attacker = Fighter({2, 3, 100, 6, 2});
    Place(*ally, 2, 3);
    Place(*attacker, 2, 6);
    row = &Row(850, "", {}, 0, 30);
    row->eftType = S::Execute_LongHouChang;
    row->targetType = S::JudgeTarget_MoRen;
  }
  static void Place(BaseActive& a, float x, float y) {
    a.stateVo->nowPosV2 = BattleV2::New(x, y);
    a.stateVo->nowPos = BattleV2::New(x, y);
  }
  // A caster of camp 1 with that attack and, unless `parms` is empty, the field's passive.
  std::shared_ptr<ProbeFighter> Caster(int32_t index, double attack, std::vector<double> parms) {
    auto f = Fighter({1, index, 100, 1, 2}, {}, [&](BattleRoleVo& vo) {
      vo.atbVoList = {{AttributeDefine::Core_Attack, attack}};
      if (!parms.empty()) AddPassive(vo, kFieldPassive, parms);
    });
    Place(*f, 2, 1);
    f->stateVo->state = StateDefine::USESKILL_CONTINUE;
    return f;
  }
  std::shared_ptr<SkiLockTargetData> Lock(bool withTarget = true) {
    auto lock = std::make_shared<SkiLockTargetData>();
    lock->ifOK = withTarget;
    lock->keyActor = ally.get();
    lock->keyTagPos->x = 2;
    lock->keyTagPos->y = 3;
    return lock;
  }
  // A field of `by` over the ally, made at frame c, its own skill record unless given.
  std::shared_ptr<SkillLongHouMoFaServer> Field(BaseActive* by, int64_t c = 10,
                                                std::shared_ptr<BattleSkillVo> skill = nullptr, bool passives = false) {
    if (!skill) skill = std::make_shared<BattleSkillVo>(SkillRow(20002));
    skills().nowFrame = c;
    if (passives)
      skills().CreateSkillByEftIdWhenMainTake(by, Lock(), skill, skill, row->id);
    else
      skills().CreateSkillByExcEftId(by, Lock(), skill, skill, row->id);
    return std::dynamic_pointer_cast<SkillLongHouMoFaServer>(skills().GetAllSkillExecuteUnit().back());
  }
  // The settlement's absorption of one hit of damage type `type` on `target`.
  int64_t Absorbed(BaseActive& target, int64_t damage, int32_t type = D::GuDingFaShang) {
    return SkillTool::ShangHaiXiShouInBattle(nullptr, *attacker, target, SkillTool::GetShiWuLiFaShuShenSheng(type),
                                             damage, false, type, *control);
  }

  std::shared_ptr<ProbeFighter> caster, ally, attacker;
  StaticEffectVo* row = nullptr;
};

TEST_F(AbsorbingFieldTest, AbsorbsItsShareOfEachHitUpToItsMaximumAndRecordsEveryOne) {
  struct Case {
    double percent, attack, p2;
    int64_t maximum;
    std::vector<int64_t> hits, absorbed;
    size_t records;
  };
  const Case cases[] = {
      // 5000 × 20 / 100: the second hit takes the rest, the third finds it exhausted.
      {30, 5000, 20, 1000, {2000, 2000, 2000}, {600, 400, 0}, 2},
      // 3 × 30 / 100 truncates to 0, still a record.
      {30, 5000, 20, 1000, {3}, {0}, 1},
      // Attack × p2 beyond 32 bits saturates before the percent.
      {30, 50000000, 200, 21474836, {}, {}, 0},
      {30, 1000, 2, 20, {10, 100}, {3, 17}, 2},
      // A maximum of 0: the first absorption records 0 and exhausts it.
      {30, 1000, 0, 0, {100, 100}, {0, 0}, 1},
  };
  int32_t index = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maximum);
    auto by = Caster(++index, c.attack, {c.percent, 80, c.p2});
    auto field = Field(by.get());
    const BattleSkillVo& skill = *field->skillVo;
    EXPECT_EQ(skill.longHouMaxAbsorbDmg, c.maximum);
    std::vector<int64_t> absorbed;
    for (int64_t hit : c.hits) absorbed.push_back(field->ReturnXiShouDmg(attacker.get(), ally.get(), hit));
    EXPECT_EQ(absorbed, c.absorbed);
    // Once exhausted it answers 0 and records nothing more.
    ASSERT_EQ(skill.remDmgLongHou.size(), c.records);
    for (size_t k = 0; k < skill.remDmgLongHou.size(); ++k) {
      EXPECT_EQ(skill.remDmgLongHou[k].dmg, c.absorbed[k]);
      EXPECT_EQ(skill.remDmgLongHou[k].dmgFromActor, attacker.get());
    }
    const bool exhausted = !c.hits.empty() && skill.longHouNowAbsorbDmg == c.maximum;
    EXPECT_EQ(field->longHouIfWorking, !exhausted);
    // Exhausted, it ends at its next frame though the caster still channels.
    skills().UpdateFrameScene(11);
    EXPECT_EQ(skills().GetAllSkillExecuteUnit().empty(), exhausted);
    skills().GetAllSkillExecuteUnit().clear();
  }
}

TEST_F(AbsorbingFieldTest, ProtectsOnlyTheCastersSideWithinItsRadius) {
  struct Case {
    const char* what;
    int32_t camp;
    float y;
    bool absorbed;
  };
  // Radius 80 fortieths: 2 units around (2, 3).
  const Case cases[] = {{"at the centre", 1, 3, true},
                        {"on the radius", 1, 5, true},
                        {"just beyond it", 1, 5.01f, false},
                        {"an enemy at the centre", 2, 3, false}};
  auto field = Field(caster.get());
  int32_t index = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto target = Fighter({c.camp, ++index, 100, c.y, 2});
    Place(*target, 2, c.y);
    EXPECT_EQ(field->ReturnXiShouDmg(attacker.get(), target.get(), 100), c.absorbed ? 30 : 0);
  }
  // The caster is on its own side too.
  Place(*caster, 2, 4);
  EXPECT_EQ(field->ReturnXiShouDmg(attacker.get(), caster.get(), 100), 30);
}

TEST_F(AbsorbingFieldTest, TheSettlementAsksEveryFieldWithTheSameHitAndCapsTheSum) {
  struct Case {
    const char* what;
    double percent;
    int32_t type;
    int64_t absorbed;
  };
  // Two fields of two casters over one ally, each of 5000 × 100 / 100 at most.
  const Case cases[] = {{"each takes its full share", 30, D::GuDingFaShang, 1200},
                        {"the sum is capped at the hit", 60, D::NewFaShang, 2000},
                        {"the other school is never asked", 30, D::GuDingWuShang, 0}};
  int32_t index = 30;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto one = Field(Caster(++index, 5000, {c.percent, 80, 100}).get());
    auto two = Field(Caster(++index, 5000, {c.percent, 80, 100}).get());
    EXPECT_EQ(Absorbed(*ally, 2000, c.type), c.absorbed);
    const size_t records = c.absorbed > 0 ? 1 : 0;
    EXPECT_EQ(one->skillVo->remDmgLongHou.size(), records);
    EXPECT_EQ(two->skillVo->remDmgLongHou.size(), records);
    skills().GetAllSkillExecuteUnit().clear();
  }
}

TEST_F(AbsorbingFieldTest, ABrokenChannelEndsItButItAbsorbsUntilDestroyed) {
  // Made while the fighters act, after the frame's stepping, by a caster out of the channel.
  caster->stateVo->state = StateDefine::NONE;
  auto skill = std::make_shared<BattleSkillVo>(SkillRow(20002));
  auto field = Field(caster.get(), 10, skill);
  EXPECT_FALSE(field->unitWorking);
  EXPECT_EQ(field->endFrame, 10);
  // Ended, it still absorbs and records.
  EXPECT_EQ(field->ReturnXiShouDmg(attacker.get(), ally.get(), 2000), 600);
  // The next stepping destroys it: the records and the field's state go with it.
  skills().UpdateFrameScene(11);
  EXPECT_TRUE(skills().GetAllSkillExecuteUnit().empty());
  EXPECT_EQ(field->ReturnXiShouDmg(attacker.get(), ally.get(), 2000), 0);
  EXPECT_TRUE(skill->remDmgLongHou.empty());
  EXPECT_EQ(skill->longHouMaxAbsorbDmg, 0);
  EXPECT_EQ(skill->longHouLingYuRadiu, 0);
  EXPECT_EQ(skill->longHouXiShouAbsPfb, 0);
}

TEST_F(AbsorbingFieldTest, ItsEndPassivesStrikeBackAtTheRecordedAttackers) {
  // An ultimate whose end passive casts a blast at every recorded attacker.
  StaticEffectVo& blast = Row(851, std::to_string(S::EftTarget_LongHouRemberTarget) + "|0|0|0",
                              {std::to_string(S::SkiEft_LongHouLingYuBaoPoShang) + "|100|100"});
  blast.targetType = S::JudgeTarget_MoRen;
  auto source = std::make_shared<BattleSkillVo>(SkillRow(20003));
  source->skiEffectVos.push_back(&blast);
  AddPassive(*caster->battleRoleVo, P::JiNengJieShuShiZhiXing, {0}, source);
  auto bystander = Fighter({2, 4, 100, 7, 3});
  auto ultimate = std::make_shared<BattleSkillVo>(SkillRow(50002));
  auto field = Field(caster.get(), 10, ultimate, true);
  ASSERT_TRUE(field->keYiChuFaBeiDong);
  EXPECT_EQ(field->ReturnXiShouDmg(attacker.get(), ally.get(), 2000), 600);
  const int64_t attackerHp = attacker->battleRoleVo->hp;
  const int64_t bystanderHp = bystander->battleRoleVo->hp;
  // The channel breaks: the field ends and its end passives run before its records go.
  caster->stateVo->state = StateDefine::NONE;
  skills().UpdateFrameScene(11);
  EXPECT_LT(attacker->battleRoleVo->hp, attackerHp);
  EXPECT_EQ(bystander->battleRoleVo->hp, bystanderHp);
  EXPECT_TRUE(ultimate->remDmgLongHou.empty());
}

TEST_F(AbsorbingFieldTest, WithoutItsPassiveOrATargetTheFieldIsInertAndTheSkillUntouched) {
  auto bare = Caster(40, 5000, {});
  auto skill = std::make_shared<BattleSkillVo>(SkillRow(20002));
  skill->allDmgInThisUnit = 77;
  skill->remDmgLongHou.emplace_back(5, attacker.get());
  Engine::LogRecorder log;
  for (int k = 0; k < 2; ++k) {
    auto field = Field(bare.get(), 10, skill);
    EXPECT_EQ(field->ownActive, nullptr);
    EXPECT_EQ(field->ReturnXiShouDmg(attacker.get(), ally.get(), 2000), 0);
  }
  // A lock without target: inert as well, and no table fault.
  skills().nowFrame = 10;
  skills().CreateSkillByExcEftId(caster.get(), Lock(false), skill, skill, row->id);
  EXPECT_EQ(skills().GetAllSkillExecuteUnit().back()->ownActive, nullptr);
  skills().UpdateFrameScene(11);
  EXPECT_TRUE(skills().GetAllSkillExecuteUnit().empty());
  EXPECT_EQ(skill->allDmgInThisUnit, 77);
  EXPECT_EQ(skill->remDmgLongHou.size(), 1u);
  EXPECT_EQ(log.Count("without passive 1113"), 1u);
}

}  // namespace
}  // namespace Veyrun
