/*
 * Ticks around a caster who is free to walk. Create centres the skill on the caster and sets the
 * move flag; OnFrame brings the centre up to date before each tick; OnDestroy takes the flag back.
 * The flag sits on the caster's state, not in this execution, so setting and clearing must stay
 * paired.
 */
#include "battle/skills/executions/channel/SkillXuanFengZhanServer.h"

#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/skills/executions/ChannelSteps.h"
#include "battle/space/BattleV2.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {

void SkillXuanFengZhanServer::Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
                                     std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo,
                                     int64_t nowframe, bool chuFaBeiDong, BattleControl* batControl) {
  VEYRUN_HOTFIX(&SkillXuanFengZhanServer::Create, this, atkActor, sendData, tmpSkiVo, effectVo, nowframe, chuFaBeiDong,
                batControl);
  if (!StandardStart(atkActor, sendData, std::move(tmpSkiVo), effectVo, nowframe, chuFaBeiDong, batControl)) return;
  // Centred on the caster, not on the lock point, and not bound to the channel: a dying
  // caster ends it at its next frame, out of the channel.
  *startPos = *atkActor->stateVo->nowPosV2;
  *nowSkiPos = *atkActor->stateVo->nowPosV2;
  ChannelSteps::StartTimeline(*this, nowframe, false);
  // Set after StandardStart has succeeded, so a refused cast does not touch the caster's movement.
  atkActor->stateVo->ifCouldMoveInSki = true;
  TianJiaJiBenTeXiao();
  ZhiXingJiNengKaiShiShiBeiDong();
}

void SkillXuanFengZhanServer::OnFrame(int64_t nowframe) {
  VEYRUN_HOTFIX(&SkillXuanFengZhanServer::OnFrame, this, nowframe);
  if (!ChannelSteps::TickDue(*this, nowframe)) return;
  // A clone gives the skill its own position object, so the centre stays at the point of this tick
  // until the next one is due.
  nowSkiPos = ownActive->stateVo->nowPosV2->Clone();
  ChannelSteps::Tick(*this, nowframe);
}

void SkillXuanFengZhanServer::OnDestroy() {
  VEYRUN_HOTFIX(&SkillXuanFengZhanServer::OnDestroy, this);
  // Done before the base call, while ownActive can still be used; without a caster there is no
  // flag to clear.
  if (ownActive) ownActive->stateVo->ifCouldMoveInSki = false;
  BaseSkillExecute::OnDestroy();
}

}  // namespace Veyrun
