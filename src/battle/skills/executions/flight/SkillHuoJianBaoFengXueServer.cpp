/*
 * Sends a shot to the lock point and then lets the shared tick step work from its arrival. Create
 * turns the flight's frame count into the arrival frame, from which both the first takeFrame and
 * the end are set.
 */
#include "battle/skills/executions/flight/SkillHuoJianBaoFengXueServer.h"

#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/skills/executions/ExecutionSteps.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {

void SkillHuoJianBaoFengXueServer::Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
                                          std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo,
                                          int64_t nowframe, bool chuFaBeiDong, BattleControl* batControl) {
  VEYRUN_HOTFIX(&SkillHuoJianBaoFengXueServer::Create, this, atkActor, sendData, tmpSkiVo, effectVo, nowframe,
                chuFaBeiDong, batControl);
  if (!StandardStart(atkActor, sendData, std::move(tmpSkiVo), effectVo, nowframe, chuFaBeiDong, batControl)) return;
  const int64_t arrival = BattleMath::WrapAdd(nowframe, static_cast<int64_t>(ExecutionSteps::ShotAtLockPoint(*this)));
  // The caster's state gets the arrival frame too, replacing whatever value it held.
  atkActor->stateVo->oldSkillEftTakeFrame = arrival;
  takeFrame = arrival;
  // The lifetime counts from the arrival, not from the cast: cast on frame 100 with 12 flight
  // frames and eftAllTime 60, the arrival is 112 and the end 172.
  endFrame = BattleMath::WrapAdd(arrival, static_cast<int64_t>(effectVo->eftAllTime));
  TianJiaJiBenTeXiao();
  ZhiXingJiNengKaiShiShiBeiDong();
}

void SkillHuoJianBaoFengXueServer::OnFrame(int64_t nowframe) {
  VEYRUN_HOTFIX(&SkillHuoJianBaoFengXueServer::OnFrame, this, nowframe);
  ExecutionSteps::Tick(*this, nowframe);
}

}  // namespace Veyrun
