/*
 * Runs an area that goes on hitting independently of its caster. Create takes its frames from
 * ChannelSteps::StartTimeline, and OnFrame hands each frame to ExecutionSteps::Tick, which reads
 * and advances the same takeFrame. The timeline is set before the start effect and the start
 * passives run.
 */
#include "battle/skills/executions/area/SkillTuoShouBaoFengXueServer.h"

#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/skills/executions/ChannelSteps.h"
#include "battle/skills/executions/ExecutionSteps.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {

void SkillTuoShouBaoFengXueServer::Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
                                          std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo,
                                          int64_t nowframe, bool chuFaBeiDong, BattleControl* batControl) {
  VEYRUN_HOTFIX(&SkillTuoShouBaoFengXueServer::Create, this, atkActor, sendData, tmpSkiVo, effectVo, nowframe,
                chuFaBeiDong, batControl);
  // A refused start returns here, before a timeline is set and before any start passive runs.
  if (!StandardStart(atkActor, sendData, std::move(tmpSkiVo), effectVo, nowframe, chuFaBeiDong, batControl)) return;
  // Not bound to the caster: the area outlives whatever it does.
  ChannelSteps::StartTimeline(*this, nowframe, false);
  TianJiaJiBenTeXiao();
  ZhiXingJiNengKaiShiShiBeiDong();
}

void SkillTuoShouBaoFengXueServer::OnFrame(int64_t nowframe) {
  VEYRUN_HOTFIX(&SkillTuoShouBaoFengXueServer::OnFrame, this, nowframe);
  // The answer is dropped because nothing depends on whether this frame hit. With takeFrame 110
  // and shuaXinTime 15, the frames 111 to 124 do nothing and 125 hits.
  ExecutionSteps::Tick(*this, nowframe);
}

}  // namespace Veyrun
