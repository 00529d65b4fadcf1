// The caster's passives around one hit: once before the effects, after each entry on each
// target, and once after all of them. Only hits that may trigger passives reach here.

#include <algorithm>

#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/ActiveBuffComponent.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/BeiDongVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BattleSkiUnitCenter.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/settlement/SkillTool.h"
#include "battle/skills/SkillTakeEffect.h"
#include "battle/space/BattleV2.h"
#include "core/defines/BattleDefine.h"
#include "core/defines/PasSkiEftDefine.h"

namespace Veyrun {
namespace {

using BattleMath::Div;
using BattleMath::Round32;
using BattleMath::ToInt32;
using BattleMath::ToInt64;
using BattleMath::WrapMul;
using P = PasSkiEftDefine;

constexpr int32_t kGuDingWuShang = 3;
constexpr int32_t kGuDingFaShang = 13;
constexpr int32_t kFixedShenShengDmg = 20;

// Buff(from → to, layers) of a passive's parameters 0 to 3.
void Buff(BaseActive* from, BaseActive* to, const BeiDongVo& p, int32_t layers, BattleControl& control) {
  // The skill handed on is the passive's own fromSkiVo, not the skillVo that is hitting.
  SkillTool::TongYongAddBuff(from, to, p.Parm(0), p.Parm(1), p.Parm(2), p.Parm(3), layers, p.fromSkiVo.get(), control);
}

// Leans on the numeric order of StateDefine: a null actor or a state after TUJI is out of action,
// so a new state value must be placed with this test in mind.
bool InAction(const BaseActive* actor) { return actor && actor->stateVo->state <= StateDefine::TUJI; }

}  // namespace

// Create calls this once the targets are known and before the first entry, so the buffs added here
// are already in place when the entries settle. The first passive code runs at every judge level,
// the larger group only at level 5 and the last group only at level 1; other levels get nothing
// more.
void SkillTakeEffect::ExcuteSkiHitBeforeTakeEft() {
  VEYRUN_HOTFIX(&SkillTakeEffect::ExcuteSkiHitBeforeTakeEft, this);
  BaseActive* a = ownActive;
  BattleControl& control = *battleControl;
  const auto each = [&](int32_t code, auto&& fn) {
    for (const auto& p : a->GetKeDieJiaBeiDongByType(code)) fn(*p);
  };
  // The list is re-read at every step: a reaction may end a target, never change the list.
  const auto forTargets = [&](auto&& fn) {
    for (size_t i = 0; i < allTargets.size(); ++i) fn(allTargets[i]);
  };
  each(P::AddBuffToTagWhenAllHit,
       [&](const BeiDongVo& p) { forTargets([&](BaseActive* t) { Buff(a, t, p, 1, control); }); });
  const int32_t level = skillVo->battleJudgeLv;
  if (level == 5) {
    // The buff is added once with a layer for each target, so a hit on three targets makes one
    // call with 3 layers.
    const int32_t n = static_cast<int32_t>(allTargets.size());
    each(P::AddBuffToOwnWhenHitWithCengShu, [&](const BeiDongVo& p) { Buff(a, a, p, n, control); });
    each(P::AddBuffToOwnWhenDmgEftHit, [&](const BeiDongVo& p) { Buff(a, a, p, 1, control); });
    each(P::AddbuffToTagWhenSkiHit,
         [&](const BeiDongVo& p) { forTargets([&](BaseActive* t) { Buff(a, t, p, 1, control); }); });
    // Left to right: targets × trunc(p0 × maximum), then / 100.
    each(P::DaZhaoMingZhongHuiPfbHp, [&](const BeiDongVo& p) {
      // Truncating before multiplying matters: p0 = 2.5 and a maximum of 1001 give 2502, three
      // targets make 7506, and the caster gets a single heal of 75.
      const int64_t amount = Div(WrapMul(static_cast<int64_t>(allTargets.size()),
                                         ToInt64(p.Parm(0) * static_cast<double>(a->GetNowShowHp(false)))),
                                 int64_t{100});
      control.trace().Add(control.battleCenter->surplusFrame, " guDingZhiLiao:", amount, "\n");
      SkillTool::TreatSettlement(a, a, 2, 100, amount, skillVo.get(), control);
    });
    each(P::WhenDaZhaoAddExcGuDingDmg, [&](const BeiDongVo& p) {
      forTargets([&](BaseActive* t) { SkillTool::CappedPassiveHurt(a, t, kFixedShenShengDmg, p, control); });
    });
    each(P::WhenSkiAddPointPhyDmg, [&](const BeiDongVo& p) {
      forTargets([&](BaseActive* t) { SkillTool::CappedPassiveHurt(a, t, kGuDingWuShang, p, control); });
    });
    each(P::WhenSkiAddPointMagDmg, [&](const BeiDongVo& p) {
      forTargets([&](BaseActive* t) { SkillTool::CappedPassiveHurt(a, t, kGuDingFaShang, p, control); });
    });
    each(P::WhenDaZhaoAddBuffToMainTarget, [&](const BeiDongVo& p) {
      // The main target is simply the head of the list, so it depends on the order in which the
      // target rule pushes actors. It gets no buff when it is already out of action.
      if (!allTargets.empty() && InAction(allTargets[0])) Buff(a, allTargets[0], p, 1, control);
    });
    each(P::MainSkillHitWhichAddEft, [&](const BeiDongVo& p) {
      auto lock = SkiLockTargetData::New();
      lock->ifOK = true;
      lock->ifAOE = true;
      lock->keyActor = a;
      // Coordinates are written into the lock's own vectors instead of sharing the caster's
      // position object, so the area stays where the caster stood. SkiLockTargetData::New must
      // therefore supply both vectors.
      lock->keyTagPos->x = a->stateVo->nowPosV2->x;
      lock->keyTagPos->y = a->stateVo->nowPosV2->y;
      lock->keyTagFow->x = 0;
      lock->keyTagFow->y = 1;
      control.battleSkiUnitCenter->CreateSkillByExcEftId(a, lock, p.fromSkiVo, p.fromSkiVo, ToInt32(p.Parm(0)));
    });
  } else if (level == 1) {
    each(P::AddBuffToTagWhenPuGongHit,
         [&](const BeiDongVo& p) { forTargets([&](BaseActive* t) { Buff(a, t, p, 1, control); }); });
    each(P::ShengGuangDaZhaoGuanLian, [&](const BeiDongVo& p) {
      // Parameter 0 is the buff id the caster must carry. That shifts the new buff's values to
      // parameters 1 to 4, which is why the Buff helper, reading 0 to 3, does not fit here.
      if (!a->activeBuff->GetIfHaveOneBuffID(Round32(p.Parm(0)))) return;
      forTargets([&](BaseActive* t) {
        SkillTool::TongYongAddBuff(a, t, p.Parm(1), p.Parm(2), p.Parm(3), p.Parm(4), 1, p.fromSkiVo.get(), control);
      });
    });
    each(P::WhenPuGongAddPointMagDmg, [&](const BeiDongVo& p) {
      forTargets([&](BaseActive* t) { SkillTool::CappedPassiveHurt(a, t, kGuDingFaShang, p, control); });
    });
  }
}

// Runs inside both loops of Create, so its passives fire per entry and per target: two entries on
// three targets give the caster's anger passive six times. Keep once-per-hit rewards in
// ExcuteSkiHitAfterTakeEft.
void SkillTakeEffect::ExcuteSkiHitAfterTakeEftWitch(BaseActive* t) {
  VEYRUN_HOTFIX(&SkillTakeEffect::ExcuteSkiHitAfterTakeEftWitch, this, t);
  if (skillVo->battleJudgeLv != 5) return;
  BaseActive* a = ownActive;
  BattleControl& control = *battleControl;
  for (const auto& p : a->GetKeDieJiaBeiDongByType(P::AddbuffToTagAfterSkiHit)) Buff(a, t, *p, 1, control);
  for (const auto& p : a->GetKeDieJiaBeiDongByType(P::EachTimeSKillEftTakeAddPfbHpToOwn))
    SkillTool::TreatSettlement(a, a, 4, p->Parm(0), 0, p->fromSkiVo.get(), control);
  for (const auto& p : a->GetKeDieJiaBeiDongByType(P::EachSKillEftTakeAddNuQiToOwn))
    a->AddExcessEnergyPoint(Round32(p->Parm(0)));
  for (const auto& p : a->GetKeDieJiaBeiDongByType(P::EachSKillEftTakeAddBuffToOwn)) Buff(a, a, *p, 1, control);
  // This lookup gives one passive or null, so this code and the next act at most once per call,
  // unlike the stacking lists above.
  if (const auto p = a->GetOnlyBeiDongByType(P::WhenSkillEftQuSanNumBuff))
    SkillTool::QuSanMuBiaoBuff(a, t, Round32(p->Parm(0)) == 1, Round32(p->Parm(1)), p->fromSkiVo.get(), control);
  // Parameter 1 names the race: with parameters 20, 3 and 50, a target of race 3 gains 50 points
  // and any other gains 20.
  if (const auto p = a->GetOnlyBeiDongByType(P::WhenSkillEftChangeNuQiDifRace))
    t->AddExcessEnergyPoint(t->battleRoleVo->zhongzu == Round32(p->Parm(1)) ? Round32(p->Parm(2))
                                                                            : Round32(p->Parm(0)));
}

// Runs once, after the last entry. Targets may have fallen by then, so both target loops check
// their condition again before adding a buff.
void SkillTakeEffect::ExcuteSkiHitAfterTakeEft() {
  VEYRUN_HOTFIX(&SkillTakeEffect::ExcuteSkiHitAfterTakeEft, this);
  if (skillVo->battleJudgeLv != 5) return;
  BaseActive* a = ownActive;
  BattleControl& control = *battleControl;
  for (const auto& p : a->GetKeDieJiaBeiDongByType(P::AddBuffWhenEffectEndToAllTargets)) {
    for (size_t i = 0; i < allTargets.size(); ++i)
      if (InAction(allTargets[i])) Buff(a, allTargets[i], *p, 1, control);
  }
  for (const auto& p : a->GetKeDieJiaBeiDongByType(P::AddBuffWhenEffectEndToAllEMoTargets)) {
    for (size_t i = 0; i < allTargets.size(); ++i) {
      BaseActive* t = allTargets[i];
      if (!t || t->battleRoleVo->hp <= 0 || t->battleRoleVo->zhongzu != 3) continue;
      // The caster's computed share takes the place of the passive's fourth parameter; at 0 or
      // less no buff is added at all.
      const double x = GetBeiDong1229AboutParm();
      if (x > 0)
        SkillTool::TongYongAddBuff(a, t, p->Parm(0), p->Parm(1), p->Parm(2), x, 1, p->fromSkiVo.get(), control);
    }
  }
  // Keeps the layer count below at 1 or more.
  if (allTargets.empty()) return;
  const int32_t n = static_cast<int32_t>(allTargets.size());
  for (const auto& p : a->GetKeDieJiaBeiDongByType(P::AddBuffAfterHitByCengShu)) Buff(a, a, *p, n, control);
}

// Sums the health lost by the caster's race 3 line-up and turns it into a capped value. With
// parameters 10, 2 and 15, two fighters who lost 35 and 48 percent give 3 + 4 = 7 steps and 14; at
// 9 steps the 18 would be cut to 15.
double SkillTakeEffect::GetBeiDong1229AboutParm() const {
  VEYRUN_HOTFIX(&SkillTakeEffect::GetBeiDong1229AboutParm, this);
  const BaseActive* a = ownActive;
  if (a->battleRoleVo->ifKLZHW) return 0;
  const auto p = a->GetOnlyBeiDongByType(P::GiveBuffJianShangAboutELongZhiMuBuff);
  // Anything but exactly three parameters counts as no passive, and the 0 returned keeps the buff
  // from being added.
  if (!p || !p->skiParms || p->skiParms->size() != 3) return 0;
  const int32_t step = Round32(p->Parm(0));
  int32_t sum = 0;
  for (const auto& actor : battleControl->battleCenter->GetAllActiveList()) {
    if (!actor) continue;
    const BattleRoleVo& r = *actor->battleRoleVo;
    // There is no check on current health, so fallen fighters still count, and camps are compared
    // as they were at the start.
    if (r.zhongzu != 3 || !r.ifBuZhenHero || r.initCamp != a->battleRoleVo->initCamp) continue;
    int32_t lost = r.initHp == 0 ? 0 : static_cast<int32_t>(Div(WrapMul(r.allloseHp, int64_t{100}), r.initHp));
    if (lost < 0) lost = 0;
    // Steps are whole and taken per fighter: 35 percent at a step of 10 gives 3, and the leftover
    // 5 is not pooled with others. A step of 0 adds nothing, which avoids the division.
    if (step != 0) sum = BattleMath::WrapAdd(sum, lost / step);
  }
  return std::min(p->Parm(2), p->Parm(1) * sum);
}

}  // namespace Veyrun
