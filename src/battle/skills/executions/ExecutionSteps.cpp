#include "battle/skills/executions/ExecutionSteps.h"

#include <set>
#include <string>

#include "battle/core/BattleMath.h"
#include "battle/fighter/BaseActive.h"
#include "battle/fighter/StateVo.h"
#include "battle/services/BaseSkillExecute.h"
#include "battle/services/SkiLockTargetData.h"
#include "battle/skills/executions/FlightSteps.h"
#include "battle/space/BatTool.h"
#include "battle/space/BattleV2.h"
#include "core/defines/BattleDefine.h"
#include "platform/engine/Debug.h"
#include "tables/SkillTables.h"

namespace Veyrun::ExecutionSteps {

bool CasterChannels(const BaseSkillExecute& unit) {
  return unit.ownActive && unit.ownActive->stateVo->state == StateDefine::USESKILL_CONTINUE;
}

void StartTimeline(BaseSkillExecute& unit, int64_t c, bool bound) {
  StateVo& caster = *unit.ownActive->stateVo;
  caster.oldSkillEftTakeFrame = c;
  unit.takeFrame = BattleMath::WrapAdd(c, static_cast<int64_t>(unit.skiEffectVo->yanChiTime));
  unit.ifQiangGuanZiJi = bound;
  unit.endFrame = BattleMath::WrapAdd(BattleMath::WrapAdd(c, static_cast<int64_t>(unit.skiEffectVo->eftAllTime)),
                                      static_cast<int64_t>(caster.GetExcYinDaoShiJian));
}

void End(BaseSkillExecute& unit, int64_t nowframe) {
  unit.endFrame = nowframe;
  unit.unitWorking = false;
}

bool Tick(BaseSkillExecute& unit, int64_t nowframe) {
  if (!unit.unitWorking || nowframe > unit.endFrame || nowframe < unit.takeFrame) return false;
  unit.TakeTheSkillEffect();
  unit.takeFrame = BattleMath::WrapAdd(nowframe, static_cast<int64_t>(unit.skiEffectVo->shuaXinTime));
  // A hot-fixed hit may have ended the execution.
  if (unit.ownActive) unit.ownActive->stateVo->oldSkillEftTakeFrame = nowframe;
  return true;
}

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
  static std::set<int32_t> logged;
  const int32_t id = unit.skiEffectVo ? unit.skiEffectVo->id : 0;
  if (logged.insert(id).second)
    Engine::Debug::LogError("battle: Config/SkillEffect row " + std::to_string(id) + " locks no actor for " + what +
                            "; it does nothing");
  unit.unitWorking = false;
  unit.endFrame = 0;
  unit.ownActive = nullptr;
  unit.skillVo = nullptr;
}

}  // namespace Veyrun::ExecutionSteps
