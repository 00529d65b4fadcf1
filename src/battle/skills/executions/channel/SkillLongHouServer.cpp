/*
 * Ticks on one enemy at a time and moves the lock when that enemy is lost. Create is the standard
 * start; OnFrame checks the lock on both sides of the tick, and each successful re-lock is
 * followed by the view hook. A failed re-lock before the tick skips both the stack and the tick.
 */
#include "battle/skills/executions/channel/SkillLongHouServer.h"

#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/skills/executions/ChannelSteps.h"
#include "battle/space/BattleV2.h"
#include "core/defines/BattleDefine.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {

void SkillLongHouServer::Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
                                std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo,
                                int64_t nowframe, bool chuFaBeiDong, BattleControl* batControl) {
  VEYRUN_HOTFIX(&SkillLongHouServer::Create, this, atkActor, sendData, tmpSkiVo, effectVo, nowframe, chuFaBeiDong,
                batControl);
  if (!StandardStart(atkActor, sendData, std::move(tmpSkiVo), effectVo, nowframe, chuFaBeiDong, batControl)) return;
  ChannelSteps::StartTimeline(*this, nowframe);
  TianJiaJiBenTeXiao();
  ZhiXingJiNengKaiShiShiBeiDong();
}

void SkillLongHouServer::OnFrame(int64_t nowframe) {
  VEYRUN_HOTFIX(&SkillLongHouServer::OnFrame, this, nowframe);
  if (!ChannelSteps::TickDue(*this, nowframe)) return;
  if (!ChannelSteps::LockHeld(*this)) {
    if (!ChannelSteps::ReLock(*this, nowframe)) return;
    ShuaXinLongHouMuBiaoFx();
  }
  StateVo& caster = *ownActive->stateVo;
  // Counted before the tick, so the first tick already sees one stack more than the caster had at
  // the start.
  caster.beiDong1141Ceng = BattleMath::WrapAdd(caster.beiDong1141Ceng, 1);
  ChannelSteps::Tick(*this, nowframe);
  // A target the tick killed or hid gives way to the next nearest in the same frame.
  const BaseActive* key = targetData->keyActor;
  // The lock stays if the target exists, its state is not beyond TUJI and it is not invisible;
  // failing one of these leads to the re-lock.
  if (key && key->stateVo->state <= StateDefine::TUJI && !key->stateVo->ifYinShen()) return;
  if (ChannelSteps::ReLock(*this, nowframe)) ShuaXinLongHouMuBiaoFx();
}

}  // namespace Veyrun
