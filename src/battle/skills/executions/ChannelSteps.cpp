/*
 * Holds the frame steps that channelled executions share. StartTimeline sets the first tick and
 * the end, TickDue asks whether frame t brings one, and Tick applies the effect and plans the
 * next. All state lives in the unit and its caster. Some checks also end the unit, and their
 * results read in opposite ways: ReLock returns false when it ended it, EndWhenLockedActorFalls
 * returns true.
 */
#include "battle/skills/executions/ChannelSteps.h"

#include "battle/core/BattleMath.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BaseJudgerSkillCast.h"
#include "battle/services/BaseSkillExecute.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/space/BatTool.h"
#include "battle/space/BattleV2.h"
#include "core/defines/BattleDefine.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun::ChannelSteps {

using BattleMath::WrapAdd;

bool CasterChannels(const BaseSkillExecute& unit) {
  return unit.ownActive && unit.ownActive->stateVo->state == StateDefine::USESKILL_CONTINUE;
}

bool Stepping(const BaseSkillExecute& unit, int64_t t) { return unit.unitWorking && unit.endFrame >= t; }

void StartTimeline(BaseSkillExecute& unit, int64_t c, bool bound) {
  StateVo& caster = *unit.ownActive->stateVo;
  caster.oldSkillEftTakeFrame = c;
  unit.takeFrame = WrapAdd(c, static_cast<int64_t>(unit.skiEffectVo->yanChiTime));
  unit.ifQiangGuanZiJi = bound;
  // Starting at frame 100 with a delay of 5, a length of 60 and 10 extra frames on the caster, the
  // first tick is at 105 and the end at 170.
  unit.endFrame = WrapAdd(WrapAdd(c, static_cast<int64_t>(unit.skiEffectVo->eftAllTime)),
                          static_cast<int64_t>(caster.GetExcYinDaoShiJian));
}

bool TickDue(BaseSkillExecute& unit, int64_t t) {
  if (!Stepping(unit, t)) return false;
  // Not a pure question: a caster that has left the channelling state ends the unit here.
  if (!CasterChannels(unit)) {
    End(unit, t);
    return false;
  }
  return t >= unit.takeFrame;
}

void Tick(BaseSkillExecute& unit, int64_t t) {
  BaseActive* caster = unit.ownActive;
  unit.TakeTheSkillEffect();
  // Counted from the frame that ran, so a late tick pushes back the ones after it.
  unit.takeFrame = WrapAdd(t, static_cast<int64_t>(unit.skiEffectVo->shuaXinTime));
  caster->stateVo->oldSkillEftTakeFrame = t;
}

void End(BaseSkillExecute& unit, int64_t t) {
  unit.endFrame = t;
  unit.unitWorking = false;
}

void EndIdle(BaseSkillExecute& unit, int64_t t) {
  End(unit, t);
  if (BaseActive* caster = unit.ownActive) {
    // End leaves the caster's state alone; this variant also frees it from the channel.
    caster->stateVo->state = StateDefine::NONE;
    caster->HeroAniChange(0, "");
  }
}

bool LockHeld(const BaseSkillExecute& unit) {
  const BaseActive* key = unit.targetData->keyActor;
  return unit.ownActive->stateVo->targetEnemy && key && key->stateVo->state <= StateDefine::TUJI &&
         !key->stateVo->ifYinShen();
}

bool ReLock(BaseSkillExecute& unit, int64_t t) {
  BaseActive& caster = *unit.ownActive;
  caster.LongHouLockSkiTarget();
  // Read only after the lock call above, which may change it.
  BaseActive* enemy = caster.stateVo->targetEnemy;
  if (!enemy) {
    EndIdle(unit, t);
    return false;
  }
  SkiLockTargetData& lock = *unit.targetData;
  lock.keyActor = enemy;
  lock.keyTagPos = enemy->stateVo->nowPosV2->Clone();
  lock.keyTagFow = BatTool::GetForwardByTowPos(*caster.stateVo->nowPos, *enemy->stateVo->nowPos);
  lock.ifOK = true;
  lock.ifAOE = false;
  return true;
}

bool EndWhenLockedActorFalls(BaseSkillExecute& unit, int64_t t) {
  const BaseActive* key = unit.targetData->keyActor;
  if (key && key->stateVo->state < StateDefine::REVIVE) return false;
  EndIdle(unit, t);
  if (BaseJudgerSkillCast* judge = unit.ownActive->stateVo->useJudege) judge->MakeJudgeClearRemberFxAndMic();
  return true;
}

void ReleaseGrab(BaseActive& caster) {
  StateVo& state = *caster.stateVo;
  // The grabbed actor's flag, set by the Grab effect, must be cleared before the pointer to it is
  // dropped. With nobody held this does nothing, so it can be called again.
  if (state.remZhuaBuActor) state.remZhuaBuActor->stateVo->ifBeiZhuaBu = false;
  state.remZhuaBuActor = nullptr;
}

}  // namespace Veyrun::ChannelSteps
