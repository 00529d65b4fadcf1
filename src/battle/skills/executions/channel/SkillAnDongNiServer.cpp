/*
 * Aims for itself instead of using the sent lock: Create takes the caster's current enemy, or
 * leaves the execution inert when that enemy is missing or dead. OnFrame then passes its gates in
 * order, first that a tick is due, then that the lock holds or a new one is found, before the tick
 * runs. Both work on the execution's own fields, which Create must fill before the timeline
 * starts.
 */
#include "battle/skills/executions/channel/SkillAnDongNiServer.h"

#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleRoleVo.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/skills/executions/ChannelSteps.h"
#include "battle/space/BattleV2.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {

void SkillAnDongNiServer::Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
                                 std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo,
                                 int64_t nowframe, bool chuFaBeiDong, BattleControl* batControl) {
  VEYRUN_HOTFIX(&SkillAnDongNiServer::Create, this, atkActor, sendData, tmpSkiVo, effectVo, nowframe, chuFaBeiDong,
                batControl);
  (void)sendData;
  (void)chuFaBeiDong;
  ownActive = atkActor;
  battleControl = batControl;
  unitWorking = true;
  BaseActive* enemy = atkActor->stateVo->targetEnemy;
  // The refusal comes before RecordCast, so a cast without a living enemy is not recorded here and
  // starts no timeline.
  if (!enemy || enemy->battleRoleVo->hp <= 0) {
    unitWorking = false;
    endFrame = 0;
    ownActive = nullptr;
    skillVo = nullptr;
    return;
  }
  skiEffectVo = effectVo;
  // Whatever the caller passed: this execution never triggers passives.
  keYiChuFaBeiDong = false;
  ifFengNu = false;
  const StateVo& caster = *atkActor->stateVo;
  targetData = SkiLockTargetData::New();
  targetData->ifOK = true;
  targetData->keyActor = enemy;
  // The raw difference, not a unit vector.
  targetData->keyTagFow = enemy->stateVo->nowPos->Jian3(*caster.nowPos);
  // The origin is the caster, not the enemy; startPos and nowSkiPos below receive copies of the
  // values.
  targetData->keyTagPos = caster.nowPos;
  // From here tmpSkiVo is empty, so later steps must go through skillVo.
  skillVo = std::move(tmpSkiVo);
  createFrame = nowframe;
  RecordCast(nowframe);
  skillVo->tempXuLi = 0;
  nowSkiTarget = enemy;
  *nowSkillForward = *targetData->keyTagFow;
  *startPos = *targetData->keyTagPos;
  *nowSkiPos = *targetData->keyTagPos;
  ChannelSteps::StartTimeline(*this, nowframe);
  TianJiaJiBenTeXiao();
  ZhiXingJiNengKaiShiShiBeiDong();
}

void SkillAnDongNiServer::OnFrame(int64_t nowframe) {
  VEYRUN_HOTFIX(&SkillAnDongNiServer::OnFrame, this, nowframe);
  if (!ChannelSteps::TickDue(*this, nowframe)) return;
  // ReLock is tried only when the lock is lost; if it fails as well, this frame brings no tick.
  if (!ChannelSteps::LockHeld(*this) && !ChannelSteps::ReLock(*this, nowframe)) return;
  ChannelSteps::Tick(*this, nowframe);
}

}  // namespace Veyrun
