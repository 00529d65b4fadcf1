/*
 * Computes how many frames a flight takes and where it starts, ends and stands in between. The
 * order of calls matters: the speed is defaulted before a length is divided by it, and startPos,
 * nowSkillForward and needFrame are set before EndAlongForward and FlyTo read them. The lengths
 * truncate differently, so one cannot stand in for another.
 */
#include "battle/skills/executions/FlightSteps.h"

#include "battle/core/BattleMath.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BaseSkillExecute.h"
#include "battle/space/BatTool.h"
#include "battle/space/BattleV2.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun::FlightSteps {

using BattleMath::ToInt32;
using BattleMath::WrapMul;

void DefaultSpeed(const StaticEffectVo& row) {
  if (row.flySpeed == 0) row.SetFlySpeed(kDefaultFlySpeed);
}

// 100 at speed 30 gives 4.32, so 4 frames, while 90 gives 3.99 and stays 3. A remainder below
// about 0.01 of a frame adds none.
int32_t StraightFrames(const StaticEffectVo& row) {
  const float frames = static_cast<float>(row.maxFlightDis) / static_cast<float>(row.flySpeed) + 0.99f;
  return ToInt32(static_cast<double>(frames));
}

int32_t ProjectileFrames(double distance, int32_t flySpeed) {
  return ToInt32(distance / static_cast<double>(flySpeed) + static_cast<double>(0.99f));
}

int32_t OutAndBackFrames(const StaticEffectVo& row) {
  if (row.flySpeed == 0) return 0;
  const float half = static_cast<float>(row.maxFlightDis) / static_cast<float>(row.flySpeed);
  // The half is truncated before doubling, so both legs are equally long: 100 at speed 30 gives 3,
  // then 6.
  return WrapMul(int32_t{2}, ToInt32(static_cast<double>(half)));
}

void StartAtCaster(BaseSkillExecute& unit) {
  unit.startPos = unit.ownActive->stateVo->nowPosV2->Jia(*unit.nowSkillForward->Cheng(0.5f));
  unit.nowSkiPos = unit.startPos;
}

void EndAlongForward(BaseSkillExecute& unit) {
  // Whole frames times speed may pass maxFlightDis: 4 frames at 30 reach 120 for a row of 100. The
  // product wraps on overflow.
  const int32_t dis = WrapMul(unit.needFrame, unit.skiEffectVo->flySpeed);
  unit.fxEndPos = unit.startPos->Jia(*unit.nowSkillForward->Cheng(BatTool::disScale * static_cast<float>(dis)));
}

void FlyTo(BaseSkillExecute& unit, int64_t flown) {
  // A flight of 0 frames gives 0 / 0: the NaN point of the rules, kept.
  const float t = static_cast<float>(flown) / static_cast<float>(unit.needFrame);
  // nowSkiPos is pointed at another vector, not written in place, because after StartAtCaster it
  // is the same object as startPos, which has to stay put.
  unit.nowSkiPos = BattleV2::Lerp(*unit.startPos, *unit.fxEndPos, t);
}

}  // namespace Veyrun::FlightSteps
