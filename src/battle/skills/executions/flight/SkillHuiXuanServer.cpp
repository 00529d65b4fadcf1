/*
 * Moves a skill out to a far point and back while hitting on each frame it handles. Create fixes
 * the turn frame, the far point and the end frame; OnFrame works out the position from the
 * distance in frames to the turn, so it never depends on the previous position.
 */
#include "battle/skills/executions/flight/SkillHuiXuanServer.h"

#include <cmath>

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

void SkillHuiXuanServer::Create(BaseActive* atkActor, std::shared_ptr<SkiLockTargetData> sendData,
                                std::shared_ptr<BattleSkillVo> tmpSkiVo, const StaticEffectVo* effectVo,
                                int64_t nowframe, bool chuFaBeiDong, BattleControl* batControl) {
  VEYRUN_HOTFIX(&SkillHuiXuanServer::Create, this, atkActor, sendData, tmpSkiVo, effectVo, nowframe, chuFaBeiDong,
                batControl);
  if (!StandardStart(atkActor, sendData, std::move(tmpSkiVo), effectVo, nowframe, chuFaBeiDong, batControl)) return;
  // No default speed here: a row without speed flies 0 frames.
  needFrame = FlightSteps::OutAndBackFrames(*effectVo);
  guaiWanFrame = BattleMath::WrapAdd(nowframe, static_cast<int64_t>(needFrame / 2));
  FlightSteps::StartAtCaster(*this);
  const int32_t dis = BattleMath::WrapMul(effectVo->flySpeed, needFrame);
  // The product of speed and frames covers both legs, so the far point takes half of it: speed 50
  // over 20 frames gives 1000, and the turn lies 500, times disScale, ahead of the start.
  fxEndPos = startPos->Jia(*nowSkillForward->Cheng(BatTool::disScale * static_cast<float>(dis) * 0.5f));
  endFrame = BattleMath::WrapAdd(nowframe, static_cast<int64_t>(needFrame));
  frameDis = effectVo->flySpeed;
  TianJiaJiBenTeXiao();
  ZhiXingJiNengKaiShiShiBeiDong();
}

void SkillHuiXuanServer::OnFrame(int64_t nowframe) {
  VEYRUN_HOTFIX(&SkillHuiXuanServer::OnFrame, this, nowframe);
  if (!unitWorking || nowframe > endFrame) return;
  // Taken from the lock's forward and set before the hit below, so the hit on the turn frame
  // already has the reversed direction.
  if (nowframe == guaiWanFrame) nowSkillForward = targetData->keyTagFow->Cheng(-1.0f);
  // 0 frames give 0 / 0 here: the NaN point of the rules, kept.
  const float fromTurn = std::fabs(static_cast<float>(BattleMath::WrapSub(nowframe, guaiWanFrame)));
  // Rises to 1 at the turn and falls again. Created on frame 100 with needFrame 20, the turn is
  // 110: frame 100 gives 0, 105 gives 0.5, 110 gives 1 and 120 gives 0.
  const float t = fromTurn * -2.0f / static_cast<float>(needFrame) + 1.0f;
  nowSkiPos = BattleV2::Lerp(*startPos, *fxEndPos, t);
  TakeTheSkillEffect();
}

}  // namespace Veyrun
