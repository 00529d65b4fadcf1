/*
 * Holds one enemy for the length of a channel and hits on a timer. Create either takes hold,
 * recording it both in the caster's remZhuaBuActor and in the target's ifBeiZhuaBu, or fails and
 * ends in the creation frame. OnFrame checks the held actor first, then the caster's state, and
 * ticks if both still fit. The grab is let go in OnDestroy and ClearFxWhenBattleEnd too, so ends
 * that do not release it themselves are covered.
 */
#include "battle/skills/executions/channel/SkillAmuLianJiServer.h"

#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/ActorLogicDataVo.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/skills/executions/ChannelSteps.h"
#include "core/defines/BattleDefine.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {
void SkillAmuLianJiServer::Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
                                  std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo,
                                  int64_t nowframe, bool chuFaBeiDong, BattleControl* batControl) {
  VEYRUN_HOTFIX(&SkillAmuLianJiServer::Create, this, atkActor, sendData, tmpSkiVo, effectVo, nowframe, chuFaBeiDong,
                batControl);
  if (!StandardStart(atkActor, sendData, std::move(tmpSkiVo), effectVo, nowframe, chuFaBeiDong, batControl)) return;
  ifFengNu = false;
  // The start passives come first; the start effect waits for the first tick.
  ZhiXingJiNengKaiShiShiBeiDong();
  ChannelSteps::StartTimeline(*this, nowframe);
  StateVo& caster = *atkActor->stateVo;
  BaseActive* key = targetData->keyActor;
  // A lock rule that names only a point gives the grab no one to hold.
  if (!key) LogRowFaultOnce("locks no actor for a grab; the grab fails");
  // The target must accept control effects and not be held already, so two casters cannot hold the
  // same actor.
  if (key && key->actorLogAsb->GetIfCouldBeAddKongZhiBuff() && !key->stateVo->ifBeiZhuaBu) {
    caster.remZhuaBuActor = key;
    key->stateVo->ifBeiZhuaBu = true;
    atkActor->HeroAniChange(10, "");
    key->InterruptWhenActorGetDebuff();
    return;
  }
  // The failed grab: the caster goes straight to recovery and out of its channel. This cast has
  // set no hold, so the release below concerns an actor the caster may still have from before.
  caster.houYaoStartFrame = nowframe;
  caster.state = StateDefine::NONE;
  atkActor->HeroAniChange(1, "");
  ChannelSteps::ReleaseGrab(*atkActor);
  ChannelSteps::End(*this, nowframe);
  // The start passives have run; no end passives follow.
  keYiChuFaBeiDong = false;
}

void SkillAmuLianJiServer::OnFrame(int64_t nowframe) {
  VEYRUN_HOTFIX(&SkillAmuLianJiServer::OnFrame, this, nowframe);
  if (!ChannelSteps::Stepping(*this, nowframe)) return;
  StateVo& caster = *ownActive->stateVo;
  const BaseActive* grabbed = caster.remZhuaBuActor;
  // Let go by another rule while still working: nothing is held, so it ends.
  if (!grabbed) {
    ChannelSteps::End(*this, nowframe);
    return;
  }
  const int32_t held = grabbed->stateVo->state;
  // The held actor's state ends the channel before the caster's is looked at. The caster is set
  // idle here, and the hold itself is released later by OnDestroy.
  if (held == StateDefine::TUJI || held == StateDefine::REVIVE) {
    caster.state = StateDefine::NONE;
    ownActive->HeroAniChange(1, "");
    ChannelSteps::End(*this, nowframe);
    return;
  }
  if (caster.state == StateDefine::USESKILL_CONTINUE) {
    // A lock that is no longer valid ends the execution but leaves the caster's state and
    // animation as they are.
    if (!targetData->ifOK) {
      ChannelSteps::End(*this, nowframe);
      return;
    }
    if (nowframe < takeFrame) return;
    // Reached on every due tick, not just the first, so the effect is added again with each hit.
    TianJiaJiBenTeXiao();
    ChannelSteps::Tick(*this, nowframe);
    return;
  }
  // The caster has left the channel. In this state it lets go at once and changes its animation;
  // in any other state the execution just ends, leaving alone what the caster is now doing.
  if (caster.state == StateDefine::TUJI) {
    ChannelSteps::ReleaseGrab(*ownActive);
    ownActive->HeroAniChange(1, "");
  }
  ChannelSteps::End(*this, nowframe);
}

void SkillAmuLianJiServer::OnDestroy() {
  VEYRUN_HOTFIX(&SkillAmuLianJiServer::OnDestroy, this);
  // Runs before the base's end, while ownActive is known to be set. Releasing again after an
  // earlier release is fine, since ReleaseGrab acts only on an actor still held.
  if (ownActive) ChannelSteps::ReleaseGrab(*ownActive);
  BaseSkillExecute::OnDestroy();
}

void SkillAmuLianJiServer::ClearFxWhenBattleEnd() {
  VEYRUN_HOTFIX(&SkillAmuLianJiServer::ClearFxWhenBattleEnd, this);
  if (ownActive) ChannelSteps::ReleaseGrab(*ownActive);
  BaseSkillExecute::ClearFxWhenBattleEnd();
}

}  // namespace Veyrun
