/*
 * Delivers one delayed hit to a locked actor, with the delay taken from the distance at the cast.
 * Create works out the arrival frame, or shuts the skill down when there is no actor to fly to;
 * OnFrame does nothing until that frame. No position is worked out in between.
 */
#include "battle/skills/executions/flight/SkillZiDanServer.h"

#include "base/HotFix.h"
#include "battle/core/BattleCenter.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/skills/executions/FlightSteps.h"
#include "battle/space/BatTool.h"
#include "battle/space/BattleV2.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {

void SkillZiDanServer::Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
                              std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo, int64_t nowframe,
                              bool chuFaBeiDong, BattleControl* batControl) {
  VEYRUN_HOTFIX(&SkillZiDanServer::Create, this, atkActor, sendData, tmpSkiVo, effectVo, nowframe, chuFaBeiDong,
                batControl);
  if (!StandardStart(atkActor, sendData, std::move(tmpSkiVo), effectVo, nowframe, chuFaBeiDong, batControl)) return;
  *startPos = *atkActor->stateVo->nowPosV2;
  *nowSkiPos = *atkActor->stateVo->nowPosV2;
  FlightSteps::DefaultSpeed(*effectVo);
  if (!nowSkiTarget) {
    // A lock rule that names only a point gives the projectile nothing to fly to.
    LogRowFaultOnce("locks no actor for a projectile; it does nothing");
    // StandardStart has already succeeded, so the skill is shut down by hand. With unitWorking
    // false, OnFrame returns before it could reach the cleared ownActive.
    unitWorking = false;
    endFrame = 0;
    ownActive = nullptr;
    skillVo = nullptr;
    return;
  }
  // Measured once, so a target that moves later does not change the arrival: cast on frame 100
  // with needFrame 15, the hit stays on 115.
  const double distance = BatTool::GetChiDisByV2(*atkActor->stateVo->nowPosV2, *nowSkiTarget->stateVo->nowPosV2);
  needFrame = FlightSteps::ProjectileFrames(distance, effectVo->flySpeed);
  takeFrame = BattleMath::WrapAdd(nowframe, static_cast<int64_t>(needFrame));
  endFrame = takeFrame;
  battleControl->trace().Add(battleControl->battleCenter->surplusFrame, " needFrame:", needFrame,
                             " takeFrame:", takeFrame, " endFrame:", endFrame, "\n");
  TianJiaJiBenTeXiao();
  ZhiXingJiNengKaiShiShiBeiDong();
}

void SkillZiDanServer::OnFrame(int64_t nowframe) {
  VEYRUN_HOTFIX(&SkillZiDanServer::OnFrame, this, nowframe);
  // takeFrame and endFrame are equal, so the hit needs a call on exactly that frame; a later one
  // is turned away.
  if (!unitWorking || nowframe > endFrame || nowframe != takeFrame) return;
  // A clone, so the hit keeps its own point and does not share the caster's position object.
  nowSkiPos = ownActive->stateVo->nowPosV2->Clone();
  TakeTheSkillEffect();
  endFrame = nowframe;
  unitWorking = false;
}

}  // namespace Veyrun
