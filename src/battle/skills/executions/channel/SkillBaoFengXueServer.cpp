/*
 * Runs a periodic area tick on the shared channel steps. Create relies on StandardStart for lock
 * and fields and then starts the timeline; OnFrame refreshes the centre where the row asks for it
 * and ticks. The centre lives in nowSkiPos, so it has to be set before the tick.
 */
#include "battle/skills/executions/channel/SkillBaoFengXueServer.h"

#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/skills/executions/ChannelSteps.h"
#include "battle/space/BattleV2.h"
#include "core/defines/SkillDefine.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {

void SkillBaoFengXueServer::Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
                                   std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo,
                                   int64_t nowframe, bool chuFaBeiDong, BattleControl* batControl) {
  VEYRUN_HOTFIX(&SkillBaoFengXueServer::Create, this, atkActor, sendData, tmpSkiVo, effectVo, nowframe, chuFaBeiDong,
                batControl);
  // A refused start returns before the timeline, the effects and the start passives, so none of
  // them run for a failed lock.
  if (!StandardStart(atkActor, sendData, std::move(tmpSkiVo), effectVo, nowframe, chuFaBeiDong, batControl)) return;
  ChannelSteps::StartTimeline(*this, nowframe);
  TianJiaJiBenTeXiao();
  ZhiXingJiNengKaiShiShiBeiDong();
}

void SkillBaoFengXueServer::OnFrame(int64_t nowframe) {
  VEYRUN_HOTFIX(&SkillBaoFengXueServer::OnFrame, this, nowframe);
  // This gate also guards the position below: without it the centre would follow the caster on
  // frames that have no tick.
  if (!ChannelSteps::TickDue(*this, nowframe)) return;
  // The caster's own position object: a move gives the caster a new one, so between ticks
  // this keeps the point of the last tick.
  if (skiEffectVo->targetType == SkillDefine::JudgeTarget_OwnPosAndOwnFoward) nowSkiPos = ownActive->stateVo->nowPosV2;
  ChannelSteps::Tick(*this, nowframe);
}

}  // namespace Veyrun
