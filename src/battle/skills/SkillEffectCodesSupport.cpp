// The heal, buff, anger, revival and follow-up codes.

#include <algorithm>
#include <memory>

#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BattleSkiUnitCenter.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/settlement/SkillTool.h"
#include "battle/skills/SkillEffectCodes.h"
#include "battle/skills/SkillTakeEffect.h"
#include "battle/space/BattleV2.h"
#include "core/defines/BattleDefine.h"

namespace Veyrun::EffectCodes {
namespace {

using BattleMath::Div;
using BattleMath::Percent;
using BattleMath::WrapMul;
using R = RecTypeDefine;

// Codes that scale pass their factor with an amount of 0, fixed ones pass 100 with the amount, and
// HealByOldDmg passes both.
void Heal(const Hit& h, int32_t kind, double xiShu, int64_t amount) {
  SkillTool::TreatSettlement(&h.A, &h.T, kind, xiShu, amount, &h.S, h.control);
}

void Buff(const Hit& h) { SkillTool::TongYongAddBuff(&h.A, &h.T, h.P(0), h.P(1), h.P(2), h.P(3), 1, &h.S, h.control); }

// The executions an entry starts run with the hit's skill as both the skill and its source.
std::shared_ptr<BattleSkillVo> SkillOf(const Hit& h) { return h.applier.skillVo; }

}  // namespace

void HealByAtk(const Hit& h) { Heal(h, R::ZhengChang, h.P(0), 0); }

// A matching race replaces the factor, it does not add to it: with h.P(0) = 80, race 3 and h.P(2)
// = 120, a target of race 3 heals at 120 and any other at 80.
void RaceHeal(const Hit& h) { Heal(h, R::ZhengChang, h.T.battleRoleVo->zhongzu == h.Trunc(1) ? h.P(2) : h.P(0), 0); }

void AddBuff(const Hit& h) { Buff(h); }

void HealByMaxHp(const Hit& h) { Heal(h, R::ZuiDaShengMingZhiLiao, h.P(0), 0); }

void HealByOldDmg(const Hit& h) {
  // tempOldEftDmg is what SkillTakeEffect::Create moved over from the skill's previous hit; below
  // 1 there is nothing to draw on and no settlement runs.
  if (h.S.tempOldEftDmg >= 1) Heal(h, R::XiXue, h.P(0), h.S.tempOldEftDmg);
}

void NuoNuoHeal(const Hit& h) {
  // Kept: with enough targets the factor reaches 0 and then turns negative.
  const double c = h.T.battleRoleVo->zhongzu == h.Near(1) ? h.P(0) * (h.P(2) + 100) : h.P(0);
  // The place in the target list weakens the heal: with c = 50 and h.P(3) = 30, places 0, 1 and 2
  // get 50, 35 and 20.
  Heal(h, R::ZhengChang, c * (100 - h.P(3) * h.wei) / 100, 0);
}

void Revive(const Hit& h) { h.T.ReviveToActor(h.Near(0), 0, 60); }

void FixedHeal(const Hit& h) { Heal(h, R::GuDingZhi, 100, h.Near(0)); }

void AngerPercent(const Hit& h) { h.T.AddExcessEnergy(h.Near(0)); }

void Grab(const Hit& h) { h.T.stateVo->ifBeiZhuaBu = true; }

void Dispel(const Hit& h) { SkillTool::QuSanMuBiaoBuff(&h.A, &h.T, h.Near(0) == 1, h.Near(1), &h.S, h.control); }

void BuffOnOneTarget(const Hit& h) {
  // Create counts targetNum once, before the passives and entries run, so a target that falls
  // during the hit does not switch between this code and BuffOnManyTargets.
  if (h.applier.targetNum == 1) Buff(h);
}

void BuffOnManyTargets(const Hit& h) {
  if (h.applier.targetNum >= 2) Buff(h);
}

void FlyToTarget(const Hit& h) {
  if (h.MainSkill()) return;
  const BattleV2& from = *h.A.stateVo->nowPos;
  const BattleV2& to = *h.T.stateVo->nowPos;
  std::shared_ptr<SkiLockTargetData> lock = SkiLockTargetData::New();
  lock->ifOK = true;
  lock->ifAOE = false;
  lock->keyActor = &h.T;
  lock->keyTagPos = BattleV2::New(from.x, from.y);
  // The forward is taken from both positions at this moment, so the new execution starts at h.A
  // and is aimed at where h.T stands now.
  lock->keyTagFow = to.Jian3(from);
  h.control.battleSkiUnitCenter->CreateSkillByEftIdWhenMainTake(&h.A, std::move(lock), SkillOf(h), SkillOf(h),
                                                                h.Trunc(0));
}

void EffectAtSkillPos(const Hit& h) {
  if (h.MainSkill()) return;
  std::shared_ptr<SkiLockTargetData> lock = SkiLockTargetData::New();
  lock->ifOK = true;
  lock->ifAOE = true;
  lock->keyActor = nullptr;
  const std::shared_ptr<BattleV2>& at = h.applier.nowSkiPos;
  // A hit without a position falls back on a default point; the forward is a fixed (0, 1), as
  // there is no key actor to aim at.
  lock->keyTagPos = at ? BattleV2::New(at->x, at->y) : BattleV2::New();
  lock->keyTagFow = BattleV2::New(0, 1);
  h.control.battleSkiUnitCenter->CreateSkillByExcEftId(&h.A, std::move(lock), SkillOf(h), SkillOf(h), h.Trunc(0));
}

void HealByOwnHp(const Hit& h) {
  const BattleRoleVo& a = *h.A.battleRoleVo;
  // One m, fixed before either settlement, is both the heal and its price, so healing first cannot
  // change the cost. It is capped by the health left: a share of 300 with 120 hp gives 120.
  const int64_t m = std::min(Percent(a.initHp, h.Near(0)), a.hp);
  Heal(h, R::GuDingZhi, 100, m);
  SkillTool::HurtSettlement(&h.A, &h.A, DmgTypeDefine::FixedShenShengDmg, 100, m, &h.S, false, h.control);
}

void HealByMoonLayers(const Hit& h) {
  // The factor is layers times the parameter: 3 layers at 5 give 15, and no layers give 0.
  Heal(h, R::ZuiDaShengMingZhiLiao, WrapMul(h.A.stateVo->rember1210Ceng, h.Near(0)), 0);
}

void CutAngerPercent(const Hit& h) {
  const BattleRoleVo& t = *h.T.battleRoleVo;
  // Without an anger bar the share is 0 (the rules would divide by zero): all of it is taken.
  const int32_t pct = Div(WrapMul(t.nuqi, int32_t{100}), t.nuqiMax);
  const int32_t n = h.Near(0);
  // With 500 of 1000 anger pct is 50: n = 30 takes 300, while n = 50 is no longer below pct and
  // takes everything through 9999.
  h.T.LoseNuQi(n < pct ? Div(WrapMul(n, t.nuqiMax), int32_t{100}) : 9999);
}

void CutAngerPoints(const Hit& h) { h.T.LoseNuQi(h.Near(0)); }

void JumpToMaxAtkEnemy(const Hit& h) { h.T.MakeZhuJueTuJiMaxAtkEnemy(); }

void AngerPoints(const Hit& h) { h.T.AddExcessEnergyPoint(h.Near(0)); }

void ArmReplacement(const Hit& h) { h.T.DoPuGongEftTiHuan(h.Near(0), h.Near(1)); }

}  // namespace Veyrun::EffectCodes
