/*
 * Drives a channelled skill whose timing lies entirely in ChannelSteps. Create begins the timeline
 * on the cast frame, then runs the base effect and the start passives; OnFrame lets a frame
 * through only when a tick is due.
 */
#include "battle/skills/executions/channel/SkillZhengYiServer.h"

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

void SkillZhengYiServer::Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
                                std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo,
                                int64_t nowframe, bool chuFaBeiDong, BattleControl* batControl) {
  VEYRUN_HOTFIX(&SkillZhengYiServer::Create, this, atkActor, sendData, tmpSkiVo, effectVo, nowframe, chuFaBeiDong,
                batControl);
  // tmpSkiVo is given away in this call, so nothing below may read it. A refused start leaves
  // before the timeline, the effect and the passives.
  if (!StandardStart(atkActor, sendData, std::move(tmpSkiVo), effectVo, nowframe, chuFaBeiDong, batControl)) return;
  ChannelSteps::StartTimeline(*this, nowframe);
  TianJiaJiBenTeXiao();
  ZhiXingJiNengKaiShiShiBeiDong();
}

void SkillZhengYiServer::OnFrame(int64_t nowframe) {
  VEYRUN_HOTFIX(&SkillZhengYiServer::OnFrame, this, nowframe);
  if (!ChannelSteps::TickDue(*this, nowframe)) return;
  ChannelSteps::Tick(*this, nowframe);
  // Comes after the tick, so the check sees what this frame's tick did to the locked actor.
  ChannelSteps::EndWhenLockedActorFalls(*this, nowframe);
}

}  // namespace Veyrun
