/*
 * Flies a skill in a straight line from the caster, hitting on each frame it handles. Create
 * settles the speed, the frame count, the start and then the end point, each step building on the
 * earlier ones; OnFrame turns the elapsed frames into a position and hits there.
 */
#include "battle/skills/executions/flight/SkillZhiFeiServer.h"

#include "base/HotFix.h"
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

void SkillZhiFeiServer::Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
                               std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo,
                               int64_t nowframe, bool chuFaBeiDong, BattleControl* batControl) {
  VEYRUN_HOTFIX(&SkillZhiFeiServer::Create, this, atkActor, sendData, tmpSkiVo, effectVo, nowframe, chuFaBeiDong,
                batControl);
  if (!StandardStart(atkActor, sendData, std::move(tmpSkiVo), effectVo, nowframe, chuFaBeiDong, batControl)) return;
  FlightSteps::DefaultSpeed(*effectVo);
  needFrame = FlightSteps::StraightFrames(*effectVo);
  // Must stand before fxEndPos, which is measured from startPos. Unlike the flight that returns,
  // the end point takes the full product: 10 frames at speed 50 give 500, times disScale.
  FlightSteps::StartAtCaster(*this);
  endFrame = BattleMath::WrapAdd(nowframe, static_cast<int64_t>(needFrame));
  // Three products in this order, each rounded to float.
  fxEndPos = startPos->Jia(*nowSkillForward->Cheng(static_cast<float>(needFrame))
                                ->Cheng(static_cast<float>(effectVo->flySpeed))
                                ->Cheng(BatTool::disScale));
  frameDis = effectVo->flySpeed;
  TianJiaJiBenTeXiao();
  ZhiXingJiNengKaiShiShiBeiDong();
}

void SkillZhiFeiServer::OnFrame(int64_t nowframe) {
  VEYRUN_HOTFIX(&SkillZhiFeiServer::OnFrame, this, nowframe);
  // Created on frame 100 with needFrame 10, frame 110 still flies and hits, while 111 is turned
  // away. unitWorking is not cleared here; the frame number ends the flight.
  if (!unitWorking || nowframe > endFrame) return;
  FlightSteps::FlyTo(*this, BattleMath::WrapSub(nowframe, createFrame));
  TakeTheSkillEffect();
}

}  // namespace Veyrun
