/*
 * Flies a skill in a straight line from a point near the lock's point, with a hit on each frame it
 * handles. Create fixes the path and its length in frames, and OnFrame places the skill by the
 * frames elapsed since creation.
 */
#include "battle/skills/executions/flight/SkillTeShuZhiFeiServer.h"

#include "base/HotFix.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleMath.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/BattleSkillVo.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/skills/executions/FlightSteps.h"
#include "battle/space/BattleV2.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun {

void SkillTeShuZhiFeiServer::Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
                                    std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo,
                                    int64_t nowframe, bool chuFaBeiDong, BattleControl* batControl) {
  VEYRUN_HOTFIX(&SkillTeShuZhiFeiServer::Create, this, atkActor, sendData, tmpSkiVo, effectVo, nowframe, chuFaBeiDong,
                batControl);
  if (!StandardStart(atkActor, sendData, std::move(tmpSkiVo), effectVo, nowframe, chuFaBeiDong, batControl)) return;
  // Comes before StraightFrames and the copy into frameDis, so both work on the row after the
  // default speed is settled.
  FlightSteps::DefaultSpeed(*effectVo);
  needFrame = FlightSteps::StraightFrames(*effectVo);
  startPos = targetData->keyTagPos->Jian3(*nowSkillForward->Cheng(0.5f));
  // Both pointers now name the same point, so a write through nowSkiPos would also shift the start
  // of the path.
  nowSkiPos = startPos;
  endFrame = BattleMath::WrapAdd(nowframe, static_cast<int64_t>(needFrame));
  FlightSteps::EndAlongForward(*this);
  frameDis = effectVo->flySpeed;
  TianJiaJiBenTeXiao();
  ZhiXingJiNengKaiShiShiBeiDong();
}

void SkillTeShuZhiFeiServer::OnFrame(int64_t nowframe) {
  VEYRUN_HOTFIX(&SkillTeShuZhiFeiServer::OnFrame, this, nowframe);
  if (!unitWorking || nowframe > endFrame) return;
  // The guard above lets endFrame itself through: with needFrame 10 the last call flies to 10
  // elapsed frames and still hits.
  FlightSteps::FlyTo(*this, BattleMath::WrapSub(nowframe, createFrame));
  TakeTheSkillEffect();
}

}  // namespace Veyrun
