/*
 * Ticks on a locked actor and credits what each tick adds to the skill's damage total to a pool on
 * the caster. Create is the standard start; OnFrame measures the total around the tick, and last
 * checks whether the locked actor fell.
 */
#include "battle/skills/executions/channel/SkillLangRenLianJiServer.h"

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

void SkillLangRenLianJiServer::Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
                                      std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo,
                                      int64_t nowframe, bool chuFaBeiDong, BattleControl* batControl) {
  VEYRUN_HOTFIX(&SkillLangRenLianJiServer::Create, this, atkActor, sendData, tmpSkiVo, effectVo, nowframe, chuFaBeiDong,
                batControl);
  if (!StandardStart(atkActor, sendData, std::move(tmpSkiVo), effectVo, nowframe, chuFaBeiDong, batControl)) return;
  ChannelSteps::StartTimeline(*this, nowframe);
  TianJiaJiBenTeXiao();
  ZhiXingJiNengKaiShiShiBeiDong();
}

void SkillLangRenLianJiServer::OnFrame(int64_t nowframe) {
  VEYRUN_HOTFIX(&SkillLangRenLianJiServer::OnFrame, this, nowframe);
  if (!ChannelSteps::TickDue(*this, nowframe)) return;
  // The local reference keeps the skill alive for the second reading of the total, even if the
  // tick makes the execution drop skillVo.
  const std::shared_ptr<BattleSkillVo> skill = skillVo;
  StateVo& caster = *ownActive->stateVo;
  const int64_t before = skill->allDmgInThisUnit;
  ChannelSteps::Tick(*this, nowframe);
  // Just the growth is added, since the total runs over the whole execution: 300 before and 450
  // after the tick put 150 into the pool.
  caster.beiDongSki22XueChi =
      BattleMath::WrapAdd(caster.beiDongSki22XueChi, BattleMath::WrapSub(skill->allDmgInThisUnit, before));
  ChannelSteps::EndWhenLockedActorFalls(*this, nowframe);
}

}  // namespace Veyrun
