/*
 * Shared steps for executions that strike a place, working on the fields of the unit passed in and
 * keeping no state here. Tick puts a frame test before the channel tick, so a caller can run it on
 * every frame. ShotAtLockPoint prepares a flight, and InertWithoutActor switches a unit off.
 */
#include "battle/skills/executions/ExecutionSteps.h"

#include <string>

#include "battle/fighter/BaseActive.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BaseSkillExecute.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/skills/executions/ChannelSteps.h"
#include "battle/skills/executions/FlightSteps.h"
#include "battle/space/BatTool.h"
#include "battle/space/BattleV2.h"
#include "tables/battle/SkillTables.h"

namespace Veyrun::ExecutionSteps {

bool Tick(BaseSkillExecute& unit, int64_t nowframe) {
  if (!ChannelSteps::Stepping(unit, nowframe) || nowframe < unit.takeFrame) return false;
  ChannelSteps::Tick(unit, nowframe);
  return true;
}

// The default speed must be written before the division by flySpeed. A distance of 100 at speed 30
// gives 3.33 + 0.99 = 4.32, so 4 frames; a caster standing on the lock point gives 0.
int32_t ShotAtLockPoint(BaseSkillExecute& unit) {
  unit.ifFengNu = false;
  unit.nowSkiTarget = nullptr;
  *unit.startPos = *unit.ownActive->stateVo->nowPosV2;
  *unit.fxEndPos = *unit.targetData->keyTagPos;
  *unit.nowSkiPos = *unit.targetData->keyTagPos;
  FlightSteps::DefaultSpeed(*unit.skiEffectVo);
  const double distance = BatTool::GetChiDisByV2(*unit.startPos, *unit.nowSkiPos);
  unit.needFrame = FlightSteps::ProjectileFrames(distance, unit.skiEffectVo->flySpeed);
  return unit.needFrame;
}

void InertWithoutActor(BaseSkillExecute& unit, const char* what) {
  unit.LogRowFaultOnce((std::string("locks no actor for ") + what + "; it does nothing").c_str());
  unit.unitWorking = false;
  unit.endFrame = 0;
  unit.ownActive = nullptr;
  unit.skillVo = nullptr;
}

}  // namespace Veyrun::ExecutionSteps
