/*
 * Holds a rocket back for a delay and then flies it straight along the facing the caster had at
 * the cast. Create builds its own lock and plans the whole path at once; OnFrame cancels during
 * the delay if the caster leaves the channelling state, shows the start effect on the launch
 * frame, and flies and hits after it.
 */
#include "battle/skills/executions/flight/SkillYanShiHuoJianServer.h"

#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/skills/executions/FlightSteps.h"
#include "battle/space/BattleV2.h"
#include "core/defines/BattleDefine.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {

void SkillYanShiHuoJianServer::Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
                                      std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo,
                                      int64_t nowframe, bool chuFaBeiDong, BattleControl* batControl) {
  VEYRUN_HOTFIX(&SkillYanShiHuoJianServer::Create, this, atkActor, sendData, tmpSkiVo, effectVo, nowframe, chuFaBeiDong,
                batControl);
  // StandardStart is not called here, so the fields this class relies on are filled by hand, and
  // there is no refused start.
  battleControl = batControl;
  ownActive = atkActor;
  skiEffectVo = effectVo;
  unitWorking = true;
  ifFengNu = false;
  keYiChuFaBeiDong = chuFaBeiDong;
  // Its own lock on the caster's facing; the judge's lock and the row's rule are not used.
  targetData = SkiLockTargetData::New();
  targetData->keyActor = nullptr;
  targetData->ifOK = true;
  targetData->ifAOE = true;
  targetData->keyTagPos->x = 101;
  targetData->keyTagPos->y = 0;
  // No actor is followed. The facing is copied by value below, so a caster who turns during the
  // delay does not turn the path.
  nowSkiTarget = nullptr;
  *targetData->keyTagFow = *atkActor->stateVo->nowForward;
  *nowSkillForward = *atkActor->stateVo->nowForward;
  skillVo = std::move(tmpSkiVo);
  createFrame = nowframe;
  takeFrame = BattleMath::WrapAdd(nowframe, static_cast<int64_t>(effectVo->yanChiTime));
  RecordCast(nowframe);
  FlightSteps::DefaultSpeed(*effectVo);
  needFrame = FlightSteps::StraightFrames(*effectVo);
  FlightSteps::StartAtCaster(*this);
  // Here takeFrame is the launch, not a hit: cast on frame 100 with yanChiTime 30 and needFrame
  // 20, the launch is 130 and the end 150.
  endFrame = BattleMath::WrapAdd(takeFrame, static_cast<int64_t>(needFrame));
  FlightSteps::EndAlongForward(*this);
  frameDis = effectVo->flySpeed;
  // The start effect waits for the end of the delay.
  ZhiXingJiNengKaiShiShiBeiDong();
}

void SkillYanShiHuoJianServer::OnFrame(int64_t nowframe) {
  VEYRUN_HOTFIX(&SkillYanShiHuoJianServer::OnFrame, this, nowframe);
  if (!unitWorking || nowframe > endFrame) return;
  if (nowframe < takeFrame) {
    if (ownActive->stateVo->state != StateDefine::USESKILL_CONTINUE) {
      // The start passives have already run at the cast; cancelling stops only the start effect
      // and the flight.
      endFrame = nowframe;
      unitWorking = false;
    }
    return;
  }
  if (nowframe == takeFrame) {
    TianJiaJiBenTeXiao();
    // No hit on the launch frame: the first comes one frame later, with 1 frame elapsed.
    return;
  }
  FlightSteps::FlyTo(*this, BattleMath::WrapSub(nowframe, takeFrame));
  TakeTheSkillEffect();
}

}  // namespace Veyrun
